/*
 * Registers the analytics component under its name with the given registry.
 */
#include "services/ServiceTypes.h"

#include "services/PlayStats.h"

namespace powderline {

void ServiceTypes::Register(pl::ComponentRegistry& r) { r.Register<PlayStats>("PlayStats"); }

}  // namespace powderline
