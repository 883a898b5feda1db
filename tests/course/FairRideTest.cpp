// Rides that must come out the same however the game runs them: the same
// scripted ride at any frame rate, the same ride twice, and random riding on
// every course that never leaves it sideways.
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <sstream>

#include "RideStart.h"
#include "course/CourseGenerator.h"
#include "platform/input/DeviceInput.h"
#include "platform/input/ScriptedInput.h"
#include "rider/Boarder.h"
#include "support/TestRuntime.h"

namespace coursetest {
namespace {

// A ride script in sixtieths of a second from the ride's start: crouch and
// jump, a grab in the air (some with a spin), a carve, over and over.
std::string RideScript(int seconds) {
  std::ostringstream out;
  int i = 0;
  for (int f = 30; f < seconds * 60; f += 160, ++i) {
    out << f << "-" << f + 39 << " Space\n";
    out << f + 50 << "-" << f + 90 << (i % 2 == 0 ? " X" : " Y") << "\n";
    if (i % 3 == 1) out << f + 50 << "-" << f + 80 << " RightShift\n";
    out << f + 100 << "-" << f + 130 << (i % 2 ? " Left" : " Right") << "\n";
  }
  return out.str();
}

struct RideOutcome {
  int score = 0, pickups = 0, landings = 0, wipeouts = 0, resets = 0;
  uint64_t poses = 0;  // hash of the rider's position and action after every frame
};

// FNV-1a over the rider's pose, rounded to a millimetre so the hash reads
// the ride, not the last bits of a float.
void Mix(uint64_t& h, int64_t v) {
  for (int i = 0; i < 8; ++i) {
    h ^= static_cast<uint64_t>(v >> (i * 8)) & 0xff;
    h *= 1099511628211ull;
  }
}

// Rides mission01 at `fps` with `script` from the first step of the ride
// for `seconds` of game time (0: to the end of the run).
RideOutcome RideMission01(int fps, const std::string& script, double seconds) {
  pl::EngineOptions options;
  options.headlessFps = fps;
  pltest::TestRuntime rt(options);
  RideOutcome out;
  EXPECT_TRUE(StartRide(rt, "mission01"));
  auto input = std::make_unique<pl::ScriptedInput>();
  std::string error;
  EXPECT_TRUE(input->Parse(script, &error)) << error;
  pl::ScriptedInput& scripted = rt.runtime.Install(std::move(input));
  scripted.KeyToGameTime(rt.runtime.clock().fixedTime());
  auto* gc = pl::FindObjectOfType<powderline::GameControl>();
  auto* rider = pl::FindObjectOfType<powderline::Boarder>();
  if (!gc || !rider) return out;
  out.poses = 1469598103934665603ull;
  const double start = pl::Time::time();
  const double until = seconds > 0 ? seconds : 200;
  long long lastStep = -1;
  while (gc->status == 1 && pl::Time::time() - start < until) {
    rt.Frames(1);
    // Once per physics step, whatever the frame rate.
    long long step = rt.runtime.clock().fixedStepCount();
    if (step == lastStep) continue;
    lastStep = step;
    pl::Vector3 p = rider->transform().position();
    for (float c : {p.x, p.y, p.z}) Mix(out.poses, std::llround(c * 1000.0f));
    Mix(out.poses, static_cast<int64_t>(std::hash<std::string>{}(rider->myAction)));
  }
  out.score = gc->missionScore;
  out.pickups = gc->missionPickups;
  out.landings = rider->tally.cleanLandings;
  out.wipeouts = rider->tally.wipeouts;
  out.resets = rider->tally.fallResets;
  return out;
}

// The whole first mission, scripted, at four frame rates: the same score,
// landings, wipeouts and pickups as at 60. The rider lives on the physics
// step and the script follows the ride's own clock, so only what is judged
// once a frame (pickups within reach, the end of the clock) can differ, by
// a frame.
TEST(FrameRateTest, TheSameRideScoresTheSameAtAnyFrameRate) {
  const std::string script = RideScript(100);
  const RideOutcome at60 = RideMission01(60, script, 0);
  EXPECT_GT(at60.landings, 5) << "the script rides, it does not just stand";
  for (int fps : {20, 30, 144}) {
    SCOPED_TRACE(fps);
    RideOutcome r = RideMission01(fps, script, 0);
    EXPECT_NEAR(r.score, at60.score, at60.score / 100 + 10);
    EXPECT_NEAR(r.pickups, at60.pickups, 1);
    EXPECT_NEAR(r.landings, at60.landings, 1);
    EXPECT_NEAR(r.wipeouts, at60.wipeouts, 1);
    EXPECT_EQ(r.resets, 0);
  }
}

// A scripted minute of the first mission twice: the same poses after every
// step and the same score, and the same as stored here. A change to the
// ride's rules changes the stored values on purpose; anything else that
// changes them is a fault.
TEST(DeterminismTest, AScriptedMinuteRidesTheSameEveryTime) {
  const std::string script = RideScript(60);
  RideOutcome a = RideMission01(60, script, 60);
  RideOutcome b = RideMission01(60, script, 60);
  EXPECT_EQ(a.poses, b.poses);
  EXPECT_EQ(a.score, b.score);
  constexpr uint64_t kStoredPoses = 0x687eb5a411231124ull;
  constexpr int kStoredScore = 13654;
  EXPECT_EQ(a.poses, kStoredPoses) << std::hex << a.poses;
  EXPECT_EQ(a.score, kStoredScore);
}

// Random riding on every course, a minute each: steer, jump, grab, spin and
// flip at random. The banks bring the rider back, so the ride never ends in
// a fall reset and never strays past the top of a bank.
class RandomRideTest : public ::testing::TestWithParam<const char*> {};

TEST_P(RandomRideTest, StaysOnTheCourse) {
  const std::string name = GetParam();
  pl::EngineOptions options;
  options.headlessFps = 30;
  pltest::TestRuntime rt(options);
  ASSERT_TRUE(StartRide(rt, name));
  auto* rider = pl::FindObjectOfType<powderline::Boarder>();
  auto* course = pl::FindObjectOfType<powderline::CourseGenerator>();
  auto* gc = pl::FindObjectOfType<powderline::GameControl>();
  ASSERT_TRUE(rider && course && gc);
  pl::DeviceInput* dev = pl::DeviceInput::Get();
  std::mt19937 random(static_cast<unsigned>(std::hash<std::string>{}(name)));
  const pl::Key keys[] = {pl::Key::Left, pl::Key::Right, pl::Key::Space, pl::Key::X,         pl::Key::Y,
                          pl::Key::A,    pl::Key::B,     pl::Key::Up,    pl::Key::Down,      pl::Key::LeftShift,
                          pl::Key::RightShift};
  const double start = pl::Time::time();
  float widest = 0;
  int frame = 0;
  // A minute, or to the end of a shorter mission clock.
  while (gc->status == 1 && pl::Time::time() - start < 60.0) {
    // A fresh handful of held keys every third of a second.
    if (frame++ % 10 == 0)
      for (pl::Key k : keys) dev->SetKey(k, random() % 4 == 0);
    // A steer that stays one way for a while, as a rider heading for the trees would.
    if (frame % 90 < 45) {
      bool right = (frame / 90) % 2 == 0;
      dev->SetKey(pl::Key::Left, !right);
      dev->SetKey(pl::Key::Right, right);
    }
    rt.Frames(1);
    widest = std::max(widest, std::abs(rider->transform().position().x));
  }
  EXPECT_EQ(rider->tally.fallResets, 0);
  EXPECT_LE(widest, course->rideableHalfWidth() + 3.0f) << "rode up the valley wall";
}

INSTANTIATE_TEST_SUITE_P(
    Courses, RandomRideTest,
    ::testing::ValuesIn(kCourses),
    [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace coursetest
