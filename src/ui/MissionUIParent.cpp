/*
 * Fills the grid once in Start and afterwards only slides it in Update. The tiles follow mission
 * order, and without a game controller or a prefab the grid stays empty.
 */
#include "ui/MissionUIParent.h"

#include "game/GameControl.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/RectTransform.h"
#include "ui/ScreenRefs.h"
#include "input/InputState.h"

namespace powderline {

void MissionUIParent::Configure(pl::ComponentData& d) { d.Read("buttonPrefab", buttonPrefab); }

void MissionUIParent::Start() {
  gameControl = ScreenRefs::FindGameControl();
  rectTransform = GetComponent<pl::RectTransform>();
  GameControl* gc = gameControl.get();
  if (!gc || !buttonPrefab) return;
  for (size_t i = 0; i < gc->missions.size(); ++i) {
    pl::GameObject* button = pl::Scenes().Instantiate(buttonPrefab, &transform());
    if (button) button->SendMessage("SetID", static_cast<int>(i));
  }
}

void MissionUIParent::Update() {
  // R1 wins when both are held. The step is per frame, not per second: 60 frames a second move the
  // grid 1200 units.
  float dx = InputState::R1 ? -20.0f : InputState::L1 ? 20.0f : 0.0f;
  if (dx == 0) return;
  if (pl::RectTransform* rt = rectTransform.get())
    rt->setAnchoredPosition(rt->anchoredPosition() + pl::Vector2{dx, 0});
  else
    transform().Translate({dx, 0, 0});
}

}  // namespace powderline
