#include "services/ServiceTypes.h"

namespace Orvane {

void ServiceTypes::Register(pl::ComponentRegistry&) {}

}  // namespace Orvane
