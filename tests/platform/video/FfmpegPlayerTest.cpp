// The video player on the FFmpeg backend, headless through the real runtime:
// the pictures of the test-pattern clip follow the real-time clock, the clip
// ends once, pauses, plays again from the start, and damaged or missing
// files end at once or early with a log line instead of a crash. Also checks
// the shipped promo clips against their records and sidecars.
//
// The test pattern (tools/gen_promo --pattern) is 2 s at 30 pictures a second,
// 64x48: picture i is flat red 4i, green 255 - 4i, blue 128.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "platform/core/GameObject.h"
#include "platform/ui/RawImage.h"
#include "platform/video/HeadlessVideoBackend.h"
#include "platform/video/VideoPlayer.h"
#include "platform/video/VideoService.h"
#include "platform/video/ffmpeg/FfmpegVideoBackend.h"
#include "promo/PromoClipList.h"
#include "support/TestRuntime.h"
#include "platform/video/VideoTestClips.h"

using powderline::PromoClipList;

namespace {

namespace fs = std::filesystem;

class FfmpegPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clips.Write();
    rt.runtime.resources().AddRoot(videotest::TestClips::DataRoot());
    rt.runtime.resources().AddRoot(clips.root.string());
    rt.runtime.Get<pl::VideoService>()->SetBackend(std::make_unique<pl::FfmpegVideoBackend>());
    rt.Scene(R"({"objects": [{"name": "Screen", "components": [{"type": "RawImage"},
                 {"type": "VideoPlayer", "clip": "pattern"}]}]})");
    player = rt.Find("Screen")->GetComponent<pl::VideoPlayer>();
    image = rt.Find("Screen")->GetComponent<pl::RawImage>();
    player->AddEndReached([this](pl::VideoPlayer& vp) { ends.push_back({vp.time(), vp.length()}); });
  }

  // The pattern picture shown now (-1 when none).
  int ShownPicture() const {
    if (!image->hasFrame()) return -1;
    return static_cast<int>(std::lround(image->framePixels()[0] / 4.0));
  }
  // Frames until the player's clock has passed `seconds`.
  void PlayUntil(double seconds) {
    for (int i = 0; i < 2000 && player->time() < seconds && player->isPlaying(); ++i) rt.Frames(1);
  }

  videotest::TestClips clips;
  pltest::TestRuntime rt;
  pl::VideoPlayer* player = nullptr;
  pl::RawImage* image = nullptr;
  std::vector<std::pair<double, double>> ends;
};

TEST_F(FfmpegPlayerTest, PicturesFollowTheRealTimeClock) {
  pl::Time::setTimeScale(0);  // game time stopped, as while the offer is up
  player->Play();
  EXPECT_NEAR(player->length(), 2.0, 0.05);
  EXPECT_EQ(ShownPicture(), 0);  // the first picture is there on the first frame
  EXPECT_EQ(image->frameWidth(), 64);
  EXPECT_EQ(image->frameHeight(), 48);
  for (double t : {0.25, 0.5, 1.0, 1.5, 1.95}) {
    PlayUntil(t);
    int due = static_cast<int>(player->time() * 30 + 1e-6);
    EXPECT_EQ(ShownPicture(), due) << "at " << player->time() << " s";
    const auto& px = image->framePixels();
    EXPECT_NEAR(px[1], 255 - 4 * due, 6);
    EXPECT_NEAR(px[2], 128, 6);
  }
  PlayUntil(3);
  rt.Frames(5);
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_DOUBLE_EQ(ends[0].first, ends[0].second);  // a whole clip ends at its length
  EXPECT_FALSE(player->isPlaying());
}

TEST_F(FfmpegPlayerTest, PauseHoldsThePictureAndPlayAgainStartsOver) {
  player->Play();
  PlayUntil(0.6);
  player->Pause();
  int held = ShownPicture();
  uint64_t version = image->frameVersion();
  rt.Frames(60);
  EXPECT_EQ(ShownPicture(), held);
  EXPECT_EQ(image->frameVersion(), version);
  player->Play();
  PlayUntil(1.2);
  EXPECT_EQ(ShownPicture(), static_cast<int>(player->time() * 30 + 1e-6));
  PlayUntil(3);
  rt.Frames(2);
  ASSERT_EQ(ends.size(), 1u);
  player->Play();  // after the end: from the first picture again
  rt.Frames(1);
  EXPECT_LE(ShownPicture(), 1);
  PlayUntil(1.0);
  EXPECT_EQ(ShownPicture(), static_cast<int>(player->time() * 30 + 1e-6));
}

TEST_F(FfmpegPlayerTest, DamagedClipsEndEarlyWithALogLine) {
  struct Case {
    const char* clip;
    const char* logged;
  } cases[] = {
      {"nope", "Video clip not found: nope"},
      {"garbage", "Video clip unreadable: garbage"},
      {"cut", "Video clip damaged: cut"},
      {"scrambled", "Video clip damaged: scrambled"},
  };
  for (const Case& c : cases) {
    ends.clear();
    player->setClip(c.clip);
    player->Play();
    for (int i = 0; i < 300 && ends.empty(); ++i) rt.Frames(1);
    ASSERT_EQ(ends.size(), 1u) << c.clip;
    double p = ends[0].second > 0 ? ends[0].first / ends[0].second : 0;
    EXPECT_LT(p, 0.95) << c.clip;
    EXPECT_TRUE(rt.LoggedContaining(c.logged)) << c.clip;
  }
}

TEST(ShippedPromoClips, MatchTheirRecordsAndSidecars) {
  pltest::TestRuntime rt;
  rt.runtime.Get<pl::VideoService>()->SetBackend(std::make_unique<pl::FfmpegVideoBackend>());
  std::string error;
  auto list = PromoClipList::Load("promos", &error);
  ASSERT_TRUE(list) << error;
  ASSERT_GE(list->ads.size(), 3u);
  int undated = 0;
  for (auto& ad : list->ads) {
    undated += ad->expireDayOfYear == -1;
    auto stream = rt.runtime.Get<pl::VideoService>()->backend().Open(ad->videoClip);
    ASSERT_TRUE(stream) << ad->videoClip;
    EXPECT_GE(stream->length(), 5.0) << ad->videoClip;
    EXPECT_LE(stream->length(), 10.5) << ad->videoClip;
    EXPECT_EQ(stream->width(), 1280) << ad->videoClip;
    EXPECT_EQ(stream->height(), 720) << ad->videoClip;
    pl::VideoFrame frame;
    EXPECT_TRUE(stream->FrameAt(0, frame)) << ad->videoClip;
    // The headless player runs the clip for the sidecar's length.
    auto side = pl::HeadlessVideoBackend().Open(ad->videoClip);
    ASSERT_TRUE(side) << ad->videoClip;
    EXPECT_NEAR(side->length(), stream->length(), 0.01) << ad->videoClip;
    auto file = rt.runtime.resources().Find("video/" + ad->videoClip + ".webm");
    ASSERT_TRUE(file);
    EXPECT_LT(fs::file_size(*file), 2u * 1024 * 1024) << ad->videoClip;
  }
  EXPECT_GE(undated, 1);
}

}  // namespace
