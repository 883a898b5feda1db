/*
 * Runs one promo clip at a time, from the offer to its outcome. The current clip, the timer and
 * the reward flag are shared by the static calls, while the screens and settings belong to the
 * component in Instance. VideoShow and Show open the screen through StartAd; after a delay
 * StartVideo picks a clip and plays it, and EndReached leads to the end screen or to Failed.
 * Success, Skip and Failed close the screens and notify the listeners. Start has to run first,
 * because StartAd opens nothing without an Instance.
 */
#include "promo/PromoVideos.h"

#include <cstdio>

#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneData.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/video/VideoPlayer.h"

namespace powderline {

namespace {

float Now() { return pl::Time::realtimeSinceStartup(); }

const char* TrueFalse(bool b) { return b ? "True" : "False"; }

// Numbers in log lines: up to seven significant digits ("20", "96.66666").
std::string Num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7g", v);
  return buf;
}

void SetShown(const pl::Ref<pl::GameObject>& obj, bool shown) {
  if (obj) obj->SetActive(shown);
}

bool Shown(const pl::Ref<pl::GameObject>& obj) { return obj && obj->activeSelf(); }

// Without an Instance the gap between clips is 20 seconds.
float Gap() { return PromoVideos::Instance ? PromoVideos::Instance->secondsBetweenVideos : 20.0f; }

}  // namespace

void PromoVideos::Configure(pl::ComponentData& d) {
  d.Read("secondsBetweenVideos", secondsBetweenVideos);
  std::string list;
  d.Read("videoAdList", list);
  // An empty name leaves the list unset; ValidPromoClips then returns no clips.
  if (!list.empty()) {
    std::string error;
    videoAdList = PromoClipList::Load(list, &error);
    if (!videoAdList) d.Fail("videoAdList", error);
  }
  d.ReadRef("pauseDialog", pauseDialog);
  d.ReadRef("showScreen", showScreen);
  d.ReadRef("endScreen", endScreen);
  d.ReadRef("rewardButton", rewardButton);
  d.ReadRef("backgroundImage", backgroundImage);
  d.ReadRef("rewardText", rewardText);
  d.ReadRefs("showWithVideo", showWithVideo);
  d.ReadRefs("buttonColorImages", buttonColorImages);
  d.Read("moreGamesURL", moreGamesURL);
}

void PromoVideos::Awake() { pl::DontDestroyOnLoad(&gameObject()); }

void PromoVideos::Start() {
  // Instance is set first because ValidPromoClips, HideScreens and Gap below all read it.
  Instance = this;
  promoClipsUpNext = ValidPromoClips();
  canvasScaler = showScreen ? showScreen->GetComponentInChildren<pl::CanvasScaler>(true) : nullptr;
  videoPlayer = showScreen ? showScreen->GetComponentInChildren<pl::VideoPlayer>(true) : nullptr;
  if (videoPlayer) {
    rawImage = videoPlayer->gameObject().GetComponent<pl::RawImage>();
    endHandler_ = videoPlayer->AddEndReached([](pl::VideoPlayer& vp) { EndReached(vp); });
  }
  HideScreens();
  InitTimer();
  // The first valid clip is active from the start but stays in the list, so it can still be drawn.
  activeVideoAd = promoClipsUpNext.empty() ? nullptr : promoClipsUpNext.front();
}

void PromoVideos::OnDestroy() {
  if (videoPlayer && endHandler_) videoPlayer->RemoveEndReached(endHandler_);
  // Only the component that is the current Instance clears it, so destroying an older one leaves
  // its successor in place.
  if (Instance.get() == this) Instance.reset();
}

std::vector<std::shared_ptr<PromoClip>> PromoVideos::ValidPromoClips(const PromoClipList& list, int dayOfYear) {
  std::vector<std::shared_ptr<PromoClip>> out;
  for (auto& ad : list.ads) {
    if (ad->expireDayOfYear == -1) {
      out.push_back(ad);
      continue;
    }
    // Days left until expiry, and a clip is taken from 29 days before its last day up to that day.
    // With a last day of 100, day 80 gives 20 and is taken, day 60 gives 40 and is not, and day
    // 101 gives -1 and is not.
    int d = ad->expireDayOfYear - dayOfYear;
    bool take = d >= 0 && d <= 29;
    pl::Log::Write(std::string(take ? "Added " : "Did not add ") + ad->name + ": " + std::to_string(d));
    if (take) out.push_back(ad);
  }
  return out;
}

std::vector<std::shared_ptr<PromoClip>> PromoVideos::ValidPromoClips() {
  if (!Instance || !Instance->videoAdList) return {};
  return ValidPromoClips(*Instance->videoAdList, pl::Application::Today().dayOfYear);
}

// Moves the timer back by a whole gap, so the next clip is due at once: at 100 s with a gap of 20
// s it becomes 80, and IsReady finds 100 - 80 >= 20.
void PromoVideos::InitTimer() {
  float now = Now();
  videoTimer = now - Gap();
  if (debug) pl::Log::Write("OADS: InitTimer: " + Num(videoTimer) + ", " + Num(now));
}

