/*
 * Copies the mission score to the label each frame, but sets the text only when it has changed;
 * without a controller or label it does nothing.
 */
#include "ui/Score.h"

#include "game/GameControl.h"
#include "platform/ui/Text.h"
#include "ui/ScreenRefs.h"

namespace powderline {

void Score::Start() {
  gameControl = ScreenRefs::FindGameControl();
  uiText = GetComponent<pl::Text>();
}

void Score::Update() {
  GameControl* gc = gameControl.get();
  pl::Text* label = uiText.get();
  if (!gc || !label) return;
  std::string text = std::to_string(gc->missionScore);
  if (text == myLastScore) return;
  label->setText(text);
  myLastScore = std::move(text);
}

}  // namespace powderline
