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
  // The button handler is static and can outlive this component, so it holds a Ref and drops the
  // action once that Ref gives null.
  pl::Ref<MenuControl> self(this);
  pl::Button::actionHandler = [self](const std::string& action) {
    if (MenuControl* m = self.get()) m->DoAction(action);
  };
  AddReport();
}

void MenuControl::OnDestroy() {
  // The report provider captures `this`, so it has to be removed before the controller goes away.
  pl::Runtime::Current().RemoveReportProviders(this);
}

// Registers each direct child as a menu and leaves only the one named `startMenu` active. If no
// child has that name, all stay hidden and `currentMenu` stays as it was.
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
  gameControl = GameControl::Find();
}

// Searches again whenever the reference is empty, so a game controller that turns up after Start
// is still found. The result can be null, and callers have to check it.
GameControl* MenuControl::Control() {
  if (!gameControl) gameControl = GameControl::Find();
  return gameControl.get();
}

// Ids count up from 1 and are not reused, so an old id can't remove a later subscriber.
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
  // Because the walk uses the copy, a handler that another one removes during this event is still
  // called once more.
  for (const Listener& l : listeners) l.fn(currentMenu);
}

// Takes the first live entry with the name and skips empty references. The fallback to "Main" is
// logged, so a mistyped action name leaves a trace.
pl::GameObject* MenuControl::MenuTransform(const std::string& thisMenu) {
  for (const pl::Ref<pl::GameObject>& m : menus)
    if (m && m->name == thisMenu) return m.get();
  pl::Log::Write("Show the default GAME menu, no menu for: " + thisMenu);
  for (const pl::Ref<pl::GameObject>& m : menus)
    if (m && m->name == "Main") return m.get();
  return nullptr;
}

void MenuControl::ShowMenu(const std::string& newMenu) {
  // Showing the current menu again keeps the previous one; otherwise a repeated action would make
  // "back" lead to the same menu.
  if (newMenu != currentMenu) lastMenu_ = currentMenu;
  if (pl::GameObject* old = MenuTransform(currentMenu)) old->SetActive(false);
  currentMenu = newMenu;
  pl::GameObject* m = MenuTransform(newMenu);
  if (!m) return;  // neither that menu nor "Main": nothing is shown
  for (pl::TweenAnimation* tween : m->GetComponentsInChildren<pl::TweenAnimation>(true)) tween->Restart();
  // Take the name from the object, not the request: after a fallback the request names no menu,
  // while "Main" is what is visible and must be hidden next time.
  currentMenu = m->name;
  m->SetActive(true);
  // The game controller's copy is set before the event, so handlers that read it see the new menu.
  if (GameControl* gc = Control()) gc->menu = currentMenu;
  RaiseMenuChanged();
}

void MenuControl::ShowPreviousMenu() {
  PlaySound(buttonPress);
  // The conditional yields a temporary string, not a reference to `lastMenu_`, which ShowMenu
  // overwrites before it uses its argument. Two calls in a row swap two menus: from "Shop" with
  // "Main" before it, the first shows "Main" and the second "Shop".
  ShowMenu(lastMenu_.empty() ? std::string("Main") : lastMenu_);
}

void MenuControl::RefreshUI() { gameObject().BroadcastMessage("UpdateUI"); }

void MenuControl::StartCountdown() { ShowMenu("Countdown"); }

void MenuControl::SelectMission() {
  PlaySound(buttonPress);
  // Only notes where the next "Main" action leads; the visible menu does not change here.
  titleMenu = "Missions";
}

void MenuControl::PlayPressSound() { PlaySound(buttonPress); }

void MenuControl::PlaySound(const std::shared_ptr<pl::AudioClip>& clip) {
  if (GameControl* gc = Control()) gc->PlaySound(clip);
}

// Gives a gamepad player a starting point: when nothing is selected, the first interactable button
// of the current menu gets the focus. An existing selection is left alone, so this can be called
// repeatedly without moving the player's focus.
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

bool MenuControl::IsFreeRideScene(const std::string& s) { return GameControl::IsFreeRide(s); }

// Counts a start for missions only. Free rides are filtered here, so callers need not tell the two
// apart.
void MenuControl::LevelStarted() {
  GameControl* gc = Control();
  if (gc && !IsFreeRideScene(gc->currentSceneName)) PlayStats::LevelStarted();
}

