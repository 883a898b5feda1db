#include "cameras/CameraTypes.h"

namespace Orvane {

void CameraTypes::Register(pl::ComponentRegistry&) {}

}  // namespace Orvane
