// Promo clips through the real runtime: readiness timer, the clip cycle, the
// opening sequence, the end of a clip, and the button actions.
#include "promo/PromoVideos.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <unistd.h>

#include "platform/app/Application.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/video/VideoPlayer.h"
#include "promo/PromoButton.h"
#include "support/TestRuntime.h"

using powderline::PromoButton;
using powderline::PromoClip;
using powderline::PromoClipList;
using powderline::PromoVideos;

namespace {

namespace fs = std::filesystem;

// A small scene with all the screens as children of one "Promo" object. The component finds them
// by paths from the root, such as "Promo/Video", and "Skip" carries the PromoButton through which
// tests call methods by name.
const char* kScene = R"({"objects": [{"name": "Promo",
  "components": [{"type": "PromoVideos", "videoAdList": "test_ads", "showScreen": "Promo/Video", "endScreen": "Promo/End",
    "pauseDialog": "Promo/Pause", "showWithVideo": ["Promo/Video/Skip"], "rewardText": "Promo/End/Message",
    "rewardButton": "Promo/End/Reward", "backgroundImage": "Promo/End/Picture", "buttonColorImages": ["Promo/End/Frame"]}],
  "children": [
    {"name": "Video", "components": [{"type": "CanvasScaler"}], "children": [
      {"name": "Player", "components": [{"type": "RawImage"}, {"type": "VideoPlayer"}]},
      {"name": "Skip", "components": [{"type": "PromoButton"}]}]},
    {"name": "End", "children": [
      {"name": "Message", "components": [{"type": "Text"}]},
      {"name": "Reward", "components": [{"type": "Image"}]},
      {"name": "Picture", "components": [{"type": "Image"}]},
      {"name": "Frame", "components": [{"type": "Image"}]}]},
    {"name": "Pause"}]}]})";

// Runs the promo against clips that exist as JSON sidecars alone, with a list of three valid clips
// and one that is both out of date and too short. The three promo events are collected in order in
// "events", so a test can compare the whole sequence.
class PromoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's folder.
    root = fs::path(::testing::TempDir()) / ("promo_" + std::to_string(::getpid()));
    fs::create_directories(root / "video");
    for (const char* clip : {"clip_a", "clip_b", "clip_c"})
      std::ofstream(root / "video" / (std::string(clip) + ".json")) << R"({"length": 1})";
    // Its pictures stop at 0.9 of 1 second, which is 90 % and below the 95 % that counts as
    // watched.
    std::ofstream(root / "video/clip_cut.json") << R"({"length": 1, "endsAt": 0.9})";
    // A dated clip whose last day has passed (or is more than 29 days off).
    int today = pl::Application::Today().dayOfYear;
    // On day 200 this gives 199, one day past; on day 10 it gives 41, which is 31 days ahead and
    // outside the window of 29. Either way "cut" stays out of the cycle, whatever day the tests
    // run.
    int expired = today > 30 ? today - 1 : today + 31;
    std::ofstream(root / "video/test_ads.json") << R"({"ads": [
      {"name": "a", "videoClip": "clip_a", "rewardURL": "#Missions", "rewardText": "Thanks A",
       "rewardTexture": "end_a", "buttonColor": [1, 0, 0, 1]},
      {"name": "b", "videoClip": "clip_b", "rewardURL": "https://example.com/b", "matchMode": "Height"},
      {"name": "c", "videoClip": "clip_c", "matchMode": "Width"},
      {"name": "cut", "videoClip": "clip_cut", "expireDayOfYear": )"
                                                << expired << "}]}";
    rt.runtime.resources().AddRoot(root.string());
    rt.Scene(kScene);
    PromoVideos::onVideoSuccess.Add([this] { events.push_back("success"); });
    PromoVideos::onVideoFailed.Add([this] { events.push_back("failed"); });
    PromoVideos::onVideoEnded.Add([this] { events.push_back("ended"); });
    rt.Frames(1);  // set-up before the first frame
  }
  void TearDown() override { fs::remove_all(root); }
  bool Shown(const char* path) { return rt.Find("Promo")->transform().Find(path)->gameObject().activeSelf(); }
  template <class T>
  T* Get(const char* path) {
    // Paths here start below "Promo", so "Video/Player" is what the scene text calls
    // "Promo/Video/Player".
    return rt.Find("Promo")->transform().Find(path)->gameObject().GetComponent<T>();
  }
  // Rounds to the nearest frame at 60 a second, so a difference such as 19.9 - 2.2 does not lose a
  // frame to truncation.
  void Seconds(double s) { rt.Frames(static_cast<int>(s * 60 + 0.5)); }
  // A clip of 1 s opens after 1 s and ends a second later: 2.2 s is past its end.
  void WatchToTheEnd() { Seconds(2.2); }

  pltest::TestRuntime rt;
  fs::path root;
  std::vector<std::string> events;
};

