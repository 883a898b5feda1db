/*
 * Watches the rider's grab multiplier each frame and shows a badge when it changes to a value
 * worth showing. The last value shown is remembered, which stops the pop and sound from repeating
 * every frame. Hiding resets that memory, so the next jump can show the same multiplier again.
 */
#include "ui/JumpBonus.h"

#include <algorithm>

#include "game/GameControl.h"
#include "game/RiderActions.h"
#include "platform/core/SceneData.h"
#include "platform/ui/Image.h"
#include "platform/ui/TweenAnimation.h"
#include "ui/ScreenRefs.h"
#include "game/MissionStatus.h"

namespace powderline {

void JumpBonus::Configure(pl::ComponentData& d) {
  soundBonus = ScreenRefs::ReadClip(d, "soundBonus");
  d.Read("bonusSprites", bonusSprites);
}

void JumpBonus::Start() {
  gameControl = ScreenRefs::FindGameControl();
  dtAnim = GetComponent<pl::TweenAnimation>();
  image = GetComponent<pl::Image>();
  if (pl::Image* img = image.get()) img->setEnabled(false);
  boarder.Find();
  lastGrabMult = 0;
}

void JumpBonus::OnEnable() {
  if (pl::Image* img = image.get()) img->setEnabled(false);
}

void JumpBonus::Hide() {
  if (pl::Image* img = image.get()) img->setEnabled(false);
  lastGrabMult = 0;
}

void JumpBonus::UpdateScale() {
  if (pl::TweenAnimation* t = dtAnim.get()) {
    t->Rewind();
    t->Play();
  }
}

void JumpBonus::Update() {
  // The search repeats each frame until a rider exists.
  if (!boarder.Find()) return;
  GameControl* gc = gameControl.get();
  if (!gc) return;
  const std::string& action = boarder.myAction();
  if (gc->status != MissionStatus::riding || boarder.jumpMessage().empty() || action == RiderActions::kWipeout) {
    Hide();
    return;
  }
  if (boarder.myAirCount() < 40 && action == RiderActions::kInAir) Hide();  // a fresh jump
  const int mult = boarder.myGrabMult();
  // Any change counts, so a drop from 3 to 2 pops the badge as well.
  if (mult != lastGrabMult && mult >= 2 && boarder.jumpScore() != 0) {
    if (pl::Image* img = image.get()) {
      img->setEnabled(true);
      // The clamp needs a non-empty list. With three sprites, multiplier 2 takes index 0, and 4
      // and above take index 2.
      if (!bonusSprites.empty())
        img->setSprite(bonusSprites[static_cast<size_t>(std::clamp<int>(mult - 2, 0, static_cast<int>(bonusSprites.size()) - 1))]);
    }
    UpdateScale();
    // The last argument grows by 0.2 per multiplier: 1.2 at 2, 1.4 at 3.
    gc->PlayAudioClipPitch(soundBonus, 0.25f, static_cast<float>(mult) / 5.0f + 0.8f);
    lastGrabMult = mult;
  }
}

}  // namespace powderline
