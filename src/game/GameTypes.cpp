#include "game/GameTypes.h"

#include "game/GameControl.h"
#include "game/GetData.h"
#include "game/MissionControl.h"
#include "game/ToggleActive.h"
#include "ui/FadeInOut.h"

namespace powderline {

void GameTypes::Register(pl::ComponentRegistry& r) {
  r.Register<GameControl>("GameControl");
  r.Register<MissionControl>("MissionControl");
  r.Register<GetData>("GetData");
  r.Register<ToggleActive>("ToggleActive");
  // The screen fader lives with the screens but is the controller's own
  // companion in the start-up scene.
  r.Register<FadeInOut>("FadeInOut");
}

}  // namespace powderline
