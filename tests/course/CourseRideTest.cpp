// A whole ride through the game as it runs: the start-up scene, the first
// mission's course, its countdown, then the whole clock with a script that
// holds the line and pops off each kicker. The rider must not fall off the
// course, must go round the loop and, popping alone, must win the first
// mission (which a rider who does nothing loses).
#include <nlohmann/json.hpp>

#include "course/CourseGenerator.h"
#include "game/GameControl.h"
#include "game/NamedComponents.h"
#include "platform/input/DeviceInput.h"
#include "rider/Boarder.h"
#include "support/TestRuntime.h"

namespace coursetest {
namespace {

TEST(CourseRideTest, ScriptedRiderWinsTheFirstMission) {
  pltest::TestRuntime rt;
  rt.runtime.SetLaunchScene("mission01");
  ASSERT_TRUE(rt.runtime.scenes().LoadSceneNow("startup"));
  for (int i = 0; i < 600 && rt.runtime.scenes().activeSceneName() != "mission01"; ++i) rt.Frames(1);
  ASSERT_EQ(rt.runtime.scenes().activeSceneName(), "mission01");
  rt.Frames(2);
  auto* gc = pl::FindObjectOfType<powderline::GameControl>();
  auto* rider = pl::FindObjectOfType<powderline::Boarder>();
  auto* course = pl::FindObjectOfType<powderline::CourseGenerator>();
  pl::Component* menu = powderline::NamedComponents::Find("MenuControl");
  ASSERT_TRUE(gc && rider && course && menu);
  EXPECT_EQ(pl::Time::timeScale(), 0) << "the briefing holds the ride";

  menu->HandleMessage("DoAction", pl::Message("Countdown"));
  for (int i = 0; i < 600 && pl::Time::timeScale() == 0; ++i) rt.Frames(1);
  ASSERT_EQ(pl::Time::timeScale(), 1) << "the countdown starts the ride";
  ASSERT_EQ(gc->status, 1);

  // Crouch on the run-in to each kicker and let go just before its lip.
  pl::DeviceInput* dev = pl::DeviceInput::Get();
  const auto& ramps = course->layout().ramps;
  double start = pl::Time::time();
  auto popKickers = [&] {
    float z = rider->transform().position().z;
    // Only on the snow: touching down with the button still held is a bad landing.
    bool crouch = false;
    bool grounded = rider->myAction != "inair" && rider->myAction != "grab";
    for (const auto& r : ramps)
      if (r.kind == powderline::CourseLayout::RampKind::Kicker && z > r.z - 24 && z < r.z + r.length - 1.5f) crouch = grounded;
    dev->SetKey(pl::Key::Space, crouch);
    rt.Frames(1);
  };
  while (pl::Time::time() - start < 60.0) popKickers();

  nlohmann::json report = nlohmann::json::parse(rt.runtime.BuildReport());
  const auto& ride = report["rider"];
  EXPECT_EQ(ride["fallResets"], 0) << ride.dump();
  EXPECT_GE(ride["courseLoops"].get<int>(), 1);
  EXPECT_GE(ride["cleanLandings"].get<int>(), 5);
  // A rider that never steers may clip a tree off a rail's line; a wipeout is
  // no fault as long as the ride goes on without a reset.
  EXPECT_LE(ride["wipeouts"].get<int>(), 2);

  // Out to the end of the clock, plus time to land a jump it ran out in.
  // A rider who never steers may run off the side later on; the reset that
  // brings it back costs time, not the run.
  while (gc->status == 1 && pl::Time::time() - start < 100.0) popKickers();
  dev->SetKey(pl::Key::Space, false);
  EXPECT_EQ(gc->status, 2) << "the clock ran out";
  EXPECT_GE(gc->missionScore, gc->targetScore) << "past the mission's score target";
}

}  // namespace
}  // namespace coursetest
