// Steering, ground reach, jumping, rolling off, wipeout sliding, the course
// loop and the fall reset, headless through the runtime and Bullet.
#include <cmath>

#include "RiderFixture.h"
#include "platform/render/Camera.h"
#include "rider/Skidmarks.h"

namespace ridertest {

// Checks how the rider moves over the ground and through the air: steering, surface detection,
// take-off, wipeout and the two kinds of teleport. Steering and surface cases set the rider's
// state and call one method directly, so the velocity and position they set are exactly what the
// method sees. The other tests run frames through the runtime and watch the action, the counters
// and the speed change, since there the number of steps is the thing under test.
class BoarderMotionTest : public RiderFixture {};

TEST_F(BoarderMotionTest, SteeringScaleAndDeadZone) {
  Load(FloatingScene());
  body().setUseGravity(false);
  struct Case {
    const char* action;
    float speed, stick, turnInput;
    const char* turn;
  } cases[] = {
      {"stand", 10, 1, 1, "left"},   {"stand", 10, -1, -1, "right"}, {"stand", 10, 120, 1, "left"},
      {"stand", 10, 0.1f, 0.1f, ""}, {"inair", 10, 1, 0.5f, "left"},  {"grab", 10, -1, -0.5f, "right"},
      {"stand", 3, 1, 0.2f, "left"}, {"inair", 3, 1, 0.1f, ""},       {"wipeout", 10, 1, 0, ""},
  };
  for (const Case& c : cases) {
    rider->myAction = c.action;
    body().setVelocity({0, 0, c.speed});
    InputState::leftJoyX = c.stick;
    BoarderTestAccess::TurnAndForces(*rider);
    EXPECT_FLOAT_EQ(rider->myTurnInput, c.turnInput) << c.action << " " << c.speed << " " << c.stick;
    EXPECT_EQ(rider->myTurn, c.turn) << c.action << " " << c.speed << " " << c.stick;
  }
}

// A rider's scene data tunes the ride's feel; what it leaves out keeps the
// game's values.
TEST_F(BoarderMotionTest, SceneDataTunesTheRide) {
  Load(R"({"objects": [{"name": "Player1", "components": [
    {"type": "Boarder", "tuning": {"jumpKick": 100, "wipeoutSteps": 12, "spinRate": 360}}]}]})");
  EXPECT_EQ(rider->tuning.jumpKick, 100);
  EXPECT_EQ(rider->tuning.wipeoutSteps, 12);
  EXPECT_EQ(rider->tuning.spinRate, 360);
  EXPECT_EQ(rider->tuning.judgedAirSteps, powderline::RideTuning{}.judgedAirSteps);
}

