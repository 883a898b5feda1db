#pragma once
// The one controller of the whole run: the player's progress, the content
// tables that describe it, the mission being played, the audio switches, the
// shop and loadout, and the display keys the menus show. Made in the start-up
// scene, it survives every scene load; every other component finds it as the
// single GameControl instance.
//
// The class is split by concern over several files:
//   GameControl.cpp          creation, start-up, scene changes, pause/resume,
//                            audio switches, one-shot sounds, quit, slots
//   GameControlMission.cpp   mission start, clock, scoring, end judgement
//   GameControlShop.cpp      buying, equipping, previews, grab slots
//   GameControlData.cpp      display keys (GetData, GetActive)
//   GameControlSocial.cpp    leaderboards and achievements
//   GameControlLinks.cpp     calls out to neighbours found at run time
//   GameControlReport.cpp    the "game" object of the --report file
//
// Codes: missions 0 locked / 1 unlocked; medals 0 none, 1 gold, 2 silver,
// 3 bronze (stars = 4 - medal); boards, outfits and grabs hold the item
// states of persistence/ItemState.h; status holds a MissionStatus.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "persistence/SlotProgress.h"

namespace pl {
class AudioClip;
class AudioSource;
class Font;
struct LocalDate;
}  // namespace pl

namespace powderline {

class GameControl : public pl::Component, public SlotProgress {
 public:
  GameControl();
  ~GameControl() override;

  // The one controller of the run, or null (before the start-up scene, or in
  // a test scene without one). Every component finds it here.
  static GameControl* Find();

  // ---- settings and state, in declaration order (the save slot's progress
  // lists, the slot number and allGold are SlotProgress's) ----
  std::string version = "290";
  bool steerOnly = true;         // simplified control mode: the player only steers
  bool social = true;            // leaderboard and achievement reporting on
  std::string hintCollection;    // resource name of the hint and instruction pages
  int hintID = 0;
  int instructID = 0;
  int status = 0;
  std::shared_ptr<pl::AudioClip> soundBuy;
  int activeMission = 0;
  int missionScore = 0;
  int missionPickups = 0;
  int targetScore = 0;    // 0 = none
  int targetPickups = 0;  // 0 = none
  int endMedal = 0;       // medal of the run just judged, 0..3
  float endCounter = 0;  // seconds of game time since the end was judged
  std::string endMessage;
  std::string missionBrief = "Mission 1";
  std::string endMedalTip;
  bool endUnlocked = false;
  bool endHighest = false;
  std::vector<int> boardPrices;
  std::vector<int> outfitPrices;
  std::vector<int> grabPrices;
  std::vector<std::string> outfitNames;  // string id of each item id (outfit and board)
  std::vector<std::string> missionNames; // scene name per mission
  std::vector<std::string> introNames;   // menu rider's intro clip per outfit id
  int activeIntro = 0;
  std::string hintMessage;
  std::string bonusGrab;
  std::string missionWord = "POWDER";
  int hintCounter = 0;  // sixtieths of a second left to show hintMessage
  int bonusStartMultiplier = 1;
  int totalScore = 0;
  int totalStars = 0;
  int bestScore = 0;
  bool showLetters = false;
  bool soundfxOff = false;
  bool musicOff = false;
  bool accelOff = false;
  bool clock = false;  // the current mission is timed
  bool showHintThisSession = true;
  float gameClock = 0;  // seconds: left when timed, elapsed otherwise
  float wordTimeLeft = -1;  // letters missions: seconds left when the word was complete, -1 until then
  pl::Ref<pl::Component> menuControl;
  std::string currentSceneName = "Splash";
  std::string grabAssignName;
  std::shared_ptr<pl::Font> englishFont;
  std::shared_ptr<pl::Font> otherFont;
  std::string loginState;
  std::string menu;  // the menu controller's current menu, copied by it

  // Fields no behaviour depends on.
  std::shared_ptr<pl::AudioClip> soundBonus;
  bool cheatsOn = false;
  bool ads = false;
  bool hideRating = false;
  std::string rank = "(OFFLINE)";
  int myWidth = 480;
  int myHeight = 320;
  float infoTimer = 0;
  float quitTimer = 0;
  bool firstTime = true;
  bool showLeaders = true;
  std::vector<std::string> hints;

