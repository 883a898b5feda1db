/*
 * Checks the displays seen during a ride: score, clock, pickups, target line, trick messages,
 * multiplier badge and grab icon. The tests build one scene with a disabled controller and rider,
 * write the fields that the displays read, run frames and then look at the texts and images.
 * Because nothing in the scene moves those fields by itself, each test decides exactly what a
 * display sees. Values are set after Build, whose frames let the mission definition hand over its
 * own values first.
 */
#include <string>

#include "game/TextFormat.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/HudScoreLines.h"
#include "ui/RideClock.h"
#include "ui/GrabControl.h"
#include "ui/JumpBonus.h"
#include "ui/MenuFixture.h"
#if __has_include("rider/Boarder.h")
#include "rider/Boarder.h"
// The tests that touch the rider's fields are compiled only when its header is present; the others
// need no rider type.
#define RIDE_TESTS_HAVE_RIDER 1
#endif

using menutest::MenuTest;
using powderline::TextFormat;

namespace {

struct TimeCase {
  float seconds;
  const char* shown;
};

class ClockFormat : public ::testing::TestWithParam<TimeCase> {};

TEST_P(ClockFormat, CutsToTenths) { EXPECT_EQ(powderline::RideClock::formatTime(GetParam().seconds), GetParam().shown); }

// 39.99 gives 39.9, where rounding would give 40.0, and 0.05 gives 0.0. Whole seconds keep their
// decimal.
INSTANTIATE_TEST_SUITE_P(Times, ClockFormat,
                         ::testing::Values(TimeCase{7, "7.0"}, TimeCase{7.25f, "7.2"}, TimeCase{0.05f, "0.0"},
                                           TimeCase{40, "40.0"}, TimeCase{39.99f, "39.9"}, TimeCase{7.3f, "7.3"}));

// The object is named after its component type, so Text("Score") finds the label. fields is pasted
// straight after the type and has to begin with a comma.
std::string Hud(const std::string& type, const std::string& fields = "") {
  return R"({"name": ")" + type + R"(", "components": [{"type": "RectTransform"}, {"type": "Text"}, {"type": ")" + type +
         "\"" + fields + "}]}";
}

class RideDisplayTest : public MenuTest {
 protected:
  // extra is appended behind the last object, so it has to begin with a comma too.
  void Build(const std::string& extra = "") {
    // The controller stays disabled: no start-up sequence takes the test
    // scene away after 3.5 s, no clock moves; the displays read its fields.
    Load(menutest::Controller(R"(, "enabled": false)") + R"(, {"name": "Mission", "components": [{"type": "MissionControl", "clock": 0}]},
      {"name": "Player1", "components": [{"type": "Boarder", "enabled": false}]},)" +
         Hud("Score") + "," + Hud("RideClock") + "," + Hud("PickupGUI") + R"(,
      {"name": "Line", "components": [{"type": "RectTransform"}, {"type": "Text"},
        {"type": "HudScoreLines", "medalClip": "medal", "scoreText": "Line"}]},
      {"name": "Box", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "JumpMessage"}],
        "children": [{"name": "BoxText", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
      {"name": "Badge", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "TweenAnimation", "autoPlay": false},
        {"type": "JumpBonus", "soundBonus": "bonus", "bonusSprites": ["x2", "x3"]}]},
      {"name": "GrabIcon", "components": [{"type": "RectTransform"}, {"type": "Image", "color": [1, 1, 1, 0.5]},
        {"type": "GrabControl", "sprites": ["g0", "g1", "g2", "g3", "air", "ground"]}]})" +
         extra);
    rt.Frames(1);  // the mission definition has handed its values over
    // 1 is the status the game has once the countdown has unpaused it.
    gc->status = 1;
  }
  std::string Text(const std::string& name) { return rt.Find(name)->GetComponent<pl::Text>()->text(); }
  // Lines count from 0, and n is how many are cut off the front. If a line break is missing, find
  // gives npos and adding 1 makes it 0, so the text stays whole and an earlier line is returned
  // instead of an empty one.
  std::string Line(int n) {
    std::string t = Text("Line");
    for (int i = 0; i < n; ++i) t = t.substr(t.find('\n') + 1);
    return t.substr(0, t.find('\n'));
  }
};

