// Landing judgement, multipliers from grabs, spins and flips, air-time
// points and the steer-only bonus steps.
#include <cmath>
#include <tuple>

#include "RiderFixture.h"
#include "localisation/Translator.h"

namespace ridertest {

class BoarderTricksTest : public RiderFixture {
 protected:
  // In the air past step 40, touching down on the track this frame.
  void Touchdown(float yaw, float flip, bool grabHeld, int airCount = 41) {
    rider->myAction = "inair";
    rider->myAirCount = airCount;
    rider->mySurface = "Track";
    rider->playerModel->transform().setLocalRotation(pl::Quaternion::Euler(0, yaw, 0));
    BoarderTestAccess::flipAngle(*rider) = flip;
    rider->jumpScore = 10;
    InputState::rightPadUp = grabHeld;
    BoarderTestAccess::ActionStateUpdate(*rider);
  }
};

TEST_F(BoarderTricksTest, LandingJudgement) {
  Load();
  struct Case {
    float yaw, flip;
    bool grab;
    const char* action;
    const char* message;  // translation id
  } cases[] = {
      {44, 0, false, "land", "score_landed"},        {46, 0, false, "wipeout", "straighten_up"},
      {180, 0, false, "land", "score_landed"},       {314, 0, false, "wipeout", "straighten_up"},
      {0, 259, false, "wipeout", "dont_land_on_head"}, {0, 260, false, "land", "score_landed"},
      {0, 45, false, "land", "score_landed"},        {0, -90, false, "land", "score_landed"},
      {0, -315, false, "land", "score_landed"},      {0, -100, false, "wipeout", "dont_land_on_head"},
      {0, 619, false, "wipeout", "dont_land_on_head"}, {0, 0, true, "wipeout", "release_grab"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "yaw " << c.yaw << " flip " << c.flip << " grab " << c.grab);
    rider->myAction = "stand";  // a wipeout in progress would absorb the next one
    Touchdown(c.yaw, c.flip, c.grab);
    EXPECT_EQ(rider->myAction, c.action);
    std::string expected = powderline::Translator::Translate(c.message);
    if (std::string(c.action) == "land") {
      size_t at = expected.find("{0}");
      if (at != std::string::npos) expected.replace(at, 3, "10");
      EXPECT_EQ(rider->jumpScore, 0) << "cleared by resetGrab after scoring";
    }
    EXPECT_EQ(rider->jumpMessage, expected);
    EXPECT_EQ(rider->myAirCount, 0);
  }
}

// Touchdown after 40 steps off the snow is a hop, after 41 a jump to judge.
TEST_F(BoarderTricksTest, LandingIsJudgedFromAirCount41) {
  Load();
  for (auto [airCount, action, scored] : {std::tuple{40, "stand", 0}, std::tuple{41, "land", 10}}) {
    SCOPED_TRACE(airCount);
    rider->myAction = "stand";
    int before = control->missionScore;
    Touchdown(0, 0, false, airCount);
    EXPECT_EQ(rider->myAction, action);
    EXPECT_EQ(control->missionScore - before, scored);
    EXPECT_EQ(rider->myAirCount, 0);
  }
}

// "Let go of the grab!" only for a grab really held: a button whose slot
// has no grab in it (a free ride without grabs) lands clean.
TEST_F(BoarderTricksTest, AnEmptyGrabSlotIsNoGrabAtLanding) {
  Load();
  control->activeGrabs = {"", "", "", ""};
  Touchdown(0, 0, true);
  EXPECT_EQ(rider->myAction, "land");
  EXPECT_EQ(rider->jumpMessage.find(powderline::Translator::Translate("release_grab")), std::string::npos);
  // In the air with that button the jump is an ordinary one, not a grab.
  rider->myAction = "inair";
  rider->mySurface = "";
  rider->myAirCount = 50;
  BoarderTestAccess::ActionStateUpdate(*rider);
  EXPECT_EQ(rider->myAction, "inair");
}

// The landing names the jump's tricks and multiplier above its points, and
// the wipeout's message goes once the rider is up again.
TEST_F(BoarderTricksTest, LandingNamesTheTricksAndAWipeoutsMessageClears) {
  Load();
  rider->resetGrab();
  rider->myAction = "grab";
  rider->myGrabID = 1;  // melon
  rider->checkGrab();
  BoarderTestAccess::grabCount(*rider) = 31;
  rider->checkGrab();
  ASSERT_EQ(rider->myGrabMult, 2);
  Touchdown(0, 0, false);
  ASSERT_EQ(rider->myAction, "land");
  std::string points = powderline::Translator::Translate("score_landed");
  if (size_t at = points.find("{0}"); at != std::string::npos) points.replace(at, 3, "20");
  EXPECT_EQ(rider->jumpMessage, powderline::Translator::Translate("melon") + " x2\n" + points);
  EXPECT_TRUE(rider->tricks().empty()) << "the next jump starts afresh";

  rider->myAction = "stand";
  Touchdown(0, 0, true);  // a grab held at touchdown
  ASSERT_EQ(rider->myAction, "wipeout");
  EXPECT_EQ(rider->jumpMessage, powderline::Translator::Translate("release_grab"));
  InputState::rightPadUp = false;
  Steps(40);
  EXPECT_EQ(rider->myAction, "stand");
  EXPECT_EQ(rider->jumpMessage, "");
}

TEST_F(BoarderTricksTest, MultiplierFromGrabs) {
  Load();
  control->bonusGrab = "indy";  // activeGrabs: 0 indy, 1 melon, 2 mute, 3 tail_grab
  // One change of the held grab and the multiplier it must lead to. The bonus grab counts at once
  // when the multiplier is 1, then once more when held. After a spin it waits, and the hold takes
  // 2 to 4. In the last script, going back to a grab that has already counted adds nothing, even
  // at a hold of 60.
  struct Step {
    int grab;         // button held
    int holdBefore;   // myGrabCount set before the check (-1: leave it)
    int startMult;    // myGrabMult before the step (0: leave it)
    int mult;         // after checkGrab
  };
  struct Script {
    const char* name;
    std::vector<Step> steps;
  } scripts[] = {
      {"bonus grab first", {{0, -1, 1, 2}, {0, 31, 0, 3}}},
      {"bonus grab after a spin", {{0, 0, 2, 2}, {0, 31, 0, 4}}},
      {"switching grabs counts each once", {{1, -1, 1, 1}, {1, 31, 0, 2}, {2, -1, 0, 2}, {2, 31, 0, 3},
                                            {1, 60, 0, 3}, {2, 60, 0, 3}}},
  };
  for (const Script& s : scripts) {
    SCOPED_TRACE(s.name);
    rider->resetGrab();
    for (const Step& st : s.steps) {
      rider->myGrabID = st.grab;
      if (st.startMult) rider->myGrabMult = st.startMult;
      rider->checkGrab();  // a new name restarts the hold count
      if (st.holdBefore >= 0) {
        // Has to follow the first checkGrab, which would otherwise restart the count for a new
        // grab and wipe out the value set here.
        BoarderTestAccess::grabCount(*rider) = st.holdBefore;
        rider->checkGrab();
      }
      EXPECT_EQ(rider->myGrabMult, st.mult) << "grab " << st.grab;
    }
  }
}

TEST_F(BoarderTricksTest, SpinsAndFlipsAddToTheMultiplier) {
  struct Case {
    std::vector<pl::Key> keys;
    int frames;
    const char* trick;
    int mult;
    float signOfSpin, signOfFlip;
  } cases[] = {
      {{pl::Key::RightShift}, 81, "Rotate", 2, 1, 0},   // 81 x 4.5 degrees: past one turn
      {{pl::Key::RightShift}, 79, "", 1, 1, 0},
      {{pl::Key::Up}, 81, "Flip", 2, 0, 1},
      {{pl::Key::Down}, 161, "FlipFlip", 3, 0, -1},
      {{pl::Key::LeftShift, pl::Key::Up}, 40, "", 1, -1, 0},  // L1 beats stick up
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.trick);
    SetUp();
    // The keys pressed for one case are never released by the test, so they are cleared before the
    // next scene loads.
    dev->ClearAll();
    Load(FloatingScene());
    // Without gravity the rider cannot touch down and end the jump while the angle builds up.
    body().setUseGravity(false);
    Frames(61);  // past the reset of the trick state 1 s after the first frame
    rider->myAction = "inair";
    for (pl::Key k : c.keys) Hold(k);
    // At 4.5 degrees a frame, 79 frames give 355.5, just short of a trick, and 161 give 724.5,
    // enough for two flips.
    Frames(c.frames);
    EXPECT_EQ(BoarderTestAccess::grabList(*rider), c.trick);
    EXPECT_EQ(rider->myGrabMult, c.mult);
    float spin = rider->spinDegrees(), flip = rider->flipDegrees();
    // Only the sign is compared, which shows the direction turned and, for the last case, that the
    // flip key had no effect beside the spin key.
    EXPECT_EQ(spin > 0 ? 1.0f : spin < 0 ? -1.0f : 0.0f, c.signOfSpin);
    EXPECT_EQ(flip > 0 ? 1.0f : flip < 0 ? -1.0f : 0.0f, c.signOfFlip);
    TearDown();
  }
}

