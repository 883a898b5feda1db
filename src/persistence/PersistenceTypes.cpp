#include "persistence/PersistenceTypes.h"

namespace Orvane {

void PersistenceTypes::Register(pl::ComponentRegistry&) {}

}  // namespace Orvane
