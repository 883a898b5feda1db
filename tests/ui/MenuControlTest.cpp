/*
 * Drives the menu controller through its named actions and checks which menu ends up shown, what
 * is reported to listeners, when sounds play and how ride state and time scale follow. The fixture
 * loads a scene holding the controller and a set of menus, then records each menu change announced
 * after loading. Tests call DoAction directly and mostly read the result at once, without running
 * a frame. Some set fields of the game controller first, such as the scene name or active mission,
 * because the same action leads to different menus depending on them.
 */
#include <string>
#include <vector>

#include "platform/core/Runtime.h"
#include "ui/MenuFixture.h"

using menutest::MenuTest;

namespace {

// Joins the menu objects with commas and no trailing one, as JSON requires. A menu a test expects
// to see must be in this list, because a name without a menu falls back to Main.
std::string AllMenus() {
  std::string m;
  for (const char* name : {"Splash", "Main", "Missions", "Bonus", "Briefing", "Hint", "Countdown", "Game", "Pause",
                           "Instructions", "GameMode", "Win", "Lose"}) {
    if (!m.empty()) m += ",";
    m += menutest::Menu(name);
  }
  return m;
}

class MenuControlTest : public MenuTest {
 protected:
  void SetUp() override {
    Load(menutest::Controller() + "," + menutest::Menus(AllMenus()));
    // Subscribes after Load, which is what sets mc, so the start menu's own change is not in the
    // list.
    mc->SubscribeMenuChanged([this](const std::string& m) { changes.push_back(m); });
  }
  std::vector<std::string> changes;
};

TEST_F(MenuControlTest, StartShowsTheStartMenuOnly) {
  EXPECT_EQ(mc->currentMenu, "Splash");
  EXPECT_TRUE(rt.Find("Splash")->activeSelf());
  EXPECT_EQ(rt.Find("Main"), nullptr);  // inactive objects are not found by name
}

struct ActionCase {
  const char* name;
  const char* from;    // menu shown before the action
  const char* action;
  const char* shown;   // currentMenu afterwards
  bool pressSound;
};

// Takes the parameter through WithParamInterface because MenuControlTest is already a gtest Test;
// TestWithParam would bring in a second Test base.
class MenuActionTable : public MenuControlTest, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(MenuActionTable, ShowsAndSounds) {
  const ActionCase& c = GetParam();
  mc->DoAction(c.from);
  rt.Frames(1);
  // Counted after the starting menu has been reached, so a sound made by getting there is not
  // credited to the action under test.
  const int before = CountObjects("One shot audio");
  changes.clear();
  mc->DoAction(c.action);
  EXPECT_EQ(mc->currentMenu, c.shown);
  EXPECT_EQ(gc->menu, c.shown);
  EXPECT_EQ(CountObjects("One shot audio") > before, c.pressSound);
  // Goes through MenuTransform because the lookup by name does not find inactive objects, and all
  // but the shown menu should be inactive.
  for (const char* m : {"Main", "Missions", "Game", "Pause", "Countdown", "GameMode"}) {
    pl::GameObject* obj = mc->MenuTransform(m);
    EXPECT_EQ(obj->activeSelf(), std::string(m) == c.shown) << m;
  }
}

// The press sound does not depend on the menu changing: Pause during the countdown does nothing
// but still sounds. Game and Unpause both end on the ride screen, yet only Unpause is heard.
INSTANTIATE_TEST_SUITE_P(
    Actions, MenuActionTable,
    ::testing::Values(ActionCase{"PauseInGame", "Game", "Pause", "Pause", true},
                      ActionCase{"PauseElsewhereDoesNothing", "Countdown", "Pause", "Countdown", true},
                      ActionCase{"GamePlaysNoSound", "Pause", "Game", "Game", false},
                      ActionCase{"UnpauseShowsGame", "Pause", "Unpause", "Game", true},
                      ActionCase{"MenuByName", "Main", "Missions", "Missions", true},
                      ActionCase{"UnknownNameFallsBackToMain", "Missions", "NoSuchMenu", "Main", true},
                      ActionCase{"HintDoneCountsDown", "Hint", "HintDone", "Countdown", true}),
    [](const auto& info) { return std::string(info.param.name); });

// Status and time scale are set to 1 by hand so that the ignored Pause has something to leave
// alone. From the ride screen Pause takes both to 0, and Unpause brings both back to 1.
TEST_F(MenuControlTest, PauseStopsTheRideOnlyFromTheRideScreen) {
  mc->DoAction("Countdown");
  gc->status = 1;
  pl::Time::setTimeScale(1);
  mc->DoAction("Pause");
  EXPECT_EQ(gc->status, 1);
  EXPECT_EQ(pl::Time::timeScale(), 1.0f);
  mc->DoAction("Game");
  mc->DoAction("Pause");
  EXPECT_EQ(gc->status, 0);
  EXPECT_EQ(pl::Time::timeScale(), 0.0f);
  mc->DoAction("Unpause");
  EXPECT_EQ(gc->status, 1);
  EXPECT_EQ(pl::Time::timeScale(), 1.0f);
}

TEST_F(MenuControlTest, UnknownNameReportsMainAndLogs) {
  mc->DoAction("Nowhere");
  // Stops the test here when nothing was reported, since back() on an empty vector is undefined.
  // The reported name is the menu actually shown, not the one asked for.
  ASSERT_FALSE(changes.empty());
  EXPECT_EQ(changes.back(), "Main");
  EXPECT_TRUE(rt.Logged("Show the default GAME menu, no menu for: Nowhere"));
}

// SelectMission stores a target that the next Main action follows and then resets to Main, so the
// second Main action really shows Main. ExitToBonus stores its target the same way and names the
// title scene at once, before any frame has run.
TEST_F(MenuControlTest, TitleMenuIsUsedOnce) {
  mc->SelectMission();
  EXPECT_EQ(mc->titleMenu, "Missions");
  mc->DoAction("Main");
  EXPECT_EQ(mc->currentMenu, "Missions");
  EXPECT_EQ(mc->titleMenu, "Main");
  mc->DoAction("Main");
  EXPECT_EQ(mc->currentMenu, "Main");
  mc->DoAction("ExitToBonus");
  EXPECT_EQ(mc->titleMenu, "Bonus");
  EXPECT_EQ(gc->currentSceneName, "title");
}

// The page index may step one past either end, to -1 or to the page count, and those values mean
// leaving the pages. Opening Instructions again restarts at page 0: with 3 pages, Next shows 1 and
// 2, and the third Next gives 3 and shows GameMode.
TEST_F(MenuControlTest, InstructionPagingPastEitherEndShowsGameMode) {
  const int pages = static_cast<int>(powderline::HintPages::Get("ui/hints").instructs.size());
  ASSERT_GT(pages, 1);
  mc->DoAction("Instructions");
  EXPECT_EQ(gc->instructID, 0);
  mc->DoAction("InstructionsBack");
  EXPECT_EQ(mc->currentMenu, "GameMode");
  EXPECT_EQ(gc->instructID, -1);
  mc->DoAction("Instructions");
  for (int i = 1; i < pages; ++i) {
    mc->DoAction("InstructionsNext");
    EXPECT_EQ(mc->currentMenu, "Instructions") << i;
  }
  mc->DoAction("InstructionsNext");
  EXPECT_EQ(mc->currentMenu, "GameMode");
  EXPECT_EQ(gc->instructID, pages);
}

// The first hint shows page 0 and uses up the flag, so a different free ride scene then goes
// straight to the countdown.
TEST_F(MenuControlTest, FreeRideHintOncePerRun) {
  gc->currentSceneName = "grind";
  mc->DoAction("Hint");
  EXPECT_EQ(mc->currentMenu, "Hint");
  EXPECT_EQ(gc->hintID, 0);
  gc->currentSceneName = "freeroam";  // the flag is shared by all four
  mc->DoAction("Hint");
  EXPECT_EQ(mc->currentMenu, "Countdown");
}

TEST_F(MenuControlTest, MissionHintPageOrStraightToCountdown) {
  gc->currentSceneName = "mission01";
  gc->activeMission = 2;
  mc->DoAction("Hint");
  EXPECT_EQ(mc->currentMenu, "Hint");
  EXPECT_EQ(gc->hintID, 2);
  // The mission number is used as the hint page index, so the number of pages is the first value
  // without a page, and the hint is skipped.
  gc->activeMission = static_cast<int>(powderline::HintPages::Get("ui/hints").hints.size());
  mc->DoAction("Hint");
  EXPECT_EQ(mc->currentMenu, "Countdown");
}

TEST_F(MenuControlTest, SoundSwitchConfirmsOnlyWhenTurnedOn) {
  mc->DoAction("SoundFX");  // off: the switch itself silences the confirmation
  EXPECT_TRUE(gc->soundfxOff);
  rt.Frames(1);
  const int before = CountObjects("One shot audio");
  mc->DoAction("SoundFX");
  EXPECT_FALSE(gc->soundfxOff);
  // The press sound came while effects were still off: only stampWin plays.
  EXPECT_EQ(CountObjects("One shot audio"), before + 1);
}

// The chosen language is static and outlasts this test's runtime; the reset around each test puts
// it back.
TEST_F(MenuControlTest, EveryLanguageIsAnAction) {
  for (const char* lang : powderline::Translator::kLanguages) {
    mc->DoAction(lang);
    EXPECT_EQ(powderline::Translator::language, lang);
  }
  EXPECT_EQ(mc->currentMenu, "Splash");  // a language change shows no menu
}

TEST_F(MenuControlTest, ReportNamesMenusAndSelection) {
  mc->DoAction("Missions");
  // The report is searched as text, so the key names and the space after each colon must match
  // exactly. titleMenu is still Main because showing Missions directly does not store a target.
  const std::string report = rt.runtime.BuildReport();
  EXPECT_NE(report.find("\"currentMenu\": \"Missions\""), std::string::npos) << report;
  EXPECT_NE(report.find("\"titleMenu\": \"Main\""), std::string::npos);
  EXPECT_NE(report.find("\"selected\""), std::string::npos);
}

}  // namespace
