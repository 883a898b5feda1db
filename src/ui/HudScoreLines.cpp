#include "ui/HudScoreLines.h"

#include "game/GameControl.h"
#include "game/MissionControl.h"
#include "game/TextFormat.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneData.h"
#include "platform/ui/Text.h"
#include "ui/HudText.h"
#include "ui/ScreenRefs.h"

namespace powderline {

namespace {
const std::string kDashes = "----------";  // ten: the longest mission word
}

void HudScoreLines::Configure(pl::ComponentData& d) {
  medalClip = ScreenRefs::ReadClip(d, "medalClip");
  d.ReadRef("scoreText", scoreText);
}

void HudScoreLines::Start() { gameControl = ScreenRefs::FindGameControl(); }

void HudScoreLines::Update() {
  GameControl* gc = gameControl.get();
  if (!gc) return;
  if (!missionControl) {
    missionControl = pl::FindObjectOfType<MissionControl>();
    missionComplete = false;
    return;
  }
  std::string text = std::to_string(gc->bestScore) + "\n" + std::to_string(gc->missionScore) + "\n";
  if (gc->showLetters) {
    const int length = HudText::Length(gc->missionWord);
    const std::string got = HudText::Letters(gc->missionWord, gc->missionPickups);
    const int n = HudText::Length(got);
    text += got;
    text += kDashes.substr(0, static_cast<size_t>(std::min<int>(length - n, static_cast<int>(kDashes.size()))));
    if (n >= length && !missionComplete) {
      gc->PlaySound(medalClip);
      missionComplete = true;
    }
  } else if (gc->targetPickups == 0 && gc->targetScore == 0) {
    text += ScreenRefs::Translate("free");
  } else if (gc->targetPickups == 0 && gc->missionScore < gc->targetScore) {
    text += std::to_string(gc->targetScore);
  } else if (gc->targetPickups != 0 && gc->missionPickups < gc->targetPickups) {
    text += std::to_string(gc->missionPickups) + "/" + std::to_string(gc->targetPickups);
  } else {
    if (!missionComplete) {
      gc->PlaySound(medalClip);
      missionComplete = true;
    }
    text += ScreenRefs::Translate("pass");
  }
  if (pl::Text* label = scoreText.get()) {
    std::string upper = TextFormat::ToUpper(text);
    if (upper != label->text()) label->setText(upper);
  }
}

}  // namespace powderline