TEST_F(PromoTest, ReadinessTimer) {
  EXPECT_TRUE(PromoVideos::IsReady());  // ready at once after start-up
  EXPECT_TRUE(rt.Logged("OADS: VideoIsReady - True"));
  PromoVideos::VideoShow("extra_time");
  EXPECT_EQ(PromoVideos::rewardID, "extra_time");
  EXPECT_FALSE(PromoVideos::VideoIsReady());
  WatchToTheEnd();
  PromoVideos::Success();  // a full clip leaves the timer running from its start
  EXPECT_EQ(events, (std::vector<std::string>{"ended", "success"}));
  // The wait counts from VideoShow: 2.2 s of watching and 17.7 s here make 19.9 s, just short of
  // the 20 s timer. The next 0.2 s passes it.
  Seconds(19.9 - 2.2);
  EXPECT_FALSE(PromoVideos::IsReady());
  Seconds(0.2);
  EXPECT_TRUE(PromoVideos::IsReady());
  PromoVideos::VideoShow("extra_time");
  Seconds(1.5);
  EXPECT_FALSE(PromoVideos::IsReady());
  PromoVideos::Skip();  // a skipped clip makes the offer ready again at once
  EXPECT_TRUE(PromoVideos::IsReady());
  EXPECT_TRUE(rt.Logged("VIDEOAD SKIPPED. rewardEarned: False"));
}

TEST_F(PromoTest, EveryValidClipPlaysOnceBeforeAnyRepeats) {
  std::vector<std::string> shown;
  for (int i = 0; i < 4; ++i) {
    // The rounds are 2.2 s apart, far less than the readiness timer, so VideoShow must play
    // without waiting for IsReady.
    PromoVideos::VideoShow("extra_time");
    WatchToTheEnd();
    ASSERT_TRUE(PromoVideos::rewardEarned) << i;
    shown.push_back(PromoVideos::activeVideoAd->name);
    PromoVideos::Success();
  }
  // A set is compared because the order within a cycle is not part of the rule, only that the
  // first three clips differ.
  std::set<std::string> firstCycle(shown.begin(), shown.begin() + 3);
  EXPECT_EQ(firstCycle, (std::set<std::string>{"a", "b", "c"}));  // the expired clip is not in the cycle
  EXPECT_EQ(PromoVideos::promoClipsUpNext.size(), 2u);                      // the fourth began a fresh cycle
  // Four clips with two events each, "ended" and "success".
  EXPECT_EQ(events.size(), 8u);
}

TEST_F(PromoTest, ShowPlaysTheNamedClipOutsideTheCycle) {
  // Show must leave the cycle alone, so the number of clips still to come is compared after each
  // case.
  size_t upNext = PromoVideos::promoClipsUpNext.size();
  // "cut" is out of date but still plays when asked for by name. "nobody" matches no clip and is
  // expected to play "b", the clip shown just before, so the order of the cases matters.
  struct {
    const char* asked;
    const char* plays;
  } cases[] = {{"cut", "cut"}, {"b", "b"}, {"nobody", "b"}};
  for (auto& c : cases) {
    PromoVideos::Show(c.asked);
    Seconds(1.1);
    EXPECT_EQ(PromoVideos::activeVideoAd->name, c.plays) << c.asked;
    EXPECT_EQ(Get<pl::VideoPlayer>("Video/Player")->clip(), PromoVideos::activeVideoAd->videoClip) << c.asked;
    EXPECT_EQ(PromoVideos::promoClipsUpNext.size(), upNext) << c.asked;
    // The forced name must be used up by this showing, or it would decide the next one as well.
    EXPECT_TRUE(PromoVideos::forceAd.empty());
    PromoVideos::Skip();
  }
}

