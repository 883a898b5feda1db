#pragma once
// Promo clips offered as a reward: the player watches a clip to the end, sees
// an end screen with a message, a picture and a visit button, and the game is
// told whether the reward was earned. A persistent screen object carries this
// component, with its three screens as children; the rest is class-wide.
// All times are real time (seconds since start-up), so everything runs while
// game time is stopped.
//
// States: idle (screens hidden) -> opening (video screen, no picture, 1 s)
//   -> playing (picture from 0.5 s on; paused by the dialog) -> end screen
//   (clip seen to at least 95 %) -> idle through Success or VisitURL.
//   Skip, Failed and a Success before the end lead back to idle unrewarded.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"
#include "platform/core/Object.h"
#include "promo/PromoEvent.h"
#include "promo/PromoClip.h"
#include "promo/PromoClipList.h"

namespace pl {
class CanvasScaler;
class GameObject;
class Image;
class RawImage;
class Text;
class VideoPlayer;
}  // namespace pl

namespace powderline {

class PromoVideos : public pl::Component {
 public:
  // The page of more games to play.
  static constexpr const char* kMoreGamesURL = "https://powderline.example/games";

  // Settings.
  float secondsBetweenVideos = 20;  // real seconds from one start until the next video is ready
  std::shared_ptr<PromoClipList> videoAdList;
  pl::Ref<pl::GameObject> pauseDialog, showScreen, endScreen;
  pl::Ref<pl::Image> rewardButton;
  pl::Ref<pl::Image> backgroundImage;  // optional: shows the clip's picture
  pl::Ref<pl::Text> rewardText;
  std::vector<pl::Ref<pl::GameObject>> showWithVideo;  // shown once the clip starts
  std::vector<pl::Ref<pl::Image>> buttonColorImages;   // tinted with the clip's colour
  std::string moreGamesURL = kMoreGamesURL;

  // Class-wide state.
  static inline bool debug = false;
  static inline PromoEvent onVideoEnded, onVideoSuccess, onVideoFailed;
  static inline float videoTimer = 0;  // real time of the last start (or that minus the gap)
  static inline pl::Ref<PromoVideos> Instance;
  static inline std::shared_ptr<PromoClip> activeVideoAd;
  static inline float delayInSeconds = 1.0f;
  static inline pl::Ref<pl::VideoPlayer> videoPlayer;
  static inline pl::Ref<pl::RawImage> rawImage;
  static inline pl::Ref<pl::CanvasScaler> canvasScaler;
  static inline std::vector<std::shared_ptr<PromoClip>> promoClipsUpNext;
  static inline bool rewardEarned = false;
  static inline std::string rewardID;
  static inline std::string rewardMenu;
  static inline std::string forceAd;

  static void VideoShow(const std::string& newRewardID);
  static void Show(const std::string& showSpecificAd);
  static bool VideoIsReady();
  static bool IsReady();
  static bool IsActive();
  static void VideoRewardClear();
  static void ShowEndScreen();
  // Button actions.
  static void PauseToggle();
  static void Success();
  static void Skip();
  static void VisitURL();
  static void Failed();
  static void MoreGames();

  // The clips of `list` that may play on `dayOfYear`: undated ones, and dated
  // ones from 29 days before their last day up to it (no wrap at the turn of
  // the year).
  static std::vector<std::shared_ptr<PromoClip>> ValidPromoClips(const PromoClipList& list, int dayOfYear);

  void Configure(pl::ComponentData& d) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Back to the start-up values, listeners included (tests).
  static void ResetForTests();

 private:
  static void InitTimer();
  static void StartAd();
  static void ChooseVideo();
  static std::vector<std::shared_ptr<PromoClip>> ValidPromoClips();
  static void HideScreens();
  static void EndReached(pl::VideoPlayer& vp);
  static void Tint(pl::Color c);
  pl::Coroutine StartVideo();

  pl::CoroutineRef startRoutine_;
  int endHandler_ = 0;
};

}  // namespace powderline
