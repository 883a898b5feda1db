/*
 * Compares the wanted message with the last one each frame: a change rewrites the label and
 * restarts a timer, and no change for long enough blanks it. Start must have found the label and
 * the controller before Update does anything.
 */
#include "ui/JumpMessage.h"

#include "game/GameControl.h"
#include "game/TextFormat.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/ScreenRefs.h"

namespace powderline {

void JumpMessage::Awake() { myLastText = ScreenRefs::Translate("jump"); }

void JumpMessage::Start() {
  gameControl = ScreenRefs::FindGameControl();
  boarder.Find();
  jumpText = gameObject().GetComponentInChildren<pl::Text>();
  jumpBaseGUI = GetComponent<pl::Image>();
  if (pl::Image* img = jumpBaseGUI.get()) img->setEnabled(false);
}

void JumpMessage::OnEnable() {
  pl::Image* img = jumpBaseGUI.get();
  if (!img) return;  // the first enable comes before the start step
  img->setEnabled(false);
  if (pl::Text* t = jumpText.get()) t->setText("");
  // Forgetting the last text makes a message still standing count as new, so it shows again.
  myLastText.clear();
}

void JumpMessage::Update() {
  if (!boarder.Find()) return;
  GameControl* gc = gameControl.get();
  pl::Text* label = jumpText.get();
  if (!gc || !label) return;
  // While the hint counter runs, the hint takes the place of the rider's message.
  const std::string& message = gc->hintCounter > 0 ? gc->hintMessage : boarder.jumpMessage();
  if (message != myLastText) {
    sameTimer = pl::Time::time();
    label->setText(TextFormat::ToUpper(message));
    myLastText = message;
  } else if (pl::Time::time() - sameTimer > 3.0f) {
    label->setText("");
    boarder.setJumpMessage("");
  }
  // Reading the label itself keeps image and text in step within the frame.
  if (pl::Image* img = jumpBaseGUI.get()) img->setEnabled(!label->text().empty());
}

}  // namespace powderline
