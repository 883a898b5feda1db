// The menu controller: start-up, showing menus and the action table.
//
// ShowMenu(newMenu), in order:
//  1. hide the current menu;
//  2. currentMenu = newMenu; look its object up (a name no menu has gives
//     "Main");
//  3. restart every tween animation on it and below it;
//  4. currentMenu = the found object's name; show it;
//  5. copy currentMenu into the game controller's `menu`;
//  6. raise the menu-changed event.
#include "ui/MenuControl.h"

#include <algorithm>

#include "game/GameControl.h"
#include "localisation/Translator.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneData.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/TweenAnimation.h"
#include "promo/PromoVideos.h"
#include "services/PlayStats.h"
#include "ui/HintPages.h"
#include "ui/ScreenRefs.h"
#include "game/MissionStatus.h"

namespace powderline {

namespace {

using ScreenRefs::ReadClip;

}  // namespace

void MenuControl::Configure(pl::ComponentData& d) {
  d.Read("startMenu", startMenu);
  d.Read("titleMenu", titleMenu);
  d.Read("webSite", webSite);
  d.Read("debug", debug);
  d.ReadRefs("menus", menus);
  stampLose = ReadClip(d, "stampLose");
  stampWin = ReadClip(d, "stampWin");
  buttonPress = ReadClip(d, "buttonPress");
}

void MenuControl::Awake() {
  pl::DontDestroyOnLoad(&gameObject());
  OnMessage("DoAction", [this](const pl::Message& m) { DoAction(m.asString()); });
  OnMessage("RefreshUI", [this](const pl::Message&) { RefreshUI(); });
  OnMessage("StartCountdown", [this](const pl::Message&) { StartCountdown(); });
  OnMessage("SelectMission", [this](const pl::Message&) { SelectMission(); });
  OnMessage("PlayPressSound", [this](const pl::Message&) { PlayPressSound(); });
  OnMessage("CheckGamepadButton", [this](const pl::Message&) { CheckGamepadButton(); });
  OnMessage("ShowPreviousMenu", [this](const pl::Message&) { ShowPreviousMenu(); });
  pl::Ref<MenuControl> self(this);
  pl::Button::actionHandler = [self](const std::string& action) {
    if (MenuControl* m = self.get()) m->DoAction(action);
  };
  AddReport();
}

void MenuControl::OnDestroy() {
  pl::Runtime::Current().RemoveReportProviders(this);
}

void MenuControl::Start() {
  for (pl::Transform* child : transform().children()) {
    pl::GameObject& menu = child->gameObject();
    menus.emplace_back(&menu);
    if (menu.name == startMenu) {
      menu.SetActive(true);
      currentMenu = startMenu;
      RaiseMenuChanged();
    } else {
      menu.SetActive(false);
    }
  }
  gameControl = pl::FindObjectOfType<GameControl>();
}

GameControl* MenuControl::Control() {
  if (!gameControl) gameControl = pl::FindObjectOfType<GameControl>();
  return gameControl.get();
}

int MenuControl::SubscribeMenuChanged(MenuChanged handler) {
  onMenuChanged.push_back({nextListener_, std::move(handler)});
  return nextListener_++;
}

void MenuControl::UnsubscribeMenuChanged(int id) {
  onMenuChanged.erase(std::remove_if(onMenuChanged.begin(), onMenuChanged.end(),
                                     [id](const Listener& l) { return l.id == id; }),
                      onMenuChanged.end());
}

void MenuControl::RaiseMenuChanged() {
  // A handler may unsubscribe itself (its object destroyed); walk a copy.
  std::vector<Listener> listeners = onMenuChanged;
  for (const Listener& l : listeners) l.fn(currentMenu);
}

pl::GameObject* MenuControl::MenuTransform(const std::string& thisMenu) {
  for (const pl::Ref<pl::GameObject>& m : menus)
    if (m && m->name == thisMenu) return m.get();
  pl::Log::Write("Show the default GAME menu, no menu for: " + thisMenu);
  for (const pl::Ref<pl::GameObject>& m : menus)
    if (m && m->name == "Main") return m.get();
  return nullptr;
}

void MenuControl::ShowMenu(const std::string& newMenu) {
  if (newMenu != currentMenu) lastMenu_ = currentMenu;
  if (pl::GameObject* old = MenuTransform(currentMenu)) old->SetActive(false);
  currentMenu = newMenu;
  pl::GameObject* m = MenuTransform(newMenu);
  if (!m) return;  // neither that menu nor "Main": nothing is shown
  for (pl::TweenAnimation* tween : m->GetComponentsInChildren<pl::TweenAnimation>(true)) tween->Restart();
  currentMenu = m->name;
  m->SetActive(true);
  if (GameControl* gc = Control()) gc->menu = currentMenu;
  RaiseMenuChanged();
}

void MenuControl::ShowPreviousMenu() {
  PlaySound(buttonPress);
  ShowMenu(lastMenu_.empty() ? std::string("Main") : lastMenu_);
}

void MenuControl::RefreshUI() { gameObject().BroadcastMessage("UpdateUI"); }

void MenuControl::StartCountdown() { ShowMenu("Countdown"); }

void MenuControl::SelectMission() {
  PlaySound(buttonPress);
  titleMenu = "Missions";
}

void MenuControl::PlayPressSound() { PlaySound(buttonPress); }

void MenuControl::PlaySound(const std::shared_ptr<pl::AudioClip>& clip) {
  if (GameControl* gc = Control()) gc->PlaySound(clip);
}

void MenuControl::CheckGamepadButton() {
  if (!ScreenRefs::Gamepad()) return;
  if (!eventSystem) eventSystem = pl::EventSystem::current();
  pl::EventSystem* es = eventSystem.get();
  if (!es || es->currentSelectedGameObject()) return;
  if (debug) pl::Log::Write("CheckGamepadButton: selected none");
  pl::GameObject* menu = MenuTransform(currentMenu);
  if (!menu) return;
  for (pl::Button* b : menu->GetComponentsInChildren<pl::Button>()) {
    if (b->interactable()) {
      es->SetSelectedGameObject(&b->gameObject());
      return;
    }
  }
}

bool MenuControl::IsFreeRideScene(const std::string& s) {
  return s == "freeroam" || s == "freesanta" || s == "grind" || s == "graveyard";
}

bool MenuControl::IsLanguage(const std::string& action) {
  for (const char* name : Translator::kLanguages)
    if (action == name) return true;
  return false;
}

void MenuControl::LevelStarted() {
  GameControl* gc = Control();
  if (gc && !IsFreeRideScene(gc->currentSceneName)) PlayStats::LevelStarted();
}

void MenuControl::Hint() {
  GameControl* gc = Control();
  if (!gc) {
    ShowMenu("Countdown");
    return;
  }
  if (IsFreeRideScene(gc->currentSceneName)) {
    if (!gc->showHintThisSession) {
      ShowMenu("Countdown");
      return;
    }
    gc->hintID = 0;
    gc->showHintThisSession = false;
    ShowMenu("Hint");
    return;
  }
  gc->hintID = gc->activeMission;
  if (gc->hintID >= static_cast<int>(HintPages::Get(gc->hintCollection).hints.size())) {
    ShowMenu("Countdown");
    LevelStarted();
  } else {
    ShowMenu("Hint");
  }
}

void MenuControl::DoAction(const std::string& action) {
  if (action != "Game") PlaySound(buttonPress);
  GameControl* gc = Control();

  if (action == "Pause") {
    if (currentMenu != "Game") return;
    if (gc) gc->status = MissionStatus::idle;
    pl::Time::setTimeScale(0);
    pl::AudioListener::setVolume(0);
    ShowMenu("Pause");
  } else if (action == "Unpause") {
    ShowMenu("Game");
    if (gc) gc->Unpause();
  } else if (action == "Main") {
    if (gc) {
      gc->SavePrefs();
      gc->previewOutfit(gc->activeOutfit);
      gc->previewBoard(gc->activeBoard);
    }
    ShowMenu(titleMenu);
    titleMenu = "Main";
  } else if (action == "ExitToMain") {
    PlayStats::LevelFailed();
    if (gc) {
      gc->SaveScore();
      gc->nextScene("title");
    }
  } else if (action == "ExitToMission") {
    titleMenu = "Missions";
    if (gc) gc->nextScene("title");
  } else if (action == "ExitToBonus") {
    titleMenu = "Bonus";
    if (gc) gc->nextScene("title");
  } else if (IsFreeRideScene(action)) {
    if (gc) gc->nextScene(action);
  } else if (action == "NextMission") {
    if (gc) gc->LoadMission(gc->activeMission + 1);
  } else if (action == "Retry") {
    if (gc) gc->LoadMission(gc->activeMission);
  } else if (action == "Hint") {
    Hint();
  } else if (action == "HintDone") {
    ShowMenu("Countdown");
    LevelStarted();
  } else if (action == "Instructions") {
    if (gc) gc->instructID = 0;
    ShowMenu("Instructions");
  } else if (action == "InstructionsNext") {
    if (!gc) return;
    gc->instructID += 1;
    if (gc->instructID < static_cast<int>(HintPages::Get(gc->hintCollection).instructs.size()))
      RefreshUI();
    else
      ShowMenu("GameMode");
  } else if (action == "InstructionsBack") {
    if (!gc) return;
    gc->instructID -= 1;
    if (gc->instructID >= 0)
      RefreshUI();
    else
      ShowMenu("GameMode");
  } else if (action == "Music") {
    if (gc) gc->ToggleMusic();
    RefreshUI();
  } else if (action == "SoundFX") {
    if (gc) {
      gc->ToggleSound();
      if (!gc->soundfxOff) PlaySound(stampWin);
    }
    RefreshUI();
  } else if (IsLanguage(action)) {
    // Every language of the table, not only the three the first menus had:
    // the settings offer all fifteen.
    if (gc && !gc->soundfxOff) PlaySound(stampWin);
    Translator::ChangeLanguage(action);
    RefreshUI();
  } else if (action == "Win") {
    if (debug) pl::Log::Write("MENU: WIN");
    PlayStats::LevelComplete();
    ShowMenu("Win");
    PlaySound(stampWin);
  } else if (action == "Lose") {
    if (debug) pl::Log::Write("MENU: LOSE");
    PlayStats::LevelFailed();
    ShowMenu("Lose");
    PlaySound(stampLose);
  } else if (action == "ExtraTime") {
    ShowMenu("ExtraTime");
    PlaySound(stampLose);
  } else if (action == "LoseExtraTime") {
    PlayStats::AdStarted();
    PromoVideos::VideoShow("extra_time");
    if (pl::Camera* cam = pl::Camera::main())
      if (auto* music = cam->gameObject().GetComponent<pl::AudioSource>()) music->Stop();
  } else if (action == "Community") {
    pl::Application::OpenURL(webSite + "/community");
  } else {
    ShowMenu(action);
  }
}

void MenuControl::AddReport() {
  pl::Runtime::Current().AddReportProvider("menu", this, [this](pl::ReportObject& r) {
    r.Set("currentMenu", currentMenu);
    r.Set("titleMenu", titleMenu);
    pl::EventSystem* es = pl::EventSystem::current();
    pl::GameObject* sel = es ? es->currentSelectedGameObject() : nullptr;
    r.Set("selected", sel ? sel->name : std::string());
  });
}

}  // namespace powderline
