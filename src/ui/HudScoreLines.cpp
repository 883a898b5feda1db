/*
 * Rebuilds the score text each frame from the controller's counters and writes it to the label
 * only when it differs. The state of the target picks the third line and also the word used for
 * the third caption. One flag, shared by the branches that can complete a target, keeps the medal
 * sound to a single play until a new MissionControl has to be looked up.
 */
#include "ui/HudScoreLines.h"

#include "game/GameControl.h"
#include "game/MissionControl.h"
#include "game/TextFormat.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneData.h"
#include "localisation/Translator.h"
#include "platform/ui/Text.h"
#include "ui/HudText.h"
#include "ui/ScreenRefs.h"

namespace powderline {

void HudScoreLines::Configure(pl::ComponentData& d) {
  medalClip = ScreenRefs::ReadClip(d, "medalClip");
  d.ReadRef("scoreText", scoreText);
  d.ReadRef("captionText", captionText);
}

void HudScoreLines::Start() { gameControl = ScreenRefs::FindGameControl(); }

void HudScoreLines::Update() {
  GameControl* gc = gameControl.get();
  if (!gc) return;
  // An empty reference means a new scene: the sound is armed again, and this frame draws nothing
  // even if the search succeeds.
  if (!missionControl) {
    missionControl = pl::FindObjectOfType<MissionControl>();
    missionComplete = false;
    return;
  }
  std::string text = std::to_string(gc->bestScore) + "\n" + std::to_string(gc->missionScore) + "\n";
  // What each line is: the best, this run, and what the mission asks for.
  std::string target = "target", lit;
  if (gc->showLetters) {
    target = "letters";
    // Rich-text tags keep their case: only the word goes to capitals.
    lit = HudText::LitWord(TextFormat::ToUpper(gc->missionWord), gc->missionPickups);
    if (gc->missionPickups >= HudText::Length(gc->missionWord) && !missionComplete) {
      gc->PlaySound(medalClip);
      missionComplete = true;
    }
  } else if (gc->targetPickups == 0 && gc->targetScore == 0) {
    target.clear();
    text += ScreenRefs::Translate("free");
  } else if (gc->targetPickups == 0 && gc->missionScore < gc->targetScore) {
    text += std::to_string(gc->targetScore);
  } else if (gc->targetPickups != 0 && gc->missionPickups < gc->targetPickups) {
    // A pickup target takes precedence: while 3 of 10 are collected this shows "3/10", whatever
    // the score.
    text += std::to_string(gc->missionPickups) + "/" + std::to_string(gc->targetPickups);
  } else {
    if (!missionComplete) {
      gc->PlaySound(medalClip);
      missionComplete = true;
    }
    text += ScreenRefs::Translate("pass");
  }
  if (pl::Text* label = scoreText.get()) {
    // The lit word joins after the capitals step, which would otherwise change its tags.
    std::string upper = TextFormat::ToUpper(text) + lit;
    if (upper != label->text()) label->setText(upper);
  }
  // The captions change only with what the target counts or the language.
  pl::Text* captionLabel = captionText.get();
  // The stored target starts as "?", which no target equals, so the first pass builds the
  // captions.
  if (captionLabel && (target != captionTarget_ || Translator::language != captionLanguage_)) {
    captionTarget_ = target;
    captionLanguage_ = Translator::language;
    pl::Text* label = captionLabel;
    std::string captions = ScreenRefs::Translate("best") + "\n" + ScreenRefs::Translate("score") + "\n" +
                           (target.empty() ? std::string() : ScreenRefs::Translate(target));
    captions = TextFormat::ToUpper(captions);
    if (captions != label->text()) label->setText(captions);
  }
}

}  // namespace powderline
