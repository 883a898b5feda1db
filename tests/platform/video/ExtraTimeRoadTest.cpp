// The extra-time road, headless through the real runtime: the start-up
// sequence goes to a timed mission, which is lost while a video is ready; the offer plays a clip decoded by FFmpeg on
// the start-up scene's promo screens, the player watches it to the end and
// closes the end screen, the real countdown runs and the ride goes on with
// 30 seconds on the clock. The menu controller is the game tests' stand-in
// (it records actions); the countdown panel is the game's own.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "game/GameFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/ui/Button.h"
#include "platform/video/VideoService.h"
#include "platform/video/VideoTestClips.h"
#include "platform/video/ffmpeg/FfmpegVideoBackend.h"
#include "promo/PromoVideos.h"

using powderline::PromoVideos;

namespace {

namespace fs = std::filesystem;
using gametest::GameFixture;

// The start-up scene's promo objects, playing the test pattern.
std::string PromoObjects() {
  auto scene = nlohmann::json::parse(pl::Resources().ReadText("scenes/startup.json").value_or("{}"));
  std::string out;
  for (auto& obj : scene["objects"])
    if (obj["name"].get<std::string>().rfind("Promo", 0) == 0) {
      if (obj["name"] == "Promo") obj["components"][0]["videoAdList"] = "road_promos";
      out += ", " + obj.dump();
    }
  return out;
}

class ExtraTimeRoad : public GameFixture {
 protected:
  void SetUp() override {
    clips.Write();
    std::ofstream(clips.root / "video/road_promos.json") << R"({"ads": [{"name": "pattern", "videoClip": "pattern"}]})";
    fs::create_directories(clips.root / "scenes");
    std::ofstream(clips.root / "scenes/m0.json") << R"({"objects": [
      {"name": "Player1", "components": [{"type": "Boarder"}]},
      {"name": "Mission", "components": [{"type": "MissionControl", "clock": 2, "score": 1000}]},
      {"name": "Panels", "children": [{"name": "Countdown", "active": false, "components": [{"type": "CountdownUI"}]}]}]})";
    Boot();
    rt->runtime.resources().AddRoot(videotest::TestClips::DataRoot());
    rt->runtime.resources().AddRoot(clips.root.string());
    rt->runtime.Get<pl::VideoService>()->SetBackend(std::make_unique<pl::FfmpegVideoBackend>());
    // The start-up sequence (0.5 s, the start-up sound, 3 s) goes to the mission
    // and subscribes the controller to the promo notifications.
    rt->runtime.SetLaunchScene("m0");
    Load("startup", PromoObjects());
    Seconds(3.6);
    ASSERT_TRUE(rt->Find("Mission"));
    ASSERT_EQ(gc->status, 1);
  }
  void Seconds(double s) { rt->Frames(static_cast<int>(s * 60 + 0.5)); }
  // "PromoEnd/Panel/Continue": a screen, shown or hidden, and a path below it.
  pl::GameObject* Promo(const std::string& path) {
    std::string root = path.substr(0, path.find('/'));
    for (auto& obj : rt->runtime.world().objects())
      if (obj->name == root)
        return root == path ? obj.get() : &obj->transform().Find(path.substr(root.size() + 1))->gameObject();
    return nullptr;
  }

  videotest::TestClips clips;
};

TEST_F(ExtraTimeRoad, AWatchedClipGivesThirtySecondsAfterTheCountdown) {
  gc->Unpause();  // past the briefing and the ride's first countdown
  Seconds(2.1);
  ASSERT_EQ(gc->status, 2);
  ASSERT_EQ(menu->actions.back(), "ExtraTime");  // lost, with a video ready
  EXPECT_EQ(pl::Time::timeScale(), 0.0f);

  gc->ExtraTime();  // the offer's "watch" button
  Seconds(1.0 + 2.0 + 0.2);  // the opening second, the whole clip
  ASSERT_TRUE(Promo("PromoEnd")->activeSelf());
  EXPECT_EQ(gc->status, 2);  // nothing changes before the end screen is closed
  ASSERT_TRUE(Promo("PromoEnd/Panel/Continue")->GetComponent<pl::Button>()->Press());

  EXPECT_EQ(gc->gameClock, 30.0f);
  EXPECT_EQ(gc->status, 1);
  ASSERT_EQ(menu->countdowns, 1);
  rt->Find("Panels")->transform().Find("Countdown")->gameObject().SetActive(true);  // what the menu controller shows for StartCountdown
  Seconds(2.9);
  EXPECT_EQ(gc->gameClock, 30.0f);  // game time stands still through the first three pictures
  EXPECT_EQ(pl::Time::timeScale(), 0.0f);
  Seconds(1.2);
  EXPECT_EQ(pl::Time::timeScale(), 1.0f);
  EXPECT_LT(gc->gameClock, 30.0f);
  EXPECT_GT(gc->gameClock, 28.5f);
  EXPECT_EQ(gc->status, 1);
}

TEST_F(ExtraTimeRoad, ASkippedClipShowsTheOfferAgain) {
  gc->Unpause();
  Seconds(2.1);
  ASSERT_EQ(menu->actions.back(), "ExtraTime");
  menu->actions.clear();
  gc->ExtraTime();
  Seconds(1.5);
  ASSERT_TRUE(Promo("PromoVideo/Skip")->GetComponent<pl::Button>()->Press());
  EXPECT_EQ(menu->actions, std::vector<std::string>{"ExtraTime"});
  EXPECT_EQ(gc->status, 2);
  EXPECT_EQ(pl::Time::timeScale(), 0.0f);
}

}  // namespace