bool PromoVideos::IsReady() {
  // Debug mode skips the wait.
  bool ready = debug || Now() - videoTimer >= Gap();
  pl::Log::Write(std::string("OADS: VideoIsReady - ") + TrueFalse(ready));
  return ready;
}

bool PromoVideos::VideoIsReady() { return IsReady(); }

bool PromoVideos::IsActive() { return Instance && (Shown(Instance->showScreen) || Shown(Instance->endScreen)); }

void PromoVideos::VideoRewardClear() { rewardID.clear(); }

void PromoVideos::VideoShow(const std::string& newRewardID) {
  // The reward id stays set after the clip has ended, so listeners can still read it, until
  // VideoRewardClear or the next VideoShow.
  rewardID = newRewardID;
  StartAd();
}

void PromoVideos::Show(const std::string& showSpecificAd) {
  StartAd();
  forceAd = showSpecificAd;  // read when the clip is chosen, a second from now
}

void PromoVideos::StartAd() {
  // The gap counts from the opening of a clip, not from its end.
  videoTimer = Now();
  if (debug) pl::Log::Write("OADS: VideoShow - ");
  PromoVideos* self = Instance.get();
  if (!self) return;
  // The player and its picture stay off until StartVideo switches them on again.
  if (videoPlayer) videoPlayer->setEnabled(false);
  if (rawImage) rawImage->setEnabled(false);
  SetShown(self->pauseDialog, false);
  for (auto& o : self->showWithVideo) SetShown(o, false);
  SetShown(self->showScreen, true);
  SetShown(self->endScreen, false);
  rewardEarned = false;
  if (self->startRoutine_) self->StopCoroutine(self->startRoutine_);  // a second offer restarts the opening
  self->startRoutine_ = self->StartCoroutine(self->StartVideo());
}

// Opens in two waits: first delayInSeconds with only the screen shown, then half a second of
// playback before the picture appears. With a delay of 1 s the picture comes 1.5 s after StartAd.
// ChooseVideo must come before Play, since it sets the player's clip.
pl::Coroutine PromoVideos::StartVideo() {
  co_await pl::WaitForSecondsRealtime{delayInSeconds};
  for (auto& o : showWithVideo) SetShown(o, true);
  ChooseVideo();
  if (rawImage) rawImage->setEnabled(false);
  if (videoPlayer) {
    videoPlayer->setEnabled(true);
    videoPlayer->Play();
  }
  // The picture shows half a second after playback has started.
  co_await pl::WaitForSecondsRealtime{0.5f};
  if (rawImage) rawImage->setEnabled(true);
}

// Makes a clip active and sets up the player, the layout scaling and the button colours for it. A
// forced name is searched in the full list, so expiry does not matter; a name that is not found
// keeps the active clip.
void PromoVideos::ChooseVideo() {
  PromoVideos* self = Instance.get();
  if (!self) return;
  if (!forceAd.empty()) {
    if (self->videoAdList)
      for (auto& ad : self->videoAdList->ads)
        if (ad->name == forceAd) {
          activeVideoAd = ad;
          break;
        }
    // Cleared whether found or not, so a forced name counts for one showing only.
    forceAd.clear();
  } else {
    if (promoClipsUpNext.empty()) promoClipsUpNext = ValidPromoClips();
    // With no valid clip at all the active one plays again.
    if (!promoClipsUpNext.empty()) {
      int i = pl::Runtime::Current().random().Range(0, static_cast<int>(promoClipsUpNext.size()));
      activeVideoAd = promoClipsUpNext[static_cast<size_t>(i)];
      // A drawn clip leaves the list, so it is not drawn again until the list has run empty and
      // been refilled.
      promoClipsUpNext.erase(promoClipsUpNext.begin() + i);
    }
  }
  if (!activeVideoAd) {
    pl::Log::Write("activeVideoAd: none");
    if (videoPlayer) videoPlayer->setClip("");
    return;
  }
  if (videoPlayer) videoPlayer->setClip(activeVideoAd->videoClip);
  if (canvasScaler) {
    canvasScaler->uiScaleMode = pl::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    switch (activeVideoAd->matchMode) {
      case MatchMode::Width:
      case MatchMode::Height:
        canvasScaler->screenMatchMode = pl::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
        // 0 scales by the screen's width, 1 by its height.
        canvasScaler->matchWidthOrHeight = activeVideoAd->matchMode == MatchMode::Width ? 0.0f : 1.0f;
        break;
      case MatchMode::Fit:
        canvasScaler->screenMatchMode = pl::CanvasScaler::ScreenMatchMode::Expand;
        break;
    }
  }
  Tint(activeVideoAd->buttonColor);
  pl::Log::Write("activeVideoAd: " + activeVideoAd->name);
}

void PromoVideos::Tint(pl::Color c) {
  if (!Instance) return;
  for (auto& img : Instance->buttonColorImages)
    if (img) img->color = c;
}