TEST_F(RideDisplayTest, ScoreAndClockLabels) {
  Build();
  gc->missionScore = 1234;
  gc->clock = true;  // a timed mission: the clock counts down and stops at 0
  gc->gameClock = 12.34f;
  rt.Frames(1);
  EXPECT_NEAR(gc->gameClock, 12.34f, 0.1f);
  EXPECT_EQ(Text("Score"), "1234");
  EXPECT_EQ(Text("RideClock"), "12.3");
  // At 0 the label is blank rather than "0.0".
  gc->gameClock = 0;
  rt.Frames(1);
  EXPECT_EQ(Text("RideClock"), "");
}

TEST_F(RideDisplayTest, LettersLitAndDimmedAndOneMedalSound) {
  Build();
  rt.Frames(1);  // the combined line finds the mission definition
  gc->showLetters = true;
  gc->missionWord = "CARVE";
  gc->missionPickups = 2;
  gc->bestScore = 700;
  gc->missionScore = 300;
  rt.Frames(1);
  // Two pickups light the first two letters of CARVE, and the other three stay dim. The combined
  // line stacks best score, current score and word.
  const std::string word = "<color=#FFD75E>CA</color><color=#FFFFFF55>RVE</color>";
  EXPECT_EQ(Text("PickupGUI"), word);
  EXPECT_EQ(Text("Line"), "700\n300\n" + word);
  auto* line = rt.Find("Line")->GetComponent<powderline::HudScoreLines>();
  EXPECT_FALSE(line->targetSoundPlayed());
  gc->missionPickups = 5;
  rt.Frames(1);
  EXPECT_EQ(Line(2), "<color=#FFD75E>CARVE</color>");
  EXPECT_TRUE(line->targetSoundPlayed());
  // Counted after the frame that completed the word, so the later comparison shows that the sound
  // is not started again while the word stays complete.
  const int sounds = CountObjects("One shot audio");
  rt.Frames(2);
  EXPECT_EQ(CountObjects("One shot audio"), sounds);
}

// One mission goal with the progress towards it, and what the third line should say. translated
// tells whether third is a string id to look up or the final text.
struct TargetCase {
  const char* name;
  int targetScore, targetPickups, score, pickups;
  const char* third;  // a string id, or the text itself
  bool translated;
};

class TargetLine : public RideDisplayTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(TargetLine, ThirdLine) {
  const TargetCase& c = GetParam();
  Build();
  rt.Frames(1);
  gc->targetScore = c.targetScore;
  gc->targetPickups = c.targetPickups;
  gc->missionScore = c.score;
  gc->missionPickups = c.pickups;
  rt.Frames(1);
  // The display writes in capitals, so the expected text is raised too; numbers such as "3/10" are
  // not affected.
  EXPECT_EQ(Line(2), TextFormat::ToUpper(c.translated ? TextFormat::Translate(c.third) : std::string(c.third)));
  // The pickup count shows only where the mission counts pickups.
  auto* pickups = rt.Find("PickupGUI")->GetComponent<pl::Text>();
  EXPECT_EQ(pickups->enabled(), c.targetPickups > 0);
  // The pickup label writes "3 of 10" where the combined line writes "3/10".
  if (c.targetPickups > 0) { EXPECT_EQ(pickups->text(), std::to_string(c.pickups) + " of " + std::to_string(c.targetPickups)); }
}

// 499 of 500 still shows the target while 500 passes, so a goal counts as reached on equality.
INSTANTIATE_TEST_SUITE_P(Targets, TargetLine,
                         ::testing::Values(TargetCase{"FreeRide", 0, 0, 50, 0, "free", true},
                                           TargetCase{"ScoreToGo", 500, 0, 499, 0, "500", false},
                                           TargetCase{"ScoreReached", 500, 0, 500, 0, "pass", true},
                                           TargetCase{"PickupsToGo", 0, 10, 0, 3, "3/10", false},
                                           TargetCase{"PickupsReached", 0, 10, 0, 10, "pass", true}),
                         [](const auto& info) { return std::string(info.param.name); });

#ifdef RIDE_TESTS_HAVE_RIDER
class RiderDisplayTest : public RideDisplayTest {
 protected:
  powderline::Boarder* Rider() { return pl::FindObjectOfType<powderline::Boarder>(); }
};