TEST_F(BoarderMotionTest, GroundReachByNameAndDistance) {
  // Boxes 10 apart along x; the rider is put over each in turn.
  Load(FloatingScene(R"(
    {"name": "Track", "position": [0, 0, 0], "components": [{"type": "BoxCollider", "size": [4, 0.2, 4]}]},
    {"name": "RailGrind", "position": [10, 0, 0], "components": [{"type": "BoxCollider", "size": [4, 0.2, 4]}]},
    {"name": "Pickup", "position": [20, 0, 0], "components": [{"type": "BoxCollider", "isTrigger": true, "size": [4, 0.2, 4]}]},
    {"name": "MoveTrigger", "position": [30, 0, 0], "components": [{"type": "BoxCollider", "isTrigger": true, "size": [4, 0.2, 4]}]},
    {"name": "TopEndTree", "position": [40, 0, 0], "components": [{"type": "BoxCollider", "isTrigger": true, "size": [4, 0.2, 4]}]})"));
  control->status = 0;
  // The gap is the height above the box top. An ordinary surface is found at 0.85 but not at 0.87,
  // a rail still at 1.5 but not at 2.0. Pickups and the loop trigger leave the surface as it was:
  // over a pickup "Track" stays "Track" and an empty surface stays empty.
  struct Case {
    float x, gap;
    const char* before;
    const char* after;
  } cases[] = {
      {0, 0.85f, "", "Track"},  {0, 0.87f, "Track", ""},  {10, 1.5f, "", "Grind"}, {10, 2.0f, "Grind", ""},
      {20, 0.5f, "Track", "Track"}, {20, 0.5f, "", ""},   {30, 0.5f, "Track", "Track"}, {40, 3.0f, "", ""},
  };
  for (const Case& c : cases) {
    rider->myAction = "stand";
    rider->mySurface = c.before;
    // Clears any tilt, so that the gap alone decides the result.
    body().setRotation(pl::Quaternion::identity());
    // Each box is 0.2 thick and centred on y = 0, so its top is at 0.1.
    body().setPosition({c.x, 0.1f + c.gap, 0});
    rider->CheckGround();
    EXPECT_EQ(rider->mySurface, c.after) << "x " << c.x << " gap " << c.gap;
  }
}

// The jump charge is 16 sixtieths of a second of the button held, counted
// on the physics step: 13 steps (15.6) are not enough, 14 (16.8) are.
TEST_F(BoarderMotionTest, JumpNeedsSixteenSixtiethsHeld) {
  for (int held : {13, 14}) {
    SCOPED_TRACE(held);
    SetUp();
    Load();
    Frames(60);
    ASSERT_EQ(rider->mySurface, "Track");
    Hold(pl::Key::Space);
    Steps(held);
    EXPECT_EQ(rider->myAction, "squat");
    Hold(pl::Key::Space, false);
    Steps(1);
    if (held == 14) {
      EXPECT_EQ(rider->myAction, "inair");
      EXPECT_EQ(rider->myAirCount, 21) << "20 at the jump, then the step's own count";
      EXPECT_EQ(rider->mySurface, "");
      Steps(10);
      EXPECT_EQ(rider->mySurface, "") << "the kick lifts the board out of reach";
    } else {
      EXPECT_EQ(rider->myAction, "stand");
    }
    TearDown();
  }
}

TEST_F(BoarderMotionTest, RollsOffAfterElevenStepsAndHopsLandStanding) {
  Load(FloatingScene());
  ASSERT_EQ(rider->myAction, "stand");
  int lastCount = rider->myAirCount;
  while (rider->myAction == "stand") {
    lastCount = rider->myAirCount;
    Frames(1);
  }
  // The state pass of the step that finds 11 steps off the snow, then that
  // step's own count.
  EXPECT_EQ(lastCount, 11);
  EXPECT_EQ(rider->myAirCount, 12);
  EXPECT_EQ(rider->myAction, "inair");
  // A touchdown within 40 steps is a hop: standing, no message, nothing scored.
  rider->jumpMessage = "x";
  rider->mySurface = "Track";
  BoarderTestAccess::ActionStateUpdate(*rider);
  EXPECT_EQ(rider->myAction, "stand");
  EXPECT_EQ(rider->jumpMessage, "");
  EXPECT_EQ(rider->myAirCount, 0);
}

TEST_F(BoarderMotionTest, WipeoutSlidesAtTenForThirtyOneSteps) {
  Load();
  Frames(30);
  rider->Wipeout();
  EXPECT_EQ(rider->myWipeCount, 30);
  EXPECT_EQ(rider->jumpScore, 0);
  int frames = 0;
  while (rider->myAction == "wipeout" && frames < 100) {
    Frames(1);
    ++frames;
    if (rider->myAction == "wipeout" && rider->myWipeCount < 30) {
      EXPECT_NEAR(Speed(), 10.0f, 0.5f) << "frame " << frames;
    }
  }
  EXPECT_EQ(rider->myAction, "stand");
  EXPECT_EQ(rider->myWipeCount, -2) << "back to standing at the state pass after step 31, then that step's count";
}

TEST_F(BoarderMotionTest, CourseLoopShiftsRiderAndCameraKeepingSpeed) {
  Load();
  pl::GameObject* trigger = rt.Find("MoveTrigger");
  ASSERT_NE(trigger, nullptr);
  pl::Vector3 offset = rider->environmentOffset();
  // The loop below recognises the jump by a drop of more than 50 in z, so the offset has to be
  // clearly larger than that.
  ASSERT_GT(offset.z, 100.0f);
  // Just before the trigger, riding down the slope.
  pl::Vector3 down = pl::Quaternion::Euler(14, 0, 0) * pl::Vector3::forward();
  // Starts 15 units up the slope from the trigger's centre and 4 lower. Going back along down
  // raises y by about 3.6 and lowers z by about 14.6.
  pl::Vector3 start = trigger->transform().position() - down * 15.0f - pl::Vector3{0, 4.0f, 0};
  Place(start);
  body().setVelocity(down * 30.0f);
  Frames(2);
  pl::Vector3 before = rider->transform().position();
  auto* cam = pl::FindObjectOfType<pl::Camera>();
  for (int i = 0; i < 120 && rider->transform().position().z > start.z - 50; ++i) {
    before = rider->transform().position();
    float speedBefore = Speed();
    pl::Vector3 camBefore = cam->transform().position();
    Frames(1);
    pl::Vector3 now = rider->transform().position();
    // The rider travels towards +z, so such a drop within one frame can only be the course loop.
    // The tolerance of 2 on the shift covers the ordinary travel during that frame.
    if (now.z < before.z - 50) {
      EXPECT_NEAR((before - now).z, offset.z, 2.0f);
      EXPECT_NEAR((camBefore - cam->transform().position()).z, offset.z, 2.0f);
      EXPECT_NEAR(Speed(), speedBefore, 1.0f);
      // The trail does not join across the jump: the new section starts a strip.
      auto* trail = pl::FindObjectOfType<Skidmarks>();
      ASSERT_NE(trail, nullptr);
      // The trail index keeps counting up while the marks sit in a ring, so the slot is the index
      // modulo maxMarks.
      EXPECT_EQ(trail->skidmarks[static_cast<size_t>(rider->trailIndex() % trail->maxMarks)].lastIndex, -1);
      return;
    }
  }
  FAIL() << "the rider never passed the course loop";
}

// A fall reset: back to the creation point, the jump under way ends unpaid
// with the multiplier back to the start, and the camera stands behind the
// rider rather than on it.
TEST_F(BoarderMotionTest, FallResetReturnsToTheCreationPosition) {
  Load();
  pl::Vector3 origin = rider->origPosition();
  Frames(30);
  rider->myAction = "inair";
  rider->myAirCount = 300;
  rider->jumpScore = 9764;
  rider->myGrabMult = 4;
  int scoreBefore = control->missionScore;
  Place({0, rt.Find("RampB")->transform().position().y - 1, 300});
  Steps(1);
  EXPECT_LT(pl::Vector3::Distance(rider->transform().position(), origin), 0.5f);
  EXPECT_LT(Speed(), 1.0f);
  EXPECT_EQ(rider->myAction, "stand");
  EXPECT_EQ(rider->jumpScore, 0);
  EXPECT_EQ(rider->myGrabMult, 1);
  EXPECT_EQ(rider->jumpMessage, "");
  EXPECT_EQ(control->missionScore, scoreBefore) << "nothing paid for the fall";
  auto* cam = pl::FindObjectOfType<pl::Camera>();
  pl::Vector3 toCam = cam->transform().position() - rider->transform().position();
  EXPECT_GT(toCam.magnitude(), 2.0f) << "not on the rider";
  EXPECT_LT(pl::Vector3::Dot(toCam, rider->transform().forward()), 0.0f) << "behind it";
  rider->Wipeout();
  Frames(1);
  std::string report = rt.runtime.BuildReport();
  EXPECT_NE(report.find("\"fallResets\": 1"), std::string::npos) << report;
  EXPECT_NE(report.find("\"wipeouts\": 1"), std::string::npos) << report;
  EXPECT_NE(report.find("\"courseLoops\": 0"), std::string::npos) << report;
}

}  // namespace ridertest
