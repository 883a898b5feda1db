// The video player with the headless backend: a clip runs for its length in
// real time, pauses, ends once on the main thread, and a missing or cut clip
// ends in a way its listeners can tell.
#include "platform/video/VideoPlayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "support/TestRuntime.h"

namespace {

namespace fs = std::filesystem;

// Steps one video player frame by frame through clips described by small JSON files and records
// how each one ends. The set-up writes those files before it loads the scene, then adds a listener
// that stores the clip time, the length and the frame number of each end. The tests call Play, run
// a counted number of frames and compare the player's state with the recorded ends. At 60 frames a
// second the 2 s clip takes 120 frames.
class VideoPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::path(::testing::TempDir()) / ("video_" + std::to_string(::getpid()));
    fs::create_directories(root / "video");
    std::ofstream(root / "video/two.json") << R"({"length": 2, "width": 640, "height": 360})";
    std::ofstream(root / "video/cut.json") << R"({"length": 2, "endsAt": 1.5})";
    rt.runtime.resources().AddRoot(root.string());
    rt.Scene(R"({"objects": [{"name": "Screen", "components": [{"type": "RawImage"},
                 {"type": "VideoPlayer", "clip": "two"}]}]})");
    player = rt.Find("Screen")->GetComponent<pl::VideoPlayer>();
    player->AddEndReached([this](pl::VideoPlayer& vp) {
      ends.push_back({vp.time(), vp.length()});
      endFrames.push_back(pl::Time::frameCount());
    });
    pl::Time::setTimeScale(0);  // the clip runs in real time all the same
  }
  void TearDown() override { fs::remove_all(root); }

  pltest::TestRuntime rt;
  fs::path root;
  pl::VideoPlayer* player = nullptr;
  std::vector<std::pair<double, double>> ends;
  std::vector<long long> endFrames;
};

TEST_F(VideoPlayerTest, EndsOnceAfterItsLengthInRealTime) {
  player->Play();
  long long started = pl::Time::frameCount();
  // One frame short of the end; the two frames that follow carry the clip past it.
  rt.Frames(119);
  EXPECT_TRUE(player->isPlaying());
  EXPECT_TRUE(ends.empty());
  rt.Frames(2);
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_NEAR(endFrames[0] - started, 120, 1);
  EXPECT_DOUBLE_EQ(ends[0].first, 2.0);
  EXPECT_DOUBLE_EQ(ends[0].second, 2.0);
  EXPECT_FALSE(player->isPlaying());
  rt.Frames(60);
  EXPECT_EQ(ends.size(), 1u);
}

TEST_F(VideoPlayerTest, PauseHoldsTheClipTime) {
  player->Play();
  rt.Frames(30);
  player->Pause();
  double held = player->time();
  rt.Frames(60);
  EXPECT_DOUBLE_EQ(player->time(), held);
  EXPECT_TRUE(player->isPaused());
  player->Play();
  // 30 + 89 = 119 played frames, still short of 120. Had the 60 paused frames counted, the clip
  // would have ended here.
  rt.Frames(89);
  EXPECT_TRUE(ends.empty());
  rt.Frames(3);
  EXPECT_EQ(ends.size(), 1u);
}

TEST_F(VideoPlayerTest, MissingAndCutClipsEndEarly) {
  // "nope" ends on its first frame with no length. "cut" stops after 90 frames but still reports
  // its full length, so a listener can see 1.5 of 2 s.
  struct {
    const char* clip;
    int frames;
    double time, length;
  } cases[] = {{"nope", 1, 0, 0}, {"cut", 92, 1.5, 2}};
  for (auto& c : cases) {
    ends.clear();
    player->setClip(c.clip);
    player->Play();
    rt.Frames(c.frames);
    ASSERT_EQ(ends.size(), 1u) << c.clip;
    EXPECT_DOUBLE_EQ(ends[0].first, c.time) << c.clip;
    EXPECT_DOUBLE_EQ(ends[0].second, c.length) << c.clip;
  }
  EXPECT_TRUE(rt.Logged("Video clip not found: nope"));
}

TEST_F(VideoPlayerTest, HiddenOrDisabledPlayerDoesNotPlay) {
  player->gameObject().SetActive(false);
  player->Play();
  EXPECT_FALSE(player->isPlaying());
  player->gameObject().SetActive(true);
  player->Play();
  rt.Frames(10);
  player->setEnabled(false);
  // Unlike Pause, disabling the player also takes the clip back to 0.
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(player->time(), 0);
  // Well over the clip's 120 frames: stopping this way is not reported as an end.
  rt.Frames(200);
  EXPECT_TRUE(ends.empty());
}

}  // namespace
