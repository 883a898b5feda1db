/*
 * Plays a timed sequence in a coroutine that UpdateUI starts, whether the call comes from Awake,
 * OnEnable or a message. countID is the shared step: UpdateUI sets it to 0 and Countdown advances
 * it, using it as the index of both the picture and the sound.
 */
#include "ui/CountdownUI.h"

#include "game/GameControl.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneData.h"
#include "platform/ui/Image.h"
#include "platform/ui/TweenAnimation.h"
#include "ui/MenuControl.h"
#include "ui/ScreenRefs.h"

namespace powderline {

void CountdownUI::Configure(pl::ComponentData& d) {
  d.Read("numberSprites", numberSprites);
  std::vector<std::string> names;
  d.Read("sounds", names);
  sounds.clear();
  // An empty name still takes a place as a null clip, so each later sound keeps the index of its
  // picture.
  for (const std::string& n : names) sounds.push_back(n.empty() ? nullptr : pl::AudioClip::Load(n));
}

void CountdownUI::Awake() {
  gameControl = ScreenRefs::FindGameControl();
  numberImage = gameObject().GetComponentInChildren<pl::Image>(true);
  dtAnim = gameObject().GetComponentInChildren<pl::TweenAnimation>(true);
  OnMessage("UpdateUI", [this](const pl::Message&) { UpdateUI(); });
  UpdateUI();
}

void CountdownUI::OnEnable() { UpdateUI(); }

void CountdownUI::UpdateUI() {
  if (!gameControl) gameControl = ScreenRefs::FindGameControl();
  if (!gameControl) return;
  pl::AudioListener::setVolume(1);
  if (!gameObject().activeInHierarchy()) return;  // runs when the panel is shown
  // Shown and refreshed in the same frame: one countdown, so its first beep
  // is not played twice over itself.
  const long long frame = pl::Time::frameCount();
  if (frame == startFrame_) return;
  startFrame_ = frame;
  countID = 0;
  // The old run must stop first, since two runs would both advance countID.
  StopCoroutine(running_);
  running_ = StartCoroutine(Countdown());
}

// Steps 0 to 3 begin at about 0, 1, 2 and 3 seconds; Unpause comes at 3 and the "Game" action at
// 4.
pl::Coroutine CountdownUI::Countdown() {
  while (countID < 4) {
    const size_t i = static_cast<size_t>(countID);
    if (pl::Image* img = numberImage.get())
      if (i < numberSprites.size()) img->setSprite(numberSprites[i]);
    if (pl::TweenAnimation* t = dtAnim.get()) t->Restart();
    GameControl* gc = gameControl.get();
    if (gc && i < sounds.size()) gc->PlaySound(sounds[i]);
    if (gc && countID == 3) gc->Unpause();  // the ride starts with the fourth picture
    co_await pl::WaitForSecondsRealtime{1.0f};
    ++countID;
  }
  if (MenuControl* mc = ScreenRefs::FindMenuControl()) mc->DoAction("Game");
}

}  // namespace powderline
