/*
 * Ties the name "RideReplays" to its component class in the registry.
 */
#include "replay/ReplayTypes.h"

#include "replay/RideReplays.h"

namespace powderline {

void ReplayTypes::Register(pl::ComponentRegistry& r) { r.Register<RideReplays>("RideReplays"); }

}  // namespace powderline
