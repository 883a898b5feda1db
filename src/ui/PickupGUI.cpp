#include "ui/PickupGUI.h"

#include <algorithm>

#include "game/GameControl.h"
#include "platform/ui/Text.h"
#include "ui/HudText.h"
#include "ui/ScreenRefs.h"

namespace Orvane {

void PickupGUI::Start() {
  gameControl = ScreenRefs::FindGameControl();
  uiText = GetComponent<pl::Text>();
}

void PickupGUI::Update() {
  GameControl* gc = gameControl.get();
  pl::Text* label = uiText.get();
  if (!gc || !label) return;
  if (gc->status != 1) {
    label->setEnabled(false);
    return;
  }
  label->setEnabled(true);
  std::string text = gc->showLetters
                         ? HudText::Letters(gc->missionWord, gc->missionPickups)
                         : std::to_string(gc->missionPickups) + " of " + std::to_string(gc->targetPickups);
  if (text == myLastScore) return;
  label->setText(text);
  myLastScore = std::move(text);
}

}  // namespace Orvane