TEST_F(PromoTest, ClipEndingShortOfNinetyFivePercentFails) {
  PromoVideos::Show("cut");
  WatchToTheEnd();
  // No "ended" comes before the failure: that event belongs to clips that were watched far enough.
  EXPECT_EQ(events, std::vector<std::string>{"failed"});
  EXPECT_FALSE(Shown("End"));
  EXPECT_FALSE(PromoVideos::IsActive());
  EXPECT_TRUE(PromoVideos::IsReady());
  EXPECT_TRUE(rt.LoggedContaining("VIDEOPLAYER EndReached: 90    -  0.9   -    1"));
}

TEST_F(PromoTest, OpeningThenPictureThenEndScreen) {
  PromoVideos::Show("a");
  auto* player = Get<pl::VideoPlayer>("Video/Player");
  auto* picture = Get<pl::RawImage>("Video/Player");
  EXPECT_TRUE(Shown("Video"));
  EXPECT_TRUE(PromoVideos::IsActive());
  EXPECT_FALSE(Shown("Video/Skip"));
  EXPECT_FALSE(player->enabled());
  // The checks sit between the steps of a 1 s clip: at 1.05 s the opening is over, at 1.55 s the
  // picture has appeared half a second into the clip, and at 2.15 s the clip has ended.
  Seconds(1.05);
  EXPECT_TRUE(Shown("Video/Skip"));
  EXPECT_TRUE(player->isPlaying());
  EXPECT_FALSE(picture->enabled());
  Seconds(0.5);
  EXPECT_TRUE(picture->enabled());
  Seconds(0.6);
  EXPECT_FALSE(Shown("Video"));
  EXPECT_TRUE(Shown("End"));
  EXPECT_EQ(Get<pl::Text>("End/Message")->text(), "Thanks A");
  EXPECT_EQ(Get<pl::Image>("End/Picture")->sprite(), "end_a");
  // "Reward" is coloured as the rewardButton and "Frame" through buttonColorImages, so the two
  // lines check separate settings.
  EXPECT_EQ(Get<pl::Image>("End/Reward")->color, (pl::Color{1, 0, 0, 1}));
  EXPECT_EQ(Get<pl::Image>("End/Frame")->color, (pl::Color{1, 0, 0, 1}));
  // Success is still missing because no button of the end screen has been used.
  EXPECT_EQ(events, std::vector<std::string>{"ended"});
}

TEST_F(PromoTest, VisitButtonGrantsTheRewardAndOpensOnlyWebAddresses) {
  // Here pagesOpened is the total since the start of the test, so "b" has to come second. That
  // order also shows that the menu name left by "a" is cleared.
  struct {
    const char* clip;
    const char* menu;
    size_t pagesOpened;
  } cases[] = {{"a", "Missions", 0}, {"b", "", 1}};
  auto* app = rt.runtime.Get<pl::Application>();
  for (auto& c : cases) {
    events.clear();
    PromoVideos::Show(c.clip);
    WatchToTheEnd();
    PromoVideos::VisitURL();
    EXPECT_EQ(events, (std::vector<std::string>{"ended", "success"})) << c.clip;
    EXPECT_EQ(PromoVideos::rewardMenu, c.menu) << c.clip;
    EXPECT_EQ(app->openedURLs().size(), c.pagesOpened) << c.clip;
    EXPECT_FALSE(PromoVideos::IsActive());
  }
  EXPECT_EQ(app->openedURLs().back(), "https://example.com/b");
}

TEST_F(PromoTest, ClosingBeforeTheEndIsAFailure) {
  // Covers both ways of closing at 1.5 s, half a second into the clip, and at 0.5 s, during the
  // opening. Even "Success" has to fail while the clip has not been watched.
  struct {
    const char* action;
    double after;
  } cases[] = {{"Success", 1.5}, {"Skip", 1.5}, {"Skip", 0.5}, {"Success", 0.5}};
  auto* button = Get<PromoButton>("Video/Skip");
  for (auto& c : cases) {
    events.clear();
    PromoVideos::VideoShow("extra_time");
    Seconds(c.after);
    button->CallMethod(c.action);
    EXPECT_EQ(events, std::vector<std::string>{"failed"}) << c.action << " after " << c.after;
    EXPECT_FALSE(PromoVideos::IsActive());
    // Closed during the opening second, the clip must not start behind the hidden screen.
    Seconds(3);
    // Three seconds would be enough for the opening and the whole clip, so one that ran on unseen
    // would have added an event.
    EXPECT_EQ(events.size(), 1u) << c.action << " after " << c.after;
    EXPECT_FALSE(Get<pl::VideoPlayer>("Video/Player")->isPlaying());
  }
}

