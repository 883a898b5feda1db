/*
 * Makes GamePrefs creatable from scene data under the name "GamePrefs".
 */
#include "persistence/PersistenceTypes.h"

#include "persistence/GamePrefs.h"

namespace powderline {

void PersistenceTypes::Register(pl::ComponentRegistry& r) { r.Register<GamePrefs>("GamePrefs"); }

}  // namespace powderline
