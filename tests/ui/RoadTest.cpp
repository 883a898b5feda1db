// The road of one mission through the real start-up scene, driven by
// scripted keys: splash, title, "Missions", the first mission, briefing,
// hint, countdown, the ride to its result, and back to the title with the
// mission list open. Afterwards the report and the settings database show
// where the player got to.
#include <filesystem>
#include <fstream>
#include <string>

#include "game/GameControl.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "support/TestRuntime.h"
#include "ui/HintPages.h"
#include "ui/MenuControl.h"
#include "input/oInput.h"
#include "localisation/oTranslate.h"

namespace {

// One key per line: held for 2 frames.
std::string Keys(std::initializer_list<std::pair<int, const char*>> presses) {
  std::string s;
  for (auto [frame, key] : presses) s += std::to_string(frame) + "-" + std::to_string(frame + 1) + " " + key + "\n";
  return s;
}

TEST(RoadTest, StartToResultAndBackToTheMissionList) {
  Orvane::oInput::ResetState();
  Orvane::oTranslate::ResetForTests();
  Orvane::HintPages::Clear();
  const std::filesystem::path dir = std::filesystem::path(PL_BINARY_DIR) / "road_test_data";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string script = (dir / "road.txt").string();
  // Title at about frame 250; the first Down gives the focus, Return presses.
  std::ofstream(script) << Keys({{300, "Down"}, {312, "Return"},     // Missions
                                 {330, "Down"}, {342, "Return"},     // mission 1
                                 {520, "Down"}, {532, "Return"},     // briefing: Start
                                 {550, "Down"}, {562, "Return"}});   // hint: Continue
  pl::EngineOptions options;
  options.dataFolder = dir.string();
  options.inputScript = script;
  pltest::TestRuntime rt(options);
  ASSERT_TRUE(rt.runtime.scenes().LoadSceneNow("startup"));
  auto* mc = pl::FindObjectOfType<Orvane::MenuControl>();
  auto* gc = pl::FindObjectOfType<Orvane::GameControl>();
  ASSERT_TRUE(mc && gc);

  rt.Frames(290);
  EXPECT_EQ(rt.runtime.scenes().activeSceneName(), "title");
  EXPECT_EQ(mc->currentMenu, "Main");
  rt.Frames(60);
  EXPECT_EQ(mc->titleMenu, "Missions");
  rt.Frames(170);
  ASSERT_EQ(rt.runtime.scenes().activeSceneName(), "mission01");
  EXPECT_EQ(mc->currentMenu, "Briefing");
  EXPECT_EQ(pl::Time::timeScale(), 0.0f);
  rt.Frames(50);
  EXPECT_EQ(mc->currentMenu, "Countdown");
  rt.Frames(5 * 60);
  EXPECT_EQ(mc->currentMenu, "Game");
  EXPECT_EQ(gc->status, 1);

  // The ride runs out its clock; the result follows once the rider is down.
  for (int f = 0; f < 120 * 60 && gc->status != 2; ++f) rt.Frames(1);
  ASSERT_EQ(gc->status, 2);
  const std::string result = mc->currentMenu;
  EXPECT_TRUE(result == "Win" || result == "Lose" || result == "ExtraTime") << result;

  mc->DoAction("ExitToMission");
  rt.Frames(120);
  EXPECT_EQ(rt.runtime.scenes().activeSceneName(), "title");
  // The second title start of a new player brings the daily tokens; taking
  // them returns to the mission list the player came back to.
  EXPECT_EQ(mc->currentMenu, "DailyTokens");
  EXPECT_EQ(mc->previousMenu(), "Missions");
  mc->ShowPreviousMenu();
  EXPECT_EQ(mc->currentMenu, "Missions");
  EXPECT_EQ(mc->titleMenu, "Main");

  const std::string report = rt.runtime.BuildReport();
  EXPECT_NE(report.find("\"currentMenu\": \"Missions\""), std::string::npos) << report;
  // The slot was saved on the way: the settings database holds slot 0 with
  // this run's tokens (a win adds the score; a loss leaves 0).
  const std::string slot = rt.runtime.settings().GetString("/snowprefs0.txt", "");
  EXPECT_FALSE(slot.empty());
  EXPECT_TRUE(std::filesystem::exists(dir / "settings.db"));
  if (result == "Win") EXPECT_GT(gc->tokens, 0);
  Orvane::oInput::ResetState();
  Orvane::oTranslate::ResetForTests();
}

}  // namespace