TEST_F(PromoTest, PauseDialogHoldsTheClip) {
  auto* button = Get<PromoButton>("Video/Skip");
  auto* player = Get<pl::VideoPlayer>("Video/Player");
  PromoVideos::VideoShow("extra_time");
  Seconds(1.5);
  button->CallMethod("PauseToggle");
  EXPECT_TRUE(Shown("Pause"));
  double held = player->time();
  // Only half a second of the clip is left, so five seconds would end it if the pause did not
  // hold.
  Seconds(5);
  EXPECT_EQ(player->time(), held);
  // An empty name, an unknown one and one in the wrong case must do nothing; a match that ignored
  // case would close the dialog here.
  for (const char* ignored : {"", "Nothing", "pausetoggle"}) button->CallMethod(ignored);
  EXPECT_TRUE(Shown("Pause"));
  button->CallMethod("PauseToggle");
  EXPECT_FALSE(Shown("Pause"));
  // The clip goes on from where it was held: its last half second fits into 0.6 s, which a restart
  // from the beginning would not.
  Seconds(0.6);
  EXPECT_TRUE(Shown("End"));
  EXPECT_EQ(events, std::vector<std::string>{"ended"});
}

// Passes the day in as a number, so the result does not depend on the calendar. A dated clip is
// valid while its last day minus today lies between 0 and 29; the day -1 marks a clip without a
// date.
TEST(PromoClipDates, DatedClipPlaysOnItsLastDayAndTheTwentyNineBefore) {
  pltest::TestRuntime rt;
  PromoClipList list;
  for (auto [name, day] : {std::pair{"always", -1}, {"dated", 100}}) {
    auto ad = std::make_shared<PromoClip>();
    ad->name = name;
    ad->expireDayOfYear = day;
    list.ads.push_back(ad);
  }
  // With 100 as the last day, day 70 leaves 30 and is too early, day 71 leaves 29 and is the first
  // valid one, and day 101 leaves -1. Day 365 gives -265: the count does not wrap round the end of
  // the year.
  struct {
    int today;
    size_t clips;
    const char* line;
  } cases[] = {{70, 1, "Did not add dated: 30"}, {71, 2, "Added dated: 29"}, {100, 2, "Added dated: 0"},
               {101, 1, "Did not add dated: -1"}, {365, 1, "Did not add dated: -265"}};
  for (auto& c : cases) {
    rt.log.clear();
    auto valid = PromoVideos::ValidPromoClips(list, c.today);
    EXPECT_EQ(valid.size(), c.clips) << c.today;
    EXPECT_EQ(valid.front()->name, "always");
    // Exactly one line is expected, so the undated clip must be added without logging anything.
    EXPECT_EQ(rt.log, std::vector<std::string>{c.line});
  }
}

TEST(PromoClipRecords, ShippedListHasAnUndatedClipWithItsLength) {
  pltest::TestRuntime rt;
  std::string error;
  auto list = PromoClipList::Load("promos", &error);
  ASSERT_TRUE(list) << error;
  // With dated clips alone, a day outside all their windows would leave no valid clip to show, so
  // the shipped list needs one without a date.
  bool undated = false;
  for (auto& ad : list->ads) {
    undated = undated || ad->expireDayOfYear == -1;
    EXPECT_TRUE(rt.runtime.resources().Find("video/" + ad->videoClip + ".json")) << ad->name << " has no sidecar";
  }
  EXPECT_TRUE(undated);
  // An unknown matchMode has to reject the list rather than fall back to a default, and the error
  // has to name the field.
  EXPECT_FALSE(PromoClipList::FromText(R"({"ads": [{"name": "x", "matchMode": "Stretch"}]})", "bad.json", &error));
  EXPECT_NE(error.find("matchMode"), std::string::npos) << error;
}

}  // namespace
