// A ride recorded at one frame rate replays headless at another and reaches
// the same score, landings, pickups and end state; a recording whose results
// no longer match says so; a minute of busy input packs under 100 KB and a
// damaged file is refused, never misread.
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "game/GameControl.h"
#include "input/InputState.h"
#include "localisation/Translator.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/input/InputPlayer.h"
#include "platform/input/InputTape.h"
#include "platform/input/Recording.h"
#include "platform/ui/DeviceFeed.h"
#include "promo/PromoVideos.h"
#include "replay/ReplayFiles.h"
#include "replay/RideReplays.h"
#include "rider/Boarder.h"
#include "rider/RiderReport.h"
#include "support/TestRuntime.h"
#include "ui/HintPages.h"

namespace {

namespace fs = std::filesystem;

struct RideOutcome {
  int score = 0, pickups = 0, landings = 0, status = 0;
  std::string menu;
};

RideOutcome Outcome() {
  auto* gc = pl::FindObjectOfType<powderline::GameControl>();
  auto* rider = pl::FindObjectOfType<powderline::Boarder>();
  return {gc->missionScore, gc->missionPickups, rider ? rider->tally.cleanLandings : -1, gc->status, gc->menu};
}

class RideReplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset();
    dir = fs::path(PL_BINARY_DIR) / ("replay_test_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    Reset();
    fs::remove_all(dir);
  }
  static void Reset() {
    powderline::InputState::ResetState();
    powderline::Translator::ResetForTests();
    powderline::HintPages::Clear();
    powderline::PromoVideos::ResetForTests();
  }

  // Mission 1 at `fps` frames a second: Return through the briefing, hint
  // and countdown, then a ride that weaves and jumps until the clock is out.
  static void RideMission(pltest::TestRuntime& rt, pltest::DeviceFeed& feed, double fps) {
    auto* gc = pl::FindObjectOfType<powderline::GameControl>();
    double riding = -1;
    for (long long f = 0; f < static_cast<long long>(200 * fps) && gc->status != 2; ++f) {
      if (riding < 0 && gc->status == 1 && pl::Time::timeScale() == 1) riding = 0;
      const double t = riding;
      const long long frame = f;
      feed.Next([t, frame](pl::DeviceInput& in) {
        in.ClearAll();
        if (t < 0) {
          in.SetKey(pl::Key::Return, frame % 20 < 2);
          return;
        }
        in.SetKey(std::fmod(t, 4.0) < 2.0 ? pl::Key::Left : pl::Key::Right, std::fmod(t, 2.0) < 1.2);
        in.SetKey(pl::Key::Space, std::fmod(t, 3.0) > 2.2);  // crouch, jump on release
        in.SetKey(pl::Key::A, std::fmod(t, 3.0) < 0.6);      // a grab while in the air
      });
      rt.Frames(1);
      if (riding >= 0) riding += 1.0 / fps;
    }
    EXPECT_EQ(gc->status, 2) << "the ride did not end";
    feed.Next([](pl::DeviceInput& in) { in.ClearAll(); });
    rt.Frames(2);
  }

  // `uneven`: frames alternate between a third and five thirds of 1/fps.
  std::unique_ptr<pltest::TestRuntime> Start(double fps, bool uneven = false) {
    pl::EngineOptions options;
    options.dataFolder = (dir / "record").string();
    fs::create_directories(options.dataFolder);
    options.seed = 7;
    auto rt = std::make_unique<pltest::TestRuntime>(options);
    rt->runtime.SetLaunchScene("mission01");
    rt->runtime.SetRealTimeSource([fps, uneven, odd = false]() mutable {
      odd = !odd;
      return uneven ? (odd ? 1.0 / 3.0 : 5.0 / 3.0) / fps : 1.0 / fps;
    });
    EXPECT_TRUE(rt->runtime.scenes().LoadSceneNow("startup"));
    return rt;
  }

  std::string RecordRide(double fps, bool uneven, RideOutcome& out) {
    auto rt = Start(fps, uneven);
    auto& feed = pltest::DeviceFeed::InstallInto(rt->runtime);
    RideMission(*rt, feed, fps);
    out = Outcome();
    EXPECT_TRUE(rt->LoggedContaining("Ride recorded: ")) << "no ride file logged";
    return pl::FindObjectOfType<powderline::RideReplays>()->lastRide();
  }

  RideOutcome Replay(const std::string& file, bool& matched, std::vector<std::string>& log) {
    pl::EngineOptions options;
    options.dataFolder = (dir / "replay").string();
    fs::create_directories(options.dataFolder);
    options.replayPath = file;
    pltest::TestRuntime rt(options);
    EXPECT_TRUE(rt.runtime.scenes().LoadSceneNow("startup"));
    auto* player = rt.runtime.Get<pl::InputPlayer>();
    EXPECT_NE(player, nullptr);
    RideOutcome out;
    for (int f = 0; f < 400 * 60 && !player->finished(); ++f) {
      rt.Frames(1);
      if (!player->finished()) out = Outcome();
    }
    matched = player->matched();
    log = rt.log;
    return out;
  }

