/*
 * Reads one flag from the controller and sets the listed objects active or inactive to match.
 */
#include "game/ToggleActive.h"

#include "game/GameControl.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneData.h"

namespace powderline {

void ToggleActive::Configure(pl::ComponentData& d) {
  d.Read("data", data);
  d.ReadRefs("activeObjects", activeObjects);
  d.Read("invert", invert);
}

// gameControl is set only in Start, so an enable before Start changes nothing; Start then applies
// the flag.
void ToggleActive::OnEnable() { AdjustActive(); }

void ToggleActive::Start() {
  gameControl = GameControl::Find();
  AdjustActive();
}

void ToggleActive::AdjustActive() {
  GameControl* gc = gameControl.get();
  if (!gc) return;
  bool show = gc->GetActive(data) != invert;
  for (auto& ref : activeObjects)
    if (pl::GameObject* obj = ref.get()) obj->SetActive(show);
}

}  // namespace powderline