TEST_F(BoarderTricksTest, AirTimePoints) {
  Load(FloatingScene());
  struct Case {
    const char* action;
    // Points for each step past 40 are 1 in the air, 3 with a spin, 4 with a flip, 5 in a grab or
    // grind and 7 in steer-only mode. So steps 41 to 79 give 39 x 7 = 273.
    bool steerOnly;
    int spin, flip, fromStep, toStep;
    int score, multAdded;
  } cases[] = {
      {"inair", false, 0, 0, 30, 45, 5, 0},    // 41..45, one a step; 40 clears
      {"inair", false, 1, 0, 41, 50, 30, 0},   // +2 spinning
      {"inair", false, 0, 1, 41, 50, 40, 0},   // +3 flipping
      {"grab", false, 0, 0, 41, 50, 50, 0},
      {"inair", true, 0, 0, 41, 79, 273, 0},
      {"inair", true, 0, 0, 41, 80, 280, 1},   // steer-only: + 1 at step 80
      {"inair", true, 0, 0, 41, 130, 630, 2},  // and at 130
      {"grind", false, 0, 0, 41, 60, 100, 1},  // 20 grind steps
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.action << " to " << c.toStep);
    control->steerOnly = c.steerOnly;
    rider->resetGrab();
    // A marker that shows whether the score was cleared: step 40 wipes it, while a case starting
    // at 41 keeps it and ends 99 higher.
    rider->jumpScore = 99;
    rider->myAction = c.action;
    BoarderTestAccess::spin(*rider) = c.spin;
    BoarderTestAccess::flip(*rider) = c.flip;
    for (int step = c.fromStep; step <= c.toStep; ++step) {
      // The scoring reads the air count but is called here without the step that advances it, so
      // the loop sets it.
      rider->myAirCount = step;
      BoarderTestAccess::AirTimeScoring(*rider);
    }
    EXPECT_EQ(rider->jumpScore, c.fromStep <= 40 ? c.score : c.score + 99);
    EXPECT_EQ(rider->myGrabMult, 1 + c.multAdded);
  }
}

}  // namespace ridertest