void PromoVideos::EndReached(pl::VideoPlayer& vp) {
  double time = vp.time(), length = vp.length();
  // A clip that could not be opened has no length: it counts as unwatched.
  double p = length > 0 ? time / length * 100.0 : 0.0;
  pl::Log::Write("VIDEOPLAYER EndReached: " + Num(p) + "    -  " + Num(time) + "   -    " + Num(length));
  // Stopping at 18 of 20 s gives 90 and fails; 19.5 of 20 s gives 97.5 and earns the reward.
  if (p < 95) {
    Failed();
    return;
  }
  // These listeners run before rewardEarned is set and while the video screen is still up.
  onVideoEnded.Invoke();
  if (debug) pl::Log::Write("OADS: EndReached");
  rewardEarned = true;
  ShowEndScreen();
}

void PromoVideos::ShowEndScreen() {
  // Drops the menu chosen on an earlier end screen, so a name found here later comes from this
  // clip's VisitURL.
  rewardMenu.clear();
  PromoVideos* self = Instance.get();
  if (!self) return;
  if (activeVideoAd) {
    const PromoClip& ad = *activeVideoAd;
    if (self->rewardButton) self->rewardButton->color = ad.buttonColor;
    if (self->backgroundImage) self->backgroundImage->setSprite(ad.rewardTexture);
    if (self->rewardText) self->rewardText->setText(ad.rewardText);
    Tint(ad.buttonColor);
  }
  SetShown(self->showScreen, false);
  SetShown(self->endScreen, true);
}

// The dialog's visibility serves as the paused state, so dialog and player have to change
// together.
void PromoVideos::PauseToggle() {
  PromoVideos* self = Instance.get();
  if (!self) return;
  // Without a dialog the player's own state tells whether it is paused.
  bool paused = self->pauseDialog ? Shown(self->pauseDialog) : (videoPlayer && videoPlayer->isPaused());
  if (paused) {
    SetShown(self->pauseDialog, false);
    if (videoPlayer) videoPlayer->Play();
  } else {
    SetShown(self->pauseDialog, true);
    if (videoPlayer) videoPlayer->Pause();
  }
}

void PromoVideos::Success() {
  pl::Log::Write(std::string("VIDEOAD Check rewardEarned: ") + TrueFalse(rewardEarned));
  // Listeners are told before the flag is cleared and the screens close. Unlike Skip and Failed,
  // this leaves the timer alone, so the gap since the clip's opening still applies.
  if (rewardEarned)
    onVideoSuccess.Invoke();
  else
    onVideoFailed.Invoke();
  rewardEarned = false;
  HideScreens();
}

void PromoVideos::Skip() {
  rewardEarned = false;
  // A skipped clip does not use up the gap: the next one is due at once.
  InitTimer();
  // The screens close before the listeners run, so a listener that starts another clip does not
  // have it closed again here.
  HideScreens();
  onVideoFailed.Invoke();
  pl::Log::Write(std::string("VIDEOAD SKIPPED. rewardEarned: ") + TrueFalse(false));
}

void PromoVideos::VisitURL() {
  if (activeVideoAd) {
    const std::string& url = activeVideoAd->rewardURL;
    // "#Shop" gives the menu name "Shop"; rewardMenu is set before Success so that its listeners
    // can read it.
    if (!url.empty() && url[0] == '#')
      rewardMenu = url.substr(1);  // a menu of the game, not a page
    else
      pl::Application::OpenURL(url);
  }
  // Visiting ends the clip just as Success does, with the same check of rewardEarned.
  Success();
}

// Reached when playback stops before 95 percent; it leaves the same state as Skip.
void PromoVideos::Failed() {
  rewardEarned = false;
  InitTimer();
  HideScreens();
  onVideoFailed.Invoke();
  if (debug) pl::Log::Write("OADS: VideoFailed");
}

void PromoVideos::MoreGames() {
  // Debug mode opens no page.
  if (debug) return;
  pl::Application::OpenURL(Instance ? Instance->moreGamesURL : std::string(kMoreGamesURL));
}

void PromoVideos::HideScreens() {
  PromoVideos* self = Instance.get();
  if (!self) return;
  // A clip closed while the screen is still opening must not start later.
  if (self->startRoutine_) {
    self->StopCoroutine(self->startRoutine_);
    self->startRoutine_.reset();
  }
  SetShown(self->pauseDialog, false);
  SetShown(self->showScreen, false);
  SetShown(self->endScreen, false);
}

// Puts the shared state back to its starting values, since it outlives any one component and would
// carry over into the next test.
void PromoVideos::ResetForTests() {
  debug = false;
  onVideoEnded.Clear();
  onVideoSuccess.Clear();
  onVideoFailed.Clear();
  videoTimer = 0;
  Instance.reset();
  activeVideoAd.reset();
  delayInSeconds = 1.0f;
  videoPlayer.reset();
  rawImage.reset();
  canvasScaler.reset();
  promoClipsUpNext.clear();
  rewardEarned = false;
  rewardID.clear();
  rewardMenu.clear();
  forceAd.clear();
}

}  // namespace powderline