  // ---- progress, start-up, scenes, audio (GameControl.cpp) ----
  void Pause();
  void Unpause();
  void ToggleMusic();
  void ToggleSound();
  void PlaySound(const std::shared_ptr<pl::AudioClip>& clip);
  void PlayAudioClipPitch(const std::shared_ptr<pl::AudioClip>& clip, float volume, float pitch);
  void QuitGame();
  void loadSlot(int whichSlot);
  void SavePrefs();
  void nextScene(const std::string& whichScene);
  std::string GetQuickStartLevel();
  void ClearQuickStart() {}
  void NextWinMenu() {}
  void ShowInterstitial() {}
  void MoreApps() {}
  void ShowBanner(bool /*adOn*/) {}
  // Sum of scores; stars over medals (gold 3, silver 2, bronze 1).
  void ComputeTotals();
  int elapsedTime() const { return elapsedtime; }

  // ---- mission lifecycle (GameControlMission.cpp) ----
  void NextMission();
  void LoadMission(int whichID);
  void StartMission();
  void ExtraTime();
  void onVideoSuccess();
  void onVideoFailed();
  void updateScore(int howMuch);
  void updatePickups(int howMuch);
  void SaveScore();
  // The free-ride courses: no mission, a best score of their own.
  static constexpr const char* kFreeRideScenes[] = {"freeroam", "freesanta", "grind", "graveyard"};
  static bool IsFreeRide(const std::string& sceneName);

  // ---- shop and loadout (GameControlShop.cpp) ----
  void buyOutfit(int whichID);
  void updateOutfit(int whichID);
  void previewOutfit(int whichID);
  void buyBoard(int whichID);
  void updateBoard(int whichID);
  void previewBoard(int whichID);
  void buyGrab(int whichID);
  void showGrab(int whichID);
  void updateGrab(int whichID, int whichSlot);
  void showGrabByName(const std::string& whichName);
  void showIntro();
  void showHint();
  void initGrabs();
  void resetAll();
  void unlockAll();

  // ---- display keys (GameControlData.cpp) ----
  std::string GetData(const std::string& whichData) const;
  bool GetActive(const std::string& whichData) const;

  // ---- leaderboards and achievements (GameControlSocial.cpp) ----
  void InitSocial();
  void ProcessAuthentication(bool success);
  void ProcessScore(bool result);
  void ShowScoreboard();
  void AddAchievements();
  void UnlockAwards(int awardID);
  void ShowRating();
  // Whole percentage of an achievement key over the current progress.
  int AchievementProgress(const std::string& key) const;
  int UnlockedItems() const;

  // The local date the daily award compares; the device's own date unless a
  // test sets another source.
  std::function<pl::LocalDate()> todaySource;

  // ---- lifecycle ----
  void Configure(pl::ComponentData& data) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  pl::Coroutine StartupSequence();
  pl::Coroutine QuitSequence();
  void OnSceneLoaded(const std::string& sceneName);
  void JudgeEnd();
  void DailyAward();
  void AllGoldReward();
  void PlayOneShotObject(const char* objectName, const std::shared_ptr<pl::AudioClip>& clip, float volume,
                         float pitch);
  void ReportLeaderboard(const std::string& suffix, int value);
  std::string TodayText() const;
  static bool DayIsLater(const std::string& today, const std::string& last);
  void AddReport();

  // Neighbours (GameControlLinks.cpp). Each is found at run time; a missing
  // one makes its call do nothing.
  static std::string Translate(const std::string& id);
  void DoAction(const std::string& action);
  void RefreshMenus();
  void StartMenuCountdown();
  std::string RiderAction();
  pl::AudioSource* MusicSource();
  void PlayMusic(bool play);
  void InitNeighbours();
  void InitAnalytics();
  pl::GameObject* MainCamera();
  void DressModel(const std::string& objectName, const std::string& textureName);
  void CrossFadeMenuRider(const std::string& clip, float fadeSeconds);
  void SubscribeVideoEvents();
  void UnsubscribeVideoEvents();
  static bool VideoIsReady();
  static void VideoShow(const std::string& rewardID);
  static void AnalyticsAdEnded();
  static void InputStartHeld(bool& held);
  std::string CurrentLanguage() const;

  int elapsedtime = 0;         // total play time, whole seconds
  float lastsavetime = 0;      // real time up to which play time is counted
  float pauseElapsedTime = 0;  // uncounted play time held while in the background
  // In front of every leaderboard and achievement identifier; stored scores
  // are kept under these identifiers.
  std::string serviceIdPrefix = "grp.vb_";
  std::string lastLeaderboard = "1";
  bool showWhenLoaded = false;
  pl::Ref<pl::Component> boarder;
  bool videoSubscribed_ = false;
  int videoSuccessListener_ = 0;
  int videoFailedListener_ = 0;
  float quitMoment_ = 0;
};

}  // namespace powderline
