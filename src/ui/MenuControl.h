#pragma once
// Owns every on-screen menu and the one entry point that changes what is
// shown: DoAction(action). A menu is a direct child of the controller's
// object; exactly one is visible at a time and its name is `currentMenu`.
// An action either names a menu to show or is one of the commands of the
// action table (pause, resume, load a course, page through instructions,
// switch music, change language...), most of which also show a menu.
//
// The controller survives scene loads, so the same menus and the same current
// menu carry from the title scene into every course and back. Buttons send
// their action strings here (Button::actionHandler); the game controller,
// the selection screens and the countdown call DoAction from code, and reach
// it by the by-name messages "DoAction", "RefreshUI" and "StartCountdown".
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace pl {
class AudioClip;
class EventSystem;
class Transform;
}  // namespace pl

namespace powderline {

class GameControl;

class MenuControl : public pl::Component {
 public:
  using MenuChanged = std::function<void(const std::string& menu)>;

  // ---- fields, in declared order ----
  std::string startMenu = "Splash";
  std::string currentMenu;
  int grabID = 0;    // not used by the game
  int boardID = 0;   // not used by the game
  int outfitID = 0;  // not used by the game
  std::vector<pl::Ref<pl::GameObject>> menus;
  std::shared_ptr<pl::AudioClip> stampLose;
  std::shared_ptr<pl::AudioClip> stampWin;
  std::shared_ptr<pl::AudioClip> buttonPress;
  std::string titleMenu = "Main";
  // The game's web site; the community page lies at its path "/community".
  std::string webSite = "https://powderline.example";
  bool debug = false;  // developer switch: extra log lines

  // ---- operations ----
  void DoAction(const std::string& action);
  // Handlers receive the new menu's name after it is shown. The id removes it.
  int SubscribeMenuChanged(MenuChanged handler);
  void UnsubscribeMenuChanged(int id);
  // "UpdateUI" to every active component on the controller's tree.
  void RefreshUI();
  void UpdateUI() {}
  void StartCountdown();
  void SelectMission();
  void PlayPressSound();
  void CheckGamepadButton();
  // Back to the menu shown before the current one (the reward notices that
  // pop up at the title return to where the player was, "Missions" included).
  // Buttons reach it by the message "ShowPreviousMenu".
  void ShowPreviousMenu();
  const std::string& previousMenu() const { return lastMenu_; }

  // The menu object named `thisMenu`, else the first "Main", else null.
  pl::GameObject* MenuTransform(const std::string& thisMenu);
  static bool IsFreeRideScene(const std::string& sceneName);

  void Configure(pl::ComponentData& data) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  using ActionHandler = void (*)(MenuControl&, GameControl*, const std::string& action);
  using ActionTable = std::unordered_map<std::string, ActionHandler>;
  static const ActionTable& Actions();
  void ExitToTitle(GameControl* gc, const char* menuThere);
  void PageInstructions(GameControl* gc, int step);

  void ShowMenu(const std::string& newMenu);
  void LevelStarted();
  void Hint();
  void PlaySound(const std::shared_ptr<pl::AudioClip>& clip);
  GameControl* Control();
  void RaiseMenuChanged();
  void AddReport();

  pl::Ref<pl::EventSystem> eventSystem;
  struct Listener {
    int id;
    MenuChanged fn;
  };
  std::vector<Listener> onMenuChanged;
  int nextListener_ = 1;
  pl::Ref<GameControl> gameControl;
  std::string lastMenu_;
};

}  // namespace powderline
