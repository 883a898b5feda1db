#include "rider/RiderTypes.h"

namespace Orvane {

void RiderTypes::Register(pl::ComponentRegistry&) {}

}  // namespace Orvane
