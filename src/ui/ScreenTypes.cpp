/*
 * Binds the name of each screen component to its C++ type in one pass over the registry it is
 * given. A scene entry such as {"type": "TokenLabel"} can then be turned into a TokenLabel object.
 * The function keeps no state of its own, and the headers above are needed because each template
 * call requires the complete class.
 */
#include "ui/ScreenTypes.h"

#include "ui/HudScoreLines.h"
#include "ui/ChooseUI.h"
#include "ui/RideClock.h"
#include "ui/CountdownUI.h"
#include "ui/EndMissionUI.h"
#include "ui/FadeInOut.h"
#include "ui/FirstSelected.h"
#include "ui/FocusMark.h"
#include "ui/GrabControl.h"
#include "ui/Greeting.h"
#include "ui/GrabUI.h"
#include "ui/HintUI.h"
#include "ui/JumpBase.h"
#include "ui/JumpBonus.h"
#include "ui/JumpMessage.h"
#include "ui/KeyFocus.h"
#include "ui/LeaderboardUI.h"
#include "ui/MedalLadder.h"
#include "ui/MenuControl.h"
#include "ui/MissionUI.h"
#include "ui/MissionUIParent.h"
#include "ui/PickupGUI.h"
#include "ui/ResetTween.h"
#include "ui/RotateControl.h"
#include "ui/Score.h"
#include "ui/SettingsUI.h"
#include "ui/DisplayUI.h"
#include "ui/ControlsUI.h"
#include "ui/ScreenshotNotice.h"
#include "ui/ShowWithImage.h"
#include "ui/StartButtonAction.h"
#include "ui/TokenLabel.h"
#include "ui/TouchControls.h"
#include "ui/TranslateUI.h"
#include "ui/StorageNotice.h"
#include "ui/UIMenuHide.h"
#include "ui/UIPulse.h"
#include "ui/UIRewindTween.h"
#include "ui/WinAfterUI.h"

namespace powderline {

// The string is the name used in scene data and the template argument is the class built for it.
// In this list the two are spelled alike, but only the string ties a scene to the class. After
// renaming a class, keep its old string or change the scenes with it.
void ScreenTypes::Register(pl::ComponentRegistry& r) {
  // The full-screen fade between scenes (the controller reaches it as its
  // ScreenFader).
  r.Register<FadeInOut>("FadeInOut");
  // Menu controller and selection screens.
  r.Register<MenuControl>("MenuControl");
  r.Register<StorageNotice>("StorageNotice");
  r.Register<ChooseUI>("ChooseUI");
  r.Register<GrabUI>("GrabUI");
  r.Register<MissionUIParent>("MissionUIParent");
  r.Register<MissionUI>("MissionUI");
  // Ride display.
  r.Register<Score>("Score");
  r.Register<RideClock>("RideClock");
  r.Register<PickupGUI>("PickupGUI");
  r.Register<HudScoreLines>("HudScoreLines");
  r.Register<JumpMessage>("JumpMessage");
  r.Register<JumpBase>("JumpBase");
  r.Register<JumpBonus>("JumpBonus");
  r.Register<GrabControl>("GrabControl");
  r.Register<RotateControl>("RotateControl");
  // Countdown, results and hint pages.
  r.Register<CountdownUI>("CountdownUI");
  r.Register<EndMissionUI>("EndMissionUI");
  // MedalScores has no header of its own name among the includes, so look for its class in one of
  // the others.
  r.Register<MedalScores>("MedalScores");
  r.Register<Greeting>("Greeting");
  r.Register<FocusMark>("FocusMark");
  r.Register<WinAfterUI>("WinAfterUI");
  r.Register<HintUI>("HintUI");
  // Widgets.
  r.Register<FirstSelected>("FirstSelected");
  r.Register<UIMenuHide>("UIMenuHide");
  r.Register<UIPulse>("UIPulse");
  r.Register<ResetTween>("ResetTween");
  // Registered as a type separate from ResetTween, so scenes may use either name.
  r.Register<UIRewindTween>("UIRewindTween");
  // Like TokenLabel, UIRewindTween and WinAfterUI, this type answers the "UpdateUI" message, so a
  // menu refresh reaches it by that string.
  r.Register<TranslateUI>("TranslateUI");
  // Screens of our own: settings, leaderboards, touch controls, the resume
  // key, badge captions, the token balance and keyboard focus.
  r.Register<SettingsUI>("SettingsUI");
  r.Register<LeaderboardUI>("LeaderboardUI");
  r.Register<TouchControls>("TouchControls");
  r.Register<StartButtonAction>("StartButtonAction");
  r.Register<ShowWithImage>("ShowWithImage");
  r.Register<TokenLabel>("TokenLabel");
  r.Register<KeyFocus>("KeyFocus");
  // The player's settings pages and the screenshot notice.
  r.Register<DisplayUI>("DisplayUI");
  r.Register<ControlsUI>("ControlsUI");
  r.Register<ScreenshotNotice>("ScreenshotNotice");
}

}  // namespace powderline