TEST_F(RiderDisplayTest, MessageClearsAfterThreeStillSeconds) {
  Build();
  pl::Time::setTimeScale(1);
  Rider()->jumpMessage = "Back flip";
  rt.Frames(1);
  EXPECT_EQ(Text("BoxText"), "BACK FLIP");
  EXPECT_TRUE(rt.Find("Box")->GetComponent<pl::Image>()->enabled());
  // The message has to stand still for more than 180 frames; six more take it past the limit.
  rt.Frames(60 * 3);
  EXPECT_EQ(Rider()->jumpMessage, "Back flip");  // 3 s is not more than 3 s
  rt.Frames(6);
  EXPECT_EQ(Rider()->jumpMessage, "");
  EXPECT_EQ(Text("BoxText"), "");
  // The text empties first and the box is hidden a frame later, hence the extra frame.
  rt.Frames(1);
  EXPECT_FALSE(rt.Find("Box")->GetComponent<pl::Image>()->enabled());
  // Five messages of one second each last longer than the three-second limit, so they survive only
  // if each change restarts the wait.
  for (int s = 0; s < 5; ++s) {  // a message that changes every second stays
    Rider()->jumpMessage = "Spin " + std::to_string(s);
    rt.Frames(60);
  }
  EXPECT_EQ(Rider()->jumpMessage, "Spin 4");
}

TEST_F(RiderDisplayTest, HintShowsOverTheTrickMessage) {
  Build();
  Rider()->jumpMessage = "Jump";
  gc->hintMessage = "Hint";
  // The counter is above 0 so that the hint is still running when the box picks its text.
  gc->hintCounter = 100;
  rt.Frames(1);
  EXPECT_EQ(Text("BoxText"), "HINT");
}

TEST_F(RiderDisplayTest, BadgePopsOncePerMultiplier) {
  Build();
  pl::Time::setTimeScale(1);
  powderline::Boarder* r = Rider();
  r->jumpMessage = "Indy";
  r->myAction = "grab";
  r->myAirCount = 60;
  r->jumpScore = 100;
  auto* badge = rt.Find("Badge")->GetComponent<powderline::JumpBonus>();
  pl::Image* img = rt.Find("Badge")->GetComponent<pl::Image>();
  const int sounds = CountObjects("One shot pitch audio");
  const int mults[] = {1, 2, 2, 3, 4};
  const char* sprites[] = {"", "x2", "x2", "x3", "x3"};  // the last picture serves beyond the list
  // The multipliers 2, 3 and 4 each bring a new badge and the repeated 2 does not, which makes
  // three sounds. Entry 0 of the sprites is x2, so 4 would be past the end and keeps x3.
  for (int i = 0; i < 5; ++i) {
    r->myGrabMult = mults[i];
    rt.Frames(1);
    EXPECT_EQ(img->enabled(), mults[i] >= 2) << i;
    if (mults[i] >= 2) { EXPECT_EQ(img->sprite(), sprites[i]) << i; }
  }
  EXPECT_EQ(badge->shownMultiplier(), 4);
  EXPECT_EQ(CountObjects("One shot pitch audio") - sounds, 3);
  // A wipeout hides the badge although the multiplier is still 4.
  r->myAction = "wipeout";
  rt.Frames(1);
  EXPECT_FALSE(img->enabled());
}

TEST_F(RiderDisplayTest, GrabIconFadesWithAirTime) {
  Build();
  pl::Time::setTimeScale(1);
  pl::Image* img = rt.Find("GrabIcon")->GetComponent<pl::Image>();
  // Half a second at 2 per second is more than the 0.2 s needed to fall from 0.5 to 0.1, so the
  // icon has settled at its faint level.
  rt.Frames(30);
  EXPECT_FLOAT_EQ(img->color.a, 0.1f);
  EXPECT_EQ(img->sprite(), "ground");
  Rider()->myAction = "inair";
  Rider()->myAirCount = 41;
  rt.Frames(12);  // 0.2 s at 2 per second: from 0.1 to the scene's 0.5
  EXPECT_NEAR(img->color.a, 0.5f, 0.01f);
  EXPECT_EQ(img->sprite(), "air");
  // The grab number is the index into the sprites, so 1 shows g1 in place of the plain air
  // picture.
  Rider()->myGrabID = 1;
  rt.Frames(1);
  EXPECT_EQ(img->sprite(), "g1");
  Rider()->myAction = "land";
  rt.Frames(30);
  EXPECT_FLOAT_EQ(img->color.a, 0.1f);
}
#endif

}  // namespace
