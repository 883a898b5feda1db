// The promo screens of the start-up scene, as shipped, driven through their
// own buttons with clips decoded by FFmpeg: the opening, the picture, the end
// screen in the clip's colour, pause and resume, skip, visit, a damaged clip,
// and where the end of a clip counts as watched (95 %, not 90 %).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/video/HeadlessVideoBackend.h"
#include "platform/video/VideoPlayer.h"
#include "platform/video/VideoService.h"
#include "platform/video/VideoTestClips.h"
#include "platform/video/ffmpeg/FfmpegVideoBackend.h"
#include "promo/PromoVideos.h"
#include "support/TestRuntime.h"

using powderline::PromoVideos;

namespace {

namespace fs = std::filesystem;

// The promo objects of resources/scenes/startup.json ("Promo" with PromoVideos and
// its screens "PromoVideo", "PromoPause", "PromoEnd"), with the clip list
// swapped for the test clips.
std::string PromoScene() {
  auto text = pl::Resources().ReadText("scenes/startup.json");
  EXPECT_TRUE(text);
  // A failed read is parsed as an empty object, so the loop finds nothing and the count below
  // fails instead of the parser throwing.
  auto scene = nlohmann::json::parse(text.value_or("{}"));
  nlohmann::json objects = nlohmann::json::array();
  for (auto& obj : scene["objects"])
    if (obj["name"].get<std::string>().rfind("Promo", 0) == 0) {
      // The test list is set on the first component, so PromoVideos has to stay first on "Promo"
      // for the swap to reach it.
      if (obj["name"] == "Promo") obj["components"][0]["videoAdList"] = "test_promos";
      objects.push_back(obj);
    }
  EXPECT_EQ(objects.size(), 4u);
  return nlohmann::json{{"objects", objects}}.dump();
}

class PromoScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Write() has to come first: it creates the temporary folder and its "video" subfolder, which
    // the files below go into. The streams are temporaries that close at the end of their
    // statements, so the files are complete before the scene loads.
    clips.Write();
    std::ofstream(clips.root / "video/test_promos.json") << R"({"ads": [
      {"name": "pattern", "videoClip": "pattern", "rewardText": "Thanks for riding", "rewardURL": "https://example.com/ride",
       "buttonColor": [1, 0.5, 0, 1]},
      {"name": "menu", "videoClip": "pattern", "rewardURL": "#Missions"},
      {"name": "cut", "videoClip": "cut"}, {"name": "garbage", "videoClip": "garbage"},
      {"name": "seen95", "videoClip": "seen95"}, {"name": "seen90", "videoClip": "seen90"}]})";
    // Sidecars for the headless player: clips whose pictures stop at 95 % and 90 %.
    std::ofstream(clips.root / "video/seen95.json") << R"({"length": 2, "endsAt": 1.9})";
    // 1.8 of 2 seconds is 90 %. Neither "seen" clip has a .webm, so they suit the test that swaps
    // in the headless backend.
    std::ofstream(clips.root / "video/seen90.json") << R"({"length": 2, "endsAt": 1.8})";
    // Two roots are needed: pattern.webm comes from the source data, the damaged copies, the list
    // and the sidecars from the temporary folder.
    rt.runtime.resources().AddRoot(videotest::TestClips::DataRoot());
    rt.runtime.resources().AddRoot(clips.root.string());
    rt.runtime.Get<pl::VideoService>()->SetBackend(std::make_unique<pl::FfmpegVideoBackend>());
    rt.Scene(PromoScene());
    PromoVideos::onVideoSuccess.Add([this] { events.push_back("success"); });
    PromoVideos::onVideoFailed.Add([this] { events.push_back("failed"); });
    rt.Frames(1);
  }

  // "PromoEnd/Panel/Visit": a screen (shown or hidden) and a path below it.
  pl::GameObject* At(const std::string& path) {
    // "PromoEnd/Panel/Visit" gives the root "PromoEnd" and, from character 9 on, "Panel/Visit".
    // Without a slash find returns npos, the root is the whole path, and the screen itself is
    // returned.
    std::string root = path.substr(0, path.find('/'));
    for (auto& obj : rt.runtime.world().objects())
      if (obj->name == root)
        return root == path ? obj.get() : &obj->transform().Find(path.substr(root.size() + 1))->gameObject();
    ADD_FAILURE() << "no " << path;
    return nullptr;
  }
  bool Shown(const std::string& path) { return At(path)->activeInHierarchy(); }
  // The fatal assertion leaves this helper but not the test that called it, so the checks after a
  // failed press still run.
  void Press(const std::string& path) { ASSERT_TRUE(At(path)->GetComponent<pl::Button>()->Press()) << path; }
  // Counts 60 frames to the second and rounds to the nearest frame, so 3.2 becomes 192 frames even
  // if the product falls just short.
  void Seconds(double s) { rt.Frames(static_cast<int>(s * 60 + 0.5)); }
  pl::VideoPlayer* Player() { return At("PromoVideo/Video")->GetComponent<pl::VideoPlayer>(); }

  // Declared before the runtime and therefore destroyed after it: the clip folder is removed once
  // nothing can be playing from it.
  videotest::TestClips clips;
  pltest::TestRuntime rt;
  std::vector<std::string> events;
};

