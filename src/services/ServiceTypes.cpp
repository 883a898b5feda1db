/*
 * Registers oInfinity with the component registry under the same name.
 */
#include "services/ServiceTypes.h"

#include "services/oInfinity.h"

namespace Orvane {

void ServiceTypes::Register(pl::ComponentRegistry& r) { r.Register<oInfinity>("oInfinity"); }

}  // namespace Orvane
