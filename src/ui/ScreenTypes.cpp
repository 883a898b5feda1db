#include "ui/ScreenTypes.h"

namespace Orvane {

void ScreenTypes::Register(pl::ComponentRegistry&) {}

}  // namespace Orvane