TEST_F(PromoScreensTest, AWholeClipLeadsToTheEndScreenInItsColour) {
  // With game time stopped, the opening, the clip and the delay before the picture must all still
  // run on.
  pl::Time::setTimeScale(0);
  PromoVideos::Show("pattern");
  EXPECT_TRUE(Shown("PromoVideo"));
  EXPECT_FALSE(Shown("PromoVideo/Skip"));
  EXPECT_FALSE(Shown("PromoVideo/Pause"));
  Seconds(1.1);
  EXPECT_TRUE(Shown("PromoVideo/Skip"));
  EXPECT_TRUE(Shown("PromoVideo/Pause"));
  EXPECT_TRUE(Player()->isPlaying());
  auto* picture = At("PromoVideo/Video")->GetComponent<pl::RawImage>();
  EXPECT_FALSE(picture->enabled());  // the picture shows half a second into the clip
  // Now 1.6 s after Show: one second of opening and 0.6 s of clip, past the half second at which
  // the picture appears.
  Seconds(0.5);
  EXPECT_TRUE(picture->enabled());
  EXPECT_TRUE(picture->hasFrame());
  Seconds(1.6);
  ASSERT_TRUE(Shown("PromoEnd"));
  EXPECT_FALSE(Shown("PromoVideo"));
  EXPECT_EQ(At("PromoEnd/Panel/Message")->GetComponent<pl::Text>()->text(), "Thanks for riding");
  // The "buttonColor" of "pattern" in the test list. Exact comparison works because 0.5 has an
  // exact float value.
  const pl::Color orange{1, 0.5f, 0, 1};
  EXPECT_EQ(At("PromoEnd/Panel/Visit")->GetComponent<pl::Image>()->color, orange);
  EXPECT_EQ(At("PromoEnd/Panel/Stripe")->GetComponent<pl::Image>()->color, orange);
  Press("PromoEnd/Panel/Continue");
  EXPECT_EQ(events, std::vector<std::string>{"success"});
  EXPECT_FALSE(Shown("PromoEnd"));
}

TEST_F(PromoScreensTest, PauseHoldsTheClipUntilResumed) {
  PromoVideos::Show("pattern");
  Seconds(1.5);
  Press("PromoVideo/Pause");
  EXPECT_TRUE(Shown("PromoPause"));
  double held = Player()->time();
  // Longer than what is left of the clip, so a pause that failed to hold it would bring up the end
  // screen.
  Seconds(3);
  EXPECT_EQ(Player()->time(), held);
  EXPECT_TRUE(Shown("PromoVideo"));
  Press("PromoPause/Panel/Resume");
  EXPECT_FALSE(Shown("PromoPause"));
  Seconds(0.5);
  EXPECT_GT(Player()->time(), held);
  Seconds(2);
  EXPECT_TRUE(Shown("PromoEnd"));
  // Reaching the end screen reports nothing by itself; success is sent when a button there is
  // pressed.
  EXPECT_TRUE(events.empty());
}

