/*
 * Registers the save-slot component with the registry as "GamePrefs".
 */
#include "persistence/PersistenceTypes.h"

#include "persistence/GamePrefs.h"

namespace Orvane {

void PersistenceTypes::Register(pl::ComponentRegistry& r) { r.Register<GamePrefs>("GamePrefs"); }

}  // namespace Orvane
