// Creation, the start-up sequence, scene changes, pause and resume, the audio
// switches, one-shot sounds, quitting and save slots.
//
// Start-up, in order:
//  1. Awake: input state, translations, 60 fps target, sign-in, the three
//     audio switches from the settings store, the analytics object.
//  2. Start (the slot store has loaded slot 0 in its own Start): survive
//     scene loads, play time from the store, find the menu controller;
//     0.5 s later the start-up sound and the totals; 3 s later the fade to
//     "title" (or the --scene asked for), then the video and scene-loaded
//     subscriptions.
#include "game/GameControl.h"
#include "game/Saturating.h"

#include <cmath>

#include "game/NamedComponents.h"
#include "game/ScreenFader.h"
#include "persistence/GamePrefs.h"
#include "persistence/SettingsKeys.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneData.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Font.h"
#include "game/MissionStatus.h"

namespace powderline {

using pl::Runtime;
using pl::Time;

GameControl::GameControl() = default;
GameControl::~GameControl() = default;

void GameControl::Configure(pl::ComponentData& d) {
  d.Read("version", version);
  d.Read("steerOnly", steerOnly);
  d.Read("social", social);
  d.Read("hintCollection", hintCollection);
  soundBuy = pl::AudioClip::Read(d, "soundBuy");
  soundBonus = pl::AudioClip::Read(d, "soundBonus");
  d.Read("missions", missions);
  d.Read("boards", boards);
  d.Read("outfits", outfits);
  d.Read("grabs", grabs);
  d.Read("scores", scores);
  d.Read("medals", medals);
  d.Read("boardPrices", boardPrices);
  d.Read("outfitPrices", outfitPrices);
  d.Read("grabPrices", grabPrices);
  d.Read("activeGrabs", activeGrabs);
  d.Read("outfitNames", outfitNames);
  d.Read("grabNames", grabNames);
  d.Read("missionNames", missionNames);
  d.Read("introNames", introNames);
  d.Read("gameSlot", gameSlot);
  std::string font;
  if (d.Has("englishFont")) {
    d.Read("englishFont", font);
    englishFont = pl::Font::Load(font);
  }
  if (d.Has("otherFont")) {
    d.Read("otherFont", font);
    otherFont = pl::Font::Load(font);
  }
  d.Read("hints", hints);
  // The lists must agree in length; a scene that breaks this is a set-up error.
  if (scores.size() < missions.size()) scores.resize(missions.size(), 0);
  if (medals.size() < missions.size()) medals.resize(missions.size(), 0);
  if (outfits.size() < boards.size()) outfits.resize(boards.size(), 0);
  if (activeGrabs.size() < 4) activeGrabs.resize(4);
}

void GameControl::Awake() {
  InitNeighbours();  // input state with tilt, translations
  cheatsOn = false;
  Time::setTargetFrameRate(60);
  InitSocial();
  auto& store = Runtime::Current().settings();
  soundfxOff = store.GetString(SettingsKeys::soundfxOff, "0") != "0";
  musicOff = store.GetString(SettingsKeys::musicOff, "0") != "0";
  accelOff = store.GetString(SettingsKeys::accelOff, "0") != "0";
  InitAnalytics();
  AddReport();
}

void GameControl::Start() { StartCoroutine(StartupSequence()); }

pl::Coroutine GameControl::StartupSequence() {
  pl::DontDestroyOnLoad(&gameObject());
  elapsedtime = Runtime::Current().settings().GetInt(SettingsKeys::elapsedtime, 0);
  lastsavetime = Time::realtimeSinceStartup();
  infoTimer = Time::time();
  menuControl = NamedComponents::Find("MenuControl");
  co_await pl::WaitForSeconds{0.5f};

  PlaySound(pl::AudioClip::Load("splash_pro"));
  ComputeTotals();
  co_await pl::WaitForSeconds{3.0f};

  // A development run (--scene NAME) goes to that scene instead of the title.
  std::string first = Runtime::Current().launchScene();
  if (first.empty()) {
    first = "title";
  } else {
    currentSceneName = first;
    for (size_t i = 0; i < missionNames.size(); ++i)
      if (missionNames[i] == first) activeMission = static_cast<int>(i);
  }
  if (ScreenFader* fader = pl::FindObjectOfType<ScreenFader>())
    fader->fadeOut(first);
  else
    pl::Scenes().LoadScene(first);
  SubscribeVideoEvents();
  // The handler holds a weak handle: a controller destroyed with its runtime
  // (when the scene manager is already gone) has nothing to unsubscribe.
  pl::Ref<GameControl> self(this);
  pl::Scenes().SubscribeSceneLoaded([self](const std::string& s) {
    if (GameControl* gc = self.get()) gc->OnSceneLoaded(s);
  });
}

void GameControl::OnDestroy() {
  UnsubscribeVideoEvents();
  Runtime::Current().RemoveReportProviders(this);
}

void GameControl::ComputeTotals() {
  totalScore = 0;
  for (int s : scores) totalScore = SaturatingAdd(totalScore, s);
  totalStars = 0;
  for (int m : medals)
    if (m != 0) totalStars += 4 - m;
}

void GameControl::OnSceneLoaded(const std::string& sceneName) {
  if (showWhenLoaded) ShowInterstitial();
  if (sceneName == "title") {
    DoAction("Main");
    return;
  }
  status = MissionStatus::idle;
  Time::setTimeScale(0);
  pl::AudioListener::setVolume(0);
  DoAction("Briefing");
}

void GameControl::nextScene(const std::string& whichScene) {
  SavePrefs();
  currentSceneName = whichScene;
  const std::string& active = pl::Scenes().activeSceneName();
  showWhenLoaded = whichScene != active && whichScene != "title";
  if (active == "title") ShowBanner(true);
  if (ScreenFader* fader = pl::FindObjectOfType<ScreenFader>())
    fader->fadeOut(whichScene);
  else
    pl::Scenes().LoadScene(whichScene);
}

GameControl* GameControl::Find() { return pl::FindObjectOfType<GameControl>(); }

void GameControl::Pause() {
  status = MissionStatus::idle;
  Time::setTimeScale(0);
  pl::AudioListener::setVolume(0);
}

void GameControl::Unpause() {
  status = MissionStatus::riding;
  Time::setTimeScale(1);
  pl::AudioListener::setVolume(1);
}

void GameControl::OnApplicationPause(bool paused) {
  float now = Time::realtimeSinceStartup();
  if (paused) {
    pauseElapsedTime = now - lastsavetime;
    return;
  }
  // Time spent in the background is not play time.
  lastsavetime = now - pauseElapsedTime;
  if (!musicOff) PlayMusic(true);
  if (status == MissionStatus::riding) DoAction("Pause");
}

void GameControl::ToggleMusic() {
  musicOff = !musicOff;
  Runtime::Current().settings().SetString(SettingsKeys::musicOff, musicOff ? "1" : "0");
  PlayMusic(!musicOff);
}

void GameControl::ToggleSound() {
  soundfxOff = !soundfxOff;
  Runtime::Current().settings().SetString(SettingsKeys::soundfxOff, soundfxOff ? "1" : "0");
}

void GameControl::PlaySound(const std::shared_ptr<pl::AudioClip>& clip) {
  PlayOneShotObject("One shot audio", clip, 1.0f, 1.0f);
}

void GameControl::PlayAudioClipPitch(const std::shared_ptr<pl::AudioClip>& clip, float volume, float pitch) {
  PlayOneShotObject("One shot pitch audio", clip, volume, pitch);
}

void GameControl::PlayOneShotObject(const char* objectName, const std::shared_ptr<pl::AudioClip>& clip, float volume,
                                    float pitch) {
  if (soundfxOff || !clip) return;
  pl::GameObject* camera = MainCamera();
  pl::GameObject* obj = pl::CurrentWorld().CreateObject(objectName, camera ? &camera->transform() : nullptr);
  if (camera) obj->transform().setPosition(camera->transform().position());
  auto* source = obj->AddComponent<pl::AudioSource>();
  source->playOnAwake = false;
  source->clip = clip;
  source->volume = volume;
  source->pitch = pitch;
  source->Play();
  pl::Destroy(obj, clip->length());
}

void GameControl::QuitGame() { StartCoroutine(QuitSequence()); }

pl::Coroutine GameControl::QuitSequence() {
  Time::setTimeScale(0);
  quitMoment_ = Time::realtimeSinceStartup() + 0.1f;
  // Real time: the quit goes ahead although game time is stopped.
  while (Time::realtimeSinceStartup() < quitMoment_) co_await pl::NextFrame{};
  pl::Application::Quit();
}

void GameControl::SavePrefs() {
  if (GamePrefs* prefs = pl::FindObjectOfType<GamePrefs>()) {
    prefs->WriteSlot();
    prefs->WritePrefs();
  }
}

void GameControl::loadSlot(int whichSlot) {
  if (GamePrefs* prefs = pl::FindObjectOfType<GamePrefs>()) {
    prefs->WritePrefs();  // the slot left behind keeps what it holds now
    gameSlot = whichSlot;
    Runtime::Current().settings().SetInt(SettingsKeys::gameSlot, whichSlot);
    prefs->WriteSlot();
    prefs->ReadPrefs();
  }
  previewOutfit(activeOutfit);
  previewBoard(activeBoard);
  initGrabs();
}

std::string GameControl::GetQuickStartLevel() {
  pl::Log::Write("QUICKSTART: ");
  return "";
}

}  // namespace powderline
