// The road of one mission through the real start-up scene, driven by
// scripted keys: splash, title, "Missions", the first mission, briefing,
// hint, countdown, the ride to its result, and back to the title with the
// mission list open. Afterwards the report and the settings database show
// where the player got to. A lost ride with a promo clip ready goes on
// through the extra-time offer, the clip, its end screen and a second
// countdown to 30 more seconds.
#include <climits>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "game/GameControl.h"
#include "input/InputState.h"
#include "localisation/Translator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/DeviceFeed.h"
#include "platform/ui/EventSystem.h"
#include "promo/PromoVideos.h"
#include "support/TestRuntime.h"
#include "ui/HintPages.h"
#include "ui/MenuControl.h"

using powderline::PromoVideos;

namespace {

// One key per line: held for 2 frames.
std::string Keys(std::initializer_list<std::pair<int, const char*>> presses) {
  std::string s;
  for (auto [frame, key] : presses) s += std::to_string(frame) + "-" + std::to_string(frame + 1) + " " + key + "\n";
  return s;
}

class RoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // One folder per test and process: ctest runs the road tests side by side.
    dir = std::filesystem::path(PL_BINARY_DIR) /
          ("road_test_data_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
           std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string script = (dir / "road.txt").string();
    // Title at about frame 250. Every screen with a button already has the
    // focus on its first one, so Return alone goes through them.
    std::ofstream(script) << Keys({{312, "Return"},    // Missions
                                   {342, "Return"},    // mission 1, the newest unlocked
                                   {532, "Return"},    // briefing: Start
                                   {562, "Return"}});  // hint: Continue
    pl::EngineOptions options;
    options.dataFolder = dir.string();
    options.inputScript = script;
    rt = std::make_unique<pltest::TestRuntime>(options);
    feed = &pltest::DeviceFeed::InstallInto(rt->runtime);
    ASSERT_TRUE(rt->runtime.scenes().LoadSceneNow("startup"));
    mc = pl::FindObjectOfType<powderline::MenuControl>();
    gc = pl::FindObjectOfType<powderline::GameControl>();
    ASSERT_TRUE(mc && gc);
  }
  void TearDown() override { rt.reset(); }

  // Title, mission list, briefing, hint and countdown, by the script.
  void RideToTheFirstMission() {
    rt->Frames(290);
    EXPECT_EQ(rt->runtime.scenes().activeSceneName(), "title");
    EXPECT_EQ(mc->currentMenu, "Main");
    rt->Frames(60);
    EXPECT_EQ(mc->titleMenu, "Missions");
    rt->Frames(170);
    ASSERT_EQ(rt->runtime.scenes().activeSceneName(), "mission01");
    EXPECT_EQ(mc->currentMenu, "Briefing");
    EXPECT_EQ(pl::Time::timeScale(), 0.0f);
    rt->Frames(50);
    EXPECT_EQ(mc->currentMenu, "Countdown");
    rt->Frames(5 * 60);
    EXPECT_EQ(mc->currentMenu, "Game");
    EXPECT_EQ(gc->status, 1);
  }
  void RideOutTheClock() {
    for (int f = 0; f < 120 * 60 && gc->status != 2; ++f) rt->Frames(1);
  }
  std::string Focused() {
    pl::EventSystem* es = pl::EventSystem::current();
    pl::GameObject* sel = es ? es->currentSelectedGameObject() : nullptr;
    return sel ? sel->name : "";
  }
  void PressReturn() {
    feed->Next([](pl::DeviceInput& in) { in.SetKey(pl::Key::Return, true); });
    rt->Frames(1);
    feed->Next([](pl::DeviceInput& in) { in.SetKey(pl::Key::Return, false); });
    rt->Frames(1);
  }

  std::filesystem::path dir;
  std::unique_ptr<pltest::TestRuntime> rt;
  pltest::DeviceFeed* feed = nullptr;
  powderline::MenuControl* mc = nullptr;
  powderline::GameControl* gc = nullptr;
};

TEST_F(RoadTest, StartToResultAndBackToTheMissionList) {
  RideToTheFirstMission();
  // The ride runs out its clock; the result follows once the rider is down.
  RideOutTheClock();
  ASSERT_EQ(gc->status, 2);
  const std::string result = mc->currentMenu;
  EXPECT_TRUE(result == "Win" || result == "Lose" || result == "ExtraTime") << result;

  mc->DoAction("ExitToMission");
  rt->Frames(120);
  EXPECT_EQ(rt->runtime.scenes().activeSceneName(), "title");
  // The second title start of a new player brings the daily tokens; taking
  // them returns to the mission list the player came back to.
  EXPECT_EQ(mc->currentMenu, "DailyTokens");
  EXPECT_EQ(mc->previousMenu(), "Missions");
  mc->ShowPreviousMenu();
  EXPECT_EQ(mc->currentMenu, "Missions");
  EXPECT_EQ(mc->titleMenu, "Main");

  const std::string report = rt->runtime.BuildReport();
  EXPECT_NE(report.find("\"currentMenu\": \"Missions\""), std::string::npos) << report;
  // The slot was saved on the way: the settings database holds slot 0 with
  // this run's tokens (a win adds the score; a loss leaves 0).
  const std::string slot = rt->runtime.settings().GetString("/snowprefs0.txt", "");
  EXPECT_FALSE(slot.empty());
  EXPECT_TRUE(std::filesystem::exists(dir / "settings.db"));
  if (result == "Win") { EXPECT_GT(gc->tokens, 0); }
}

TEST_F(RoadTest, LostRideTakesExtraTimeThroughTheClip) {
  RideToTheFirstMission();
  // A target out of reach and a clock about to run out: the ride is lost.
  gc->targetScore = INT_MAX;
  gc->gameClock = 1;
  RideOutTheClock();
  ASSERT_EQ(gc->status, 2);
  ASSERT_EQ(mc->currentMenu, "ExtraTime");
  EXPECT_EQ(pl::Time::timeScale(), 0.0f);
  EXPECT_EQ(Focused(), "Watch");

  PressReturn();
  ASSERT_TRUE(PromoVideos::IsActive());
  EXPECT_EQ(PromoVideos::rewardID, "extra_time");
  // The clip plays to its end (real time runs while game time stands).
  pl::GameObject* end = PromoVideos::Instance->endScreen.get();
  ASSERT_NE(end, nullptr);
  for (int f = 0; f < 20 * 60 && !end->activeSelf(); ++f) rt->Frames(1);
  ASSERT_TRUE(end->activeSelf());
  EXPECT_TRUE(PromoVideos::rewardEarned);
  rt->Frames(2);
  EXPECT_EQ(Focused(), "Continue");  // not the visit button, which leaves the game

  PressReturn();
  EXPECT_FALSE(PromoVideos::IsActive());
  EXPECT_EQ(mc->currentMenu, "Countdown");
  EXPECT_EQ(gc->gameClock, 30.0f);
  rt->Frames(5 * 60);
  EXPECT_EQ(mc->currentMenu, "Game");
  EXPECT_EQ(gc->status, 1);
  EXPECT_EQ(pl::Time::timeScale(), 1.0f);
  EXPECT_LT(gc->gameClock, 30.0f);
  EXPECT_GT(gc->gameClock, 25.0f);
}

}  // namespace