// Decides whether a hint page comes before the countdown. Where a mission has no page, the start
// is counted at once; where it has one, the "HintDone" action counts it after the player closes
// the page.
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
    // A free ride uses page 0, and clearing the flag sends later free rides straight to the
    // countdown while it stays false.
    gc->hintID = 0;
    gc->showHintThisSession = false;
    ShowMenu("Hint");
    return;
  }
  gc->hintID = gc->activeMission;
  // Missions and hint pages share an index. With 10 pages, missions 0 to 9 show a page and mission
  // 10 goes to the countdown.
  if (gc->hintID >= static_cast<int>(HintPages::Get(gc->hintCollection).hints.size())) {
    ShowMenu("Countdown");
    LevelStarted();
  } else {
    ShowMenu("Hint");
  }
}

// The commands, by action name. Every other action names a menu to show.
const MenuControl::ActionTable& MenuControl::Actions() {
  // Built once, on the first call. Handlers are plain function pointers, so the lambdas can't
  // capture anything: the controller, the game controller and the action name arrive as arguments.
  // The game controller may be null, so each handler that uses it checks first.
  static const ActionTable table = [] {
    ActionTable t{
        {"Pause",
         [](MenuControl& m, GameControl* gc, const std::string&) {
           // Pausing works only from the ride itself, so a repeated "Pause" or one sent from
           // another menu has no effect on time or sound.
           if (m.currentMenu != "Game") return;
           if (gc) gc->status = MissionStatus::idle;
           pl::Time::setTimeScale(0);
           pl::AudioListener::setVolume(0);
           m.ShowMenu("Pause");
         }},
        {"Unpause",
         [](MenuControl& m, GameControl* gc, const std::string&) {
           m.ShowMenu("Game");
           if (gc) gc->Unpause();
         }},
        {"Main",
         [](MenuControl& m, GameControl* gc, const std::string&) {
           if (gc) {
             gc->SavePrefs();
             // Sets the previews back to the active outfit and board, whatever was being previewed
             // before.
             gc->previewOutfit(gc->activeOutfit);
             gc->previewBoard(gc->activeBoard);
           }
           // `titleMenu` is used once: show it, then reset it. After SelectMission the next "Main"
           // opens "Missions", and the one after that opens "Main" again.
           m.ShowMenu(m.titleMenu);
           m.titleMenu = "Main";
         }},
        {"ExitToMain",
         [](MenuControl&, GameControl* gc, const std::string&) {
           PlayStats::LevelFailed();
           if (gc) {
             // The score is saved before the scene change is requested. `titleMenu` is left alone
             // here, unlike in ExitToTitle.
             gc->SaveScore();
             gc->nextScene("title");
           }
         }},
        {"ExitToMission", [](MenuControl& m, GameControl* gc, const std::string&) { m.ExitToTitle(gc, "Missions"); }},
        {"ExitToBonus", [](MenuControl& m, GameControl* gc, const std::string&) { m.ExitToTitle(gc, "Bonus"); }},
        {"NextMission",
         [](MenuControl&, GameControl* gc, const std::string&) {
           if (gc) gc->LoadMission(gc->activeMission + 1);
         }},
        {"Retry",
         [](MenuControl&, GameControl* gc, const std::string&) {
           if (gc) gc->LoadMission(gc->activeMission);
         }},
        {"Hint", [](MenuControl& m, GameControl*, const std::string&) { m.Hint(); }},
        {"HintDone",
         [](MenuControl& m, GameControl*, const std::string&) {
           // Second half of Hint: the page has been read, so the countdown runs and the start is
           // counted now.
           m.ShowMenu("Countdown");
           m.LevelStarted();
         }},
        {"Instructions",
         [](MenuControl& m, GameControl* gc, const std::string&) {
           // Opening the instructions always begins at the first page, wherever the player left
           // off last time.
           if (gc) gc->instructID = 0;
           m.ShowMenu("Instructions");
         }},
        {"InstructionsNext", [](MenuControl& m, GameControl* gc, const std::string&) { m.PageInstructions(gc, +1); }},
        {"InstructionsBack", [](MenuControl& m, GameControl* gc, const std::string&) { m.PageInstructions(gc, -1); }},
        {"Music",
         [](MenuControl& m, GameControl* gc, const std::string&) {
           if (gc) gc->ToggleMusic();
           m.RefreshUI();
         }},
        {"SoundFX",
         [](MenuControl& m, GameControl* gc, const std::string&) {
           if (gc) {
             gc->ToggleSound();
             // Checked after the toggle, so the stamp is heard as confirmation only when effects
             // have just been switched on.
             if (!gc->soundfxOff) m.PlaySound(m.stampWin);
           }
           m.RefreshUI();
         }},
        {"Win",
         [](MenuControl& m, GameControl*, const std::string&) {
           if (m.debug) pl::Log::Write("MENU: WIN");
           // The result is counted before the menu appears. DoAction has already played the press
           // sound, and the stamp follows it.
           PlayStats::LevelComplete();
           m.ShowMenu("Win");
           m.PlaySound(m.stampWin);
         }},
        {"Lose",
         [](MenuControl& m, GameControl*, const std::string&) {
           if (m.debug) pl::Log::Write("MENU: LOSE");
           PlayStats::LevelFailed();
           m.ShowMenu("Lose");
           m.PlaySound(m.stampLose);
         }},
        {"ExtraTime",
         [](MenuControl& m, GameControl*, const std::string&) {
           m.ShowMenu("ExtraTime");
           m.PlaySound(m.stampLose);
         }},
        {"LoseExtraTime",
         [](MenuControl&, GameControl*, const std::string&) {
           PlayStats::AdStarted();
           PromoVideos::VideoShow("extra_time");
           // Stops the audio source on the main camera's object once the video has been requested;
           // without a camera or a source there is nothing to stop.
           if (pl::Camera* cam = pl::Camera::main())
             if (auto* music = cam->gameObject().GetComponent<pl::AudioSource>()) music->Stop();
         }},
        {"Community",
         [](MenuControl& m, GameControl*, const std::string&) { pl::Application::OpenURL(m.webSite + "/community"); }},
    };
    // Each free-ride course is an action of its own name: load it.
    for (const char* course : GameControl::kFreeRideScenes)
      t.emplace(course, [](MenuControl&, GameControl* gc, const std::string& action) {
        // The action is the course name itself, which is why the handler needs no captured
        // `course`. An emplace doesn't replace an existing key, so a command of the same name
        // would win.
        if (gc) gc->nextScene(action);
      });
    // Every language of the table, not only the three the first menus had:
    // the settings offer all fifteen.
    for (const char* language : Translator::kLanguages)
      t.emplace(language, [](MenuControl& m, GameControl* gc, const std::string& action) {
        if (gc && !gc->soundfxOff) m.PlaySound(m.stampWin);
        // The language has to change before the refresh, since labels that translate during
        // "UpdateUI" would otherwise pick up the old one.
        Translator::ChangeLanguage(action);
        m.RefreshUI();
      });
    return t;
  }();
  return table;
}

