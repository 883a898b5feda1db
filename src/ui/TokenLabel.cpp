/*
 * Writes GameControl's token count into the text on its own object, through the translated
 * "your_points" pattern.
 */
#include "ui/TokenLabel.h"

#include "game/GameControl.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/ScreenRefs.h"

namespace powderline {

void TokenLabel::Awake() {
  label = GetComponent<pl::Text>();
  OnMessage("UpdateUI", [this](const pl::Message&) { UpdateUI(); });
}

void TokenLabel::OnEnable() { UpdateUI(); }

void TokenLabel::UpdateUI() {
  GameControl* gc = ScreenRefs::FindGameControl();
  // Without a GameControl or a label the old text stays until the next refresh.
  if (gc && label) label->setText(ScreenRefs::Format("your_points", std::to_string(gc->tokens)));
}

}  // namespace powderline
