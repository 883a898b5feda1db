/*
 * Binds four component classes to string names; renaming a class in C++ does not change the name
 * it registers under.
 */
#include "game/GameTypes.h"

#include "game/GameControl.h"
#include "game/GetData.h"
#include "game/MissionControl.h"
#include "game/ToggleActive.h"

namespace powderline {

void GameTypes::Register(pl::ComponentRegistry& r) {
  r.Register<GameControl>("GameControl");
  r.Register<MissionControl>("MissionControl");
  r.Register<GetData>("GetData");
  r.Register<ToggleActive>("ToggleActive");
}

}  // namespace powderline
