/*
 * Fills the panel from the results held by GameControl, each time it is enabled or told to
 * refresh. The medal code drives most of it: 0 is a pass without a medal, 1 to 3 are gold to
 * bronze, and a lower number is a better medal.
 */
#include "ui/EndMissionUI.h"

#include "game/GameControl.h"
#include "platform/core/SceneData.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/MedalLadder.h"
#include "ui/ScreenRefs.h"

namespace powderline {

void EndMissionUI::Configure(pl::ComponentData& d) {
  d.Read("stars", stars);
  soundMedal = ScreenRefs::ReadClip(d, "soundMedal");
  d.ReadRef("starImage", starImage);
  d.ReadRef("endHighest", endHighest);
  d.ReadRef("endUnlocked", endUnlocked);
  d.ReadRef("endTip", endTip);
  d.ReadRef("starRow", starRow);
  d.Read("starRowSprites", starRowSprites);
}

void EndMissionUI::Awake() {
  gameControl = ScreenRefs::FindGameControl();
  OnMessage("UpdateUI", [this](const pl::Message&) { UpdateUI(); });
}

void EndMissionUI::OnEnable() { UpdateUI(); }

void EndMissionUI::UpdateUI() {
  // Looked up again in case Awake did not find it.
  if (!gameControl) gameControl = ScreenRefs::FindGameControl();
  GameControl* gc = gameControl.get();
  if (!gc) return;
  const int medal = gc->endMedal;
  if (pl::Image* img = starImage.get()) {
    if (medal <= 0) {
      img->setEnabled(false);
    } else {
      img->setEnabled(true);
      // stars has no entry for "no medal", so code 1 reads index 0, while starRowSprites below is
      // indexed by the code itself.
      if (static_cast<size_t>(medal - 1) < stars.size()) img->setSprite(stars[static_cast<size_t>(medal - 1)]);
    }
  }
  // The sound drops with the medal: code 1 gives 1 - 0.1 = 0.9, code 3 gives 0.7.
  if (medal > 0) gc->PlayAudioClipPitch(soundMedal, 1.0f, 1.0f - static_cast<float>(medal) / 10.0f);
  // Stars filled for the medal won (gold three, bronze one, none empty).
  if (pl::Image* row = starRow.get())
    if (medal >= 0 && static_cast<size_t>(medal) < starRowSprites.size()) row->setSprite(starRowSprites[medal]);
  // Passed without a medal: how far the first one was.
  std::string tip = medal >= 2 ? gc->endMedalTip : std::string();
  // Gold keeps the empty tip set above; only code 0 replaces it with the distance to a medal.
  if (medal == 0) {
    const MedalLadder ladder = MedalLadder::Current();
    tip = MedalShortOf(ladder, ladder.RunValue(gc->missionScore, gc->missionPickups, gc->wordTimeLeft));
  }
  if (pl::Text* t = endTip.get()) t->setText(tip);
  if (pl::Image* img = endHighest.get()) img->setEnabled(gc->endHighest);
  if (pl::Image* img = endUnlocked.get()) img->setEnabled(gc->endUnlocked);
}

}  // namespace powderline