  fs::path dir;
};

struct RecordingRate {
  const char* name;
  double fps;
  bool uneven;
};

class CrossRateReplayTest : public RideReplayTest, public ::testing::WithParamInterface<RecordingRate> {};

INSTANTIATE_TEST_SUITE_P(Rates, CrossRateReplayTest,
                         ::testing::Values(RecordingRate{"Steady40", 40, false}, RecordingRate{"Uneven50", 50, true},
                                           RecordingRate{"Steady144", 144, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Recorded at one rate, replayed headless at 60 frames a second.
TEST_P(CrossRateReplayTest, ReplayHeadlessReachesTheRecordedResults) {
  RideOutcome recorded;
  const std::string file = RecordRide(GetParam().fps, GetParam().uneven, recorded);
  ASSERT_FALSE(file.empty());
  ASSERT_TRUE(fs::exists(file));
  // Over 90 seconds of riding, menus of the course included.
  EXPECT_LT(fs::file_size(file), 100u * 1024u);
  EXPECT_GT(recorded.landings, 0) << "the scripted ride should land jumps";
  EXPECT_GT(recorded.score, 0);

  bool matched = false;
  std::vector<std::string> log;
  RideOutcome replayed = Replay(file, matched, log);
  EXPECT_TRUE(matched);
  EXPECT_EQ(replayed.score, recorded.score);
  EXPECT_EQ(replayed.landings, recorded.landings);
  EXPECT_EQ(replayed.pickups, recorded.pickups);
  EXPECT_EQ(replayed.status, recorded.status);
  EXPECT_EQ(replayed.menu, recorded.menu);

  // The same file with a score it never reached: the replay says so.
  pl::Recording rec;
  ASSERT_TRUE(pl::Recording::Load(file, rec, nullptr));
  rec.results["score"] = std::to_string(recorded.score + 1);
  const std::string changed = (dir / "changed.plrec").string();
  ASSERT_TRUE(rec.Save(changed, nullptr));
  Replay(changed, matched, log);
  EXPECT_FALSE(matched);
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& l) {
    return l.find("no longer matches") != std::string::npos && l.find("score: recorded") != std::string::npos;
  }));
}

// "Watch replay" after the ride: the ride plays again in the game with the
// live keys controlling it (pause holds the world, half speed runs every
// other frame, Tab skips ahead), matches its recording, and leaves the
// player's own saved progress as it was.
TEST_F(RideReplayTest, WatchingTheRideAgainPausesSlowsSkipsAndKeepsTheSaves) {
  auto rt = Start(60);
  auto& feed = pltest::DeviceFeed::InstallInto(rt->runtime);
  RideMission(*rt, feed, 60);
  const RideOutcome ride = Outcome();
  auto* replays = pl::FindObjectOfType<powderline::RideReplays>();
  auto& clock = rt->runtime.clock();
  const std::string slot = rt->runtime.settings().GetString("/snowprefs0.txt", "");
  ASSERT_FALSE(slot.empty());

  replays->WatchReplay();
  ASSERT_TRUE(replays->watching());
  for (int f = 0; f < 600 && !rt->LoggedContaining("Replaying "); ++f) rt->Frames(1);
  ASSERT_TRUE(rt->LoggedContaining("Replaying "));
  rt->Frames(30);

  auto tap = [&](pl::Key k) {
    feed.Next([k](pl::DeviceInput& in) { in.SetKey(k, true); });
    rt->Frames(1);
    feed.Next([](pl::DeviceInput& in) { in.ClearAll(); });
  };
  tap(pl::Key::Space);  // pause
  long long before = clock.frameCount();
  rt->Frames(20);
  EXPECT_EQ(clock.frameCount(), before) << "a paused replay must hold the world";
  tap(pl::Key::Space);  // go on
  tap(pl::Key::Z);      // half speed
  before = clock.frameCount();
  rt->Frames(20);
  EXPECT_NEAR(static_cast<double>(clock.frameCount() - before), 10.0, 1.0);
  tap(pl::Key::Z);
  before = clock.frameCount();
  tap(pl::Key::Tab);  // five seconds ahead in one shown frame
  EXPECT_GE(clock.frameCount() - before, 5 * 60 - 2);

  for (int f = 0; f < 200 * 60 && replays->watching(); ++f) rt->Frames(1);
  EXPECT_FALSE(replays->watching());
  EXPECT_TRUE(rt->LoggedContaining("matches its recording"));
  const RideOutcome again = Outcome();
  EXPECT_EQ(again.score, ride.score);
  EXPECT_EQ(again.menu, ride.menu);
  // The player's own store is back, with the slot the ride left in it.
  EXPECT_EQ(rt->runtime.settings().GetString("/snowprefs0.txt", ""), slot);
}

