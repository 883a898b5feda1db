/*
 * Polls the game controller each frame and mirrors its pickup count on the label. Show switches
 * the label and box, and the text is rewritten only when it differs from the last one.
 */
#include "ui/PickupGUI.h"

#include <algorithm>

#include "game/GameControl.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneData.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "ui/HudText.h"
#include "ui/ScreenRefs.h"
#include "game/MissionStatus.h"

namespace powderline {

void PickupGUI::Configure(pl::ComponentData& d) { d.ReadRef("box", box); }

void PickupGUI::Start() {
  gameControl = ScreenRefs::FindGameControl();
  uiText = GetComponent<pl::Text>();
}

void PickupGUI::Show(bool shown) {
  // The initial -1 equals neither 0 nor 1, so the first call always applies its state.
  if (shown_ == static_cast<int>(shown)) return;
  shown_ = shown;
  if (pl::Text* label = uiText.get()) label->setEnabled(shown);
  if (pl::GameObject* b = box.get())
    for (pl::Graphic* g : b->GetComponentsInChildren<pl::Graphic>(true)) g->setEnabled(shown);
}

void PickupGUI::Update() {
  GameControl* gc = gameControl.get();
  pl::Text* label = uiText.get();
  if (!gc || !label) return;
  // A letters mission stays visible even with a pickup target of 0.
  if (gc->status != MissionStatus::riding || (!gc->showLetters && gc->targetPickups <= 0)) {
    Show(false);
    return;
  }
  Show(true);
  std::string text = gc->showLetters
                         ? HudText::LitWord(gc->missionWord, gc->missionPickups)
                         : std::to_string(gc->missionPickups) + " of " + std::to_string(gc->targetPickups);
  if (text == myLastScore) return;
  label->setText(text);
  // Moved last, since setText still needs the string.
  myLastScore = std::move(text);
}

}  // namespace powderline