// Entry point for every action: a name in the table runs its command, and any other name is shown
// as a menu. "Game" alone makes no press sound.
void MenuControl::DoAction(const std::string& action) {
  if (action != "Game") PlaySound(buttonPress);
  const ActionTable& actions = Actions();
  auto it = actions.find(action);
  if (it != actions.end())
    it->second(*this, Control(), action);
  else
    ShowMenu(action);
}

void MenuControl::ExitToTitle(GameControl* gc, const char* menuThere) {
  // This controller survives the scene load, so the menu noted here is still set when the title
  // scene's next "Main" action reads it.
  titleMenu = menuThere;
  if (gc) gc->nextScene("title");
}

// Moves one page and returns to "GameMode" when it runs off either end. With 4 pages, forward from
// index 3 gives 4 and back from 0 gives -1, and both leave. Only the end in the direction of
// travel is tested; a valid page is redrawn through RefreshUI.
void MenuControl::PageInstructions(GameControl* gc, int step) {
  if (!gc) return;
  gc->instructID += step;
  const bool onAPage = step > 0 ? gc->instructID < static_cast<int>(HintPages::Get(gc->hintCollection).instructs.size())
                                : gc->instructID >= 0;
  if (onAPage)
    RefreshUI();
  else
    ShowMenu("GameMode");
}

void MenuControl::AddReport() {
  // The values are read when a report is made, not when the provider is added.
  pl::Runtime::Current().AddReportProvider("menu", this, [this](pl::ReportObject& r) {
    r.Set("currentMenu", currentMenu);
    r.Set("titleMenu", titleMenu);
    pl::EventSystem* es = pl::EventSystem::current();
    pl::GameObject* sel = es ? es->currentSelectedGameObject() : nullptr;
    r.Set("selected", sel ? sel->name : std::string());
  });
}

}  // namespace powderline