// --record from start-up through the title and its menus into a mission,
// at an uneven frame rate; --replay of it headless ends in the same state.
TEST_F(RideReplayTest, WholeRunWithMenusReplaysToTheSameState) {
  const std::string file = (dir / "run.plrec").string();
  std::string recordedReport;
  {
    pl::EngineOptions options;
    options.dataFolder = (dir / "record").string();
    fs::create_directories(options.dataFolder);
    options.recordPath = file;
    pltest::TestRuntime rt(options);
    rt.runtime.SetRealTimeSource([odd = false]() mutable {
      odd = !odd;
      return odd ? 0.01 : 0.03;
    });
    auto& feed = pltest::DeviceFeed::InstallInto(rt.runtime);
    ASSERT_TRUE(rt.runtime.scenes().LoadSceneNow("startup"));
    for (int f = 0; f < 1500; ++f) {
      feed.Next([f](pl::DeviceInput& in) {
        in.ClearAll();
        in.SetKey(pl::Key::Return, f > 300 && f % 40 < 2);  // Missions, mission 1, Start, Continue
        in.SetKey(pl::Key::Right, f > 1100 && f % 50 < 20);
      });
      rt.Frames(1);
    }
    rt.runtime.Shutdown();
    EXPECT_EQ(rt.runtime.scenes().activeSceneName(), "mission01");
    EXPECT_TRUE(rt.LoggedContaining("Run recorded: "));
  }
  pl::EngineOptions options;
  options.dataFolder = (dir / "replay").string();
  fs::create_directories(options.dataFolder);
  options.replayPath = file;
  pltest::TestRuntime rt(options);
  ASSERT_TRUE(rt.runtime.scenes().LoadSceneNow("startup"));
  auto* player = rt.runtime.Get<pl::InputPlayer>();
  ASSERT_NE(player, nullptr);
  for (int f = 0; f < 3000 && !player->finished(); ++f) rt.Frames(1);
  EXPECT_TRUE(player->matched());
  EXPECT_TRUE(rt.LoggedContaining("matches its recording"));
  EXPECT_EQ(rt.runtime.scenes().activeSceneName(), "mission01");
}

// With a best ride of the course on file, the next ride of it has the ghost
// beside the rider, following that ride's line; the setting turns it off.
TEST_F(RideReplayTest, BestRideRidesAgainAsAGhostUnlessTurnedOff) {
  auto rt = Start(60);
  auto& feed = pltest::DeviceFeed::InstallInto(rt->runtime);
  RideMission(*rt, feed, 60);
  auto* replays = pl::FindObjectOfType<powderline::RideReplays>();
  const std::string best = powderline::ReplayFiles::BestPath("mission01");
  if (!fs::exists(best)) fs::copy_file(replays->lastRide(), best);  // a lost ride stands in for a best one

  auto ghostAfterLoad = [&] {
    EXPECT_TRUE(rt->runtime.scenes().LoadSceneNow("mission01"));
    rt->Frames(2);
    return rt->Find("Ghost");
  };
  EXPECT_TRUE(powderline::RideReplays::GhostOn());
  pl::GameObject* ghost = ghostAfterLoad();
  ASSERT_NE(ghost, nullptr);
  pl::GameObject* rider = rt->Find("Player1");
  ASSERT_NE(rider, nullptr);
  EXPECT_LT(pl::Vector3::Distance(ghost->transform().position(), rider->transform().position()), 3.0f)
      << "the ghost starts beside the rider";

  replays->ToggleGhost();
  EXPECT_FALSE(powderline::RideReplays::GhostOn());
  EXPECT_EQ(ghostAfterLoad(), nullptr);
}

TEST(ReplayFilesTest, PruningKeepsTheNewestTwentyRidesAndEveryBest) {
  const fs::path folder = fs::path(PL_BINARY_DIR) / ("replay_prune_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (int i = 0; i < 25; ++i) {
    char name[64];
    std::snprintf(name, sizeof name, "ride-20270102-1200%02d-000-mission01.plrec", i);
    std::ofstream(folder / name) << "x";
  }
  std::ofstream(folder / "best-mission01.plrec") << "x";
  EXPECT_EQ(powderline::ReplayFiles::Prune(folder.string()), 5);
  auto rides = powderline::ReplayFiles::Rides(folder.string());
  ASSERT_EQ(rides.size(), 20u);
  EXPECT_NE(rides.front().find("120005"), std::string::npos) << "the oldest five went";
  EXPECT_TRUE(fs::exists(folder / "best-mission01.plrec"));
  fs::remove_all(folder);
}

