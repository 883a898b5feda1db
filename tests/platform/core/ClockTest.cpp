// Physics-step counts per frame and timed sequences on the two clocks.
#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "support/TestRuntime.h"

namespace {

struct StepCase {
  double frameSeconds;
  float timeScale;
  int frames;
  long long expectedSteps;
};

class PhysicsSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(PhysicsSteps, WholeFixedStepsOfScaledCappedFrameTime) {
  const StepCase& c = GetParam();
  pl::Clock clock;
  clock.setTimeScale(c.timeScale);
  long long steps = 0;
  for (int i = 0; i < c.frames; ++i) steps += clock.BeginFrame(c.frameSeconds);
  EXPECT_EQ(steps, c.expectedSteps);
}

INSTANTIATE_TEST_SUITE_P(Table, PhysicsSteps,
                         ::testing::Values(StepCase{1.0 / 60, 1.0f, 60, 50},    // 60 fps: 50 steps a second
                                           StepCase{1.0 / 60, 1.0f, 6, 5},      // 0.1 s exactly, no rounding loss
                                           StepCase{1.0 / 60, 0.0f, 600, 0},    // time stopped: none at all
                                           StepCase{1.0 / 60, 0.5f, 60, 25},    // slow motion
                                           StepCase{1.0 / 30, 1.0f, 30, 50},    // 30 fps: several per frame
                                           StepCase{2.0, 1.0f, 1, 16},          // a 2 s hitch counts as 1/3 s
                                           StepCase{0.02, 1.0f, 100, 100},      // one per frame
                                           StepCase{0.005, 1.0f, 8, 2}));       // fast frames: some with none

class Sequences : public pl::Component {
 public:
  std::vector<std::string> events;
  pl::Coroutine GameWait() {
    co_await pl::WaitForSeconds{1.0f};
    events.push_back("game");
  }
  pl::Coroutine RealWait() {
    co_await pl::WaitForSecondsRealtime{1.0f};
    events.push_back("real");
  }
  pl::Coroutine Frames() {
    events.push_back("f0");
    co_await pl::NextFrame{};
    events.push_back("f1");
  }
};

TEST(Coroutines, GameTimeWaitsStallWhileTimeIsStoppedRealTimeWaitsDoNot) {
  pltest::TestRuntime rt;
  auto* g = rt.runtime.world().CreateObject("Seq");
  auto* s = g->AddComponent<Sequences>();
  rt.Frames(1);
  pl::Time::setTimeScale(0.0f);
  s->StartCoroutine(s->GameWait());
  s->StartCoroutine(s->RealWait());
  rt.Frames(120);  // two seconds of real time, none of game time
  EXPECT_EQ(s->events, (std::vector<std::string>{"real"}));
  pl::Time::setTimeScale(1.0f);
  rt.Frames(59);
  EXPECT_EQ(s->events.size(), 1u);
  rt.Frames(1);
  EXPECT_EQ(s->events, (std::vector<std::string>{"real", "game"}));
}

TEST(Coroutines, RunToFirstWaitAtOnceResumeNextFrameAndStopWithTheirObject) {
  pltest::TestRuntime rt;
  auto* g = rt.runtime.world().CreateObject("Seq");
  auto* s = g->AddComponent<Sequences>();
  rt.Frames(1);
  s->StartCoroutine(s->Frames());
  EXPECT_EQ(s->events, (std::vector<std::string>{"f0"}));
  rt.Frames(1);
  EXPECT_EQ(s->events, (std::vector<std::string>{"f0", "f1"}));

  s->StartCoroutine(s->GameWait());
  g->SetActive(false);  // deactivation stops the sequence for good
  rt.Frames(120);
  g->SetActive(true);
  rt.Frames(120);
  EXPECT_EQ(s->events.size(), 2u);

  bool flag = false;
  auto until = [&]() -> pl::Coroutine {
    co_await pl::WaitUntil{[&] { return flag; }};
    s->events.push_back("until");
  };
  s->StartCoroutine(until());
  rt.Frames(3);
  flag = true;
  rt.Frames(1);
  EXPECT_EQ(s->events.back(), "until");
}

}  // namespace