TEST_F(PromoScreensTest, SkipFailsTheOfferAndMakesItReadyAgain) {
  // The argument names the reward, not a clip; Show is the call that takes a clip's name.
  PromoVideos::VideoShow("extra_time");
  Seconds(1.5);
  EXPECT_FALSE(PromoVideos::IsReady());
  Press("PromoVideo/Skip");
  EXPECT_EQ(events, std::vector<std::string>{"failed"});
  EXPECT_FALSE(Shown("PromoVideo"));
  EXPECT_TRUE(PromoVideos::IsReady());
}

TEST_F(PromoScreensTest, VisitOpensAWebPageOrNamesAMenu) {
  // A null "opened" means that no page may open. For "menu" the reward address "#Missions" must
  // come back as the menu name without its "#".
  struct {
    const char* clip;
    const char* opened;
    const char* menu;
  } cases[] = {{"pattern", "https://example.com/ride", ""}, {"menu", nullptr, "Missions"}};
  auto* app = rt.runtime.Get<pl::Application>();
  for (auto& c : cases) {
    events.clear();
    // The list of opened pages keeps growing across the cases, so the checks compare with its size
    // before this clip.
    size_t before = app->openedURLs().size();
    PromoVideos::Show(c.clip);
    Seconds(3.2);
    ASSERT_TRUE(Shown("PromoEnd")) << c.clip;
    Press("PromoEnd/Panel/Visit");
    EXPECT_EQ(events, std::vector<std::string>{"success"}) << c.clip;
    EXPECT_EQ(PromoVideos::rewardMenu, c.menu) << c.clip;
    if (c.opened) {
      ASSERT_EQ(app->openedURLs().size(), before + 1);
      EXPECT_EQ(app->openedURLs().back(), c.opened);
    } else {
      EXPECT_EQ(app->openedURLs().size(), before);
    }
  }
}

TEST_F(PromoScreensTest, DamagedClipsFailTheOffer) {
  for (const char* clip : {"garbage", "cut"}) {
    events.clear();
    PromoVideos::Show(clip);
    Seconds(3.2);
    // Comparing the whole list also catches a failure that is reported twice for one clip.
    EXPECT_EQ(events, std::vector<std::string>{"failed"}) << clip;
    EXPECT_FALSE(Shown("PromoVideo")) << clip;
    EXPECT_FALSE(Shown("PromoEnd")) << clip;
    EXPECT_TRUE(PromoVideos::IsReady()) << clip;  // the offer comes back at once
  }
  // Both clips end in the same event, so the log is what tells them apart: one cannot be read at
  // all, the other breaks off after 60 % of its bytes.
  EXPECT_TRUE(rt.LoggedContaining("Video clip unreadable: garbage"));
  EXPECT_TRUE(rt.LoggedContaining("Video clip damaged: cut"));
}

TEST_F(PromoScreensTest, AClipCountsAsWatchedFrom95Percent) {
  // The headless player takes its length and end from the sidecars, which puts the end of the
  // pictures at an exact point near the limit.
  rt.runtime.Get<pl::VideoService>()->SetBackend(std::make_unique<pl::HeadlessVideoBackend>());
  struct {
    const char* clip;
    bool endScreen;
    // The logged line holds the percentage, the end time and the length: 1.9 of 2 seconds gives
    // 95, 1.8 gives 90.
    const char* logged;
  } cases[] = {{"seen95", true, "VIDEOPLAYER EndReached: 95    -  1.9   -    2"},
               {"seen90", false, "VIDEOPLAYER EndReached: 90    -  1.8   -    2"}};
  for (auto& c : cases) {
    events.clear();
    PromoVideos::Show(c.clip);
    Seconds(3.2);
    EXPECT_EQ(Shown("PromoEnd"), c.endScreen) << c.clip;
    EXPECT_TRUE(rt.Logged(c.logged)) << c.clip;
    // The watched clip needs Continue before it reports success, while the short one must have
    // failed without a press.
    if (c.endScreen) Press("PromoEnd/Panel/Continue");
    EXPECT_EQ(events, std::vector<std::string>{c.endScreen ? "success" : "failed"}) << c.clip;
  }
}

}  // namespace