TEST(InputTapeTest, AMinuteOfBusyInputPacksSmallAndReadsBackExactly) {
  // Windowed play at an uneven rate, a stick always moving, keys flickering.
  pl::InputTape tape;
  std::vector<std::pair<pl::DeviceFrame, double>> frames;
  for (int i = 0; i < 60 * 60; ++i) {
    pl::DeviceFrame f;
    f.pad.connected = true;
    f.pad.lx = std::sin(i * 0.05f);
    f.pad.ly = std::cos(i * 0.031f) * 0.5f;
    f.pad.a = (i / 40) % 3 == 0;
    f.keys = (i / 25) % 2 ? 1u << static_cast<int>(pl::Key::Left) : 0;
    pl::InputTape::Quantise(f);
    // A window's measured frame time: whole nanoseconds, never twice the same.
    const double step = static_cast<double>(16'666'667 + ((i * 7919) % 1301) * 997) / 1e9;
    tape.Append(f, step);
    frames.push_back({f, step});
  }
  const std::string bytes = tape.bytes();
  EXPECT_LT(bytes.size(), 40u * 1024u);

  pl::InputTape::Reader reader(bytes, {}, 0);
  for (const auto& [want, wantStep] : frames) {
    pl::DeviceFrame got;
    double step = 0;
    ASSERT_TRUE(reader.Next(got, step));
    EXPECT_EQ(got.pad.lx, want.pad.lx);
    EXPECT_EQ(got.pad.ly, want.pad.ly);
    EXPECT_EQ(got.pad.a, want.pad.a);
    EXPECT_EQ(got.keys, want.keys);
    EXPECT_EQ(step, wantStep);
  }
  pl::DeviceFrame extra;
  double step;
  EXPECT_FALSE(reader.Next(extra, step));
  EXPECT_TRUE(reader.ok());

  // Idle riding (nothing changes, fixed steps) is a count, not a frame each.
  pl::InputTape idle;
  for (int i = 0; i < 3600; ++i) idle.Append({}, 1.0 / 60.0);
  EXPECT_LT(idle.bytes().size(), 16u);
}

TEST(RecordingTest, EveryCutOrDamagedFileIsRefused) {
  pl::Recording rec;
  rec.kind = "ride";
  rec.scene = "mission01";
  rec.settings.push_back({"tokens", true, 5, ""});
  rec.facts["activeMission"] = "0";
  pl::InputTape tape;
  for (int i = 0; i < 50; ++i) {
    pl::DeviceFrame f;
    f.keys = i % 7;
    tape.Append(f, 1.0 / 60.0);
  }
  rec.tape = tape.bytes();
  rec.frames = tape.frames();
  rec.results["score"] = "120";
  const std::string bytes = rec.Write();
  pl::Recording back;
  std::string error;
  ASSERT_TRUE(pl::Recording::Read(bytes, back, &error)) << error;
  EXPECT_EQ(back.scene, "mission01");
  EXPECT_EQ(back.results["score"], "120");
  EXPECT_EQ(back.frames, 50);
  for (size_t n = 0; n < bytes.size(); ++n)
    EXPECT_FALSE(pl::Recording::Read(bytes.substr(0, n), back, &error)) << "a file cut at " << n << " was read";
  std::string bad = bytes;
  bad[6] = '\x7f';  // the format number
  EXPECT_FALSE(pl::Recording::Read(bad, back, &error));
}

// The fuzzer's saved corpus (recordings whole and damaged) through the reader.
TEST(RecordingTest, SavedCorpusReadsOrIsRefusedCleanly) {
  int read = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(PL_TEST_DATA_DIR) / "fuzz" / "recordings")) {
    pl::Recording rec;
    std::string error;
    if (!pl::Recording::Load(entry.path().string(), rec, &error)) {
      EXPECT_NE(error.find(entry.path().string()), std::string::npos) << "the error names the file";
      continue;
    }
    ++read;
    pl::InputTape::Reader reader(rec.tape, rec.before, rec.stepBefore);
    pl::DeviceFrame f;
    double step;
    long long n = 0;
    while (reader.Next(f, step)) ++n;
    EXPECT_EQ(n, rec.frames) << entry.path();
  }
  EXPECT_GE(read, 2);
}

TEST(ReplayFilesTest, SceneNamesBecomeSafeFileNames) {
  EXPECT_EQ(powderline::ReplayFiles::SafeName("mission01"), "mission01");
  EXPECT_EQ(powderline::ReplayFiles::SafeName("../x y/z"), "___x_y_z");
  EXPECT_EQ(powderline::ReplayFiles::SafeName(""), "course");
}

}  // namespace
