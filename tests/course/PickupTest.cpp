// Pickups and hint crates through the real runtime: collection by distance
// and by trigger, hiding and re-arming, letters, hints, crates and the
// collection effect.
#include "course/Pickup.h"

#include "course/CourseFixture.h"
#include "course/HintCrate.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/TextMesh.h"

namespace coursetest {
namespace {

using powderline::HintCrate;
using powderline::Pickup;

// Builds small scenes from JSON text, moves the player to chosen spots and steps whole frames,
// then reads the pickup's status and the mission totals. Status 1 means waiting to be taken and 2
// means taken. A test sets the positions first and runs frames afterwards, since a take, a re-arm
// or a removal shows only once frames have run. The frame counts are exact, at 60 frames a second,
// so a change to a countdown or to the order of work within a frame shows up here.
std::string PickupObject(const std::string& fields, pl::Vector3 at = {0, 0, 20}, const std::string& extra = "") {
  // Both text arguments must bring their own leading comma. The fields land inside the Pickup
  // component, so one naming pickupDist becomes its next member, while extra lands after the
  // closing brace as a further component.
  return R"({"name": "Pickup", "position": [)" + std::to_string(at.x) + "," + std::to_string(at.y) + "," +
         std::to_string(at.z) + R"(], "components": [{"type": "Pickup")" + fields + "}" + extra + "]}";
}

class PickupTest : public CourseFixture {
 protected:
  Pickup* LoadPickup(const std::string& fields, pl::Vector3 at = {0, 0, 20}, const std::string& extra = "") {
    Load(PickupObject(fields, at, extra));
    return pl::FindObjectOfType<Pickup>();
  }
};

struct DistanceCase {
  const char* name;
  float pickupDist;
  float riderDistance;
  bool collected;
};

class PickupDistanceTest : public PickupTest, public ::testing::WithParamInterface<DistanceCase> {};

TEST_P(PickupDistanceTest, CollectsOnlyStrictlyWithinPickupDist) {
  const DistanceCase& c = GetParam();
  Pickup* p = LoadPickup(R"(, "pickupDist": )" + std::to_string(c.pickupDist));
  // The pickup stands at z 20, so 4.9 away puts the rider at 15.1 and 5 away at 15. The comparison
  // is strict: exactly 5 is not taken, and a pickupDist of 0 is not taken even at the same spot.
  MovePlayer({0, 0, 20 - c.riderDistance});
  Frames(1);
  EXPECT_EQ(p->pickupStatus(), c.collected ? 2 : 1);
  EXPECT_EQ(control->missionScore, c.collected ? 1000 : 0);
  EXPECT_EQ(control->missionPickups, c.collected ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Distances, PickupDistanceTest,
                         ::testing::Values(DistanceCase{"Inside", 5, 4.9f, true}, DistanceCase{"Exactly", 5, 5, false},
                                           DistanceCase{"TriggerOnlyEvenWhenTouching", 0, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PickupTest, TriggerOnlyPickupIsTakenByABodyEnteringItsTrigger) {
  Pickup* p = LoadPickup(R"(, "pickupDist": 0)", {0, 0, 20},
                         R"(, {"type": "SphereCollider", "isTrigger": true, "radius": 1})");
  pl::GameObject* ball = rt.runtime.world().CreateObject("Ball");
  ball->transform().setPosition({0, 0, 14});
  auto* body = ball->AddComponent<pl::Rigidbody>();
  ball->AddComponent<pl::SphereCollider>()->setRadius(0.3f);
  body->setUseGravity(false);
  body->setVelocity({0, 0, 10});
  // The ball covers 10 units a second. After 20 frames it is near z 17.3, short of the trigger's
  // edge at 19; its own radius makes them touch at about 18.7, which it passes within the next 30
  // frames.
  Frames(20);
  EXPECT_EQ(p->pickupStatus(), 1) << "still short of the trigger";
  Frames(30);
  EXPECT_EQ(p->pickupStatus(), 2);
  EXPECT_EQ(control->missionPickups, 1);
}

TEST_F(PickupTest, HidesAndReArmsOnlyOnceTheRiderIs30AwayInHeight) {
  Pickup* p = LoadPickup("", {0, 5, 20});
  MovePlayer({0, 5, 18});
  Frames(1);
  ASSERT_EQ(p->pickupStatus(), 2);
  EXPECT_FLOAT_EQ(p->transform().position().y, 5 - 2000);
  MovePlayer({0, 5 - 29.5f, 200});  // far away, but not 30 below
  // The height is looked at only when the countdown runs out. At 29.5 below the rider is still too
  // near, so the pickup stays hidden and a new count of 50 begins, however far away he is along
  // the course.
  Frames(50);
  EXPECT_EQ(p->pickupStatus(), 2) << "looked at 50 frames after the take and stayed hidden";
  EXPECT_EQ(p->countdown(), 50) << "and looks again 50 frames later";
  MovePlayer({0, 5 - 31, 200});
  // Moving the rider to 31 below changes nothing by itself. The pickup waits out the 49 frames and
  // returns on the 50th.
  Frames(49);
  EXPECT_EQ(p->pickupStatus(), 2);
  Frames(1);
  EXPECT_EQ(p->pickupStatus(), 1);
  EXPECT_FLOAT_EQ(p->transform().position().y, 5);
}

TEST_F(PickupTest, RotateToGroundFallsOverUntilPast90AndStandsUpWhenReArmed) {
  // With the spin set to zero, the angle measured below comes from the fall alone.
  Pickup* p = LoadPickup(R"(, "hide": false, "rotateToGround": true, "spinVector": [0, 0, 0])");
  MovePlayer({0, 0, 19});
  Frames(1);
  MovePlayer({0, 100, 300});
  Frames(10);  // 300 degrees a second: 50 degrees so far
  float early = pl::Quaternion::Angle(p->transform().rotation(), pl::Quaternion::identity());
  EXPECT_NEAR(early, 50, 1.0f);
  // By now 30 frames at 5 degrees each would make 150 if nothing stopped the fall. It ends on the
  // first step past 90, so the upper bound of 96 leaves room for just one step.
  Frames(20);
  float fallen = pl::Quaternion::Angle(p->transform().rotation(), pl::Quaternion::identity());
  EXPECT_GT(fallen, 90);
  EXPECT_LT(fallen, 96) << "it stops once past 90";
  // That makes 10 + 20 + 19 = 49 frames since the take. The 50th re-arms the pickup, as the rider
  // is 100 above it, and must also undo the fall.
  Frames(19);
  EXPECT_EQ(p->pickupStatus(), 2) << "stays fallen while collected";
  Frames(1);
  EXPECT_EQ(p->pickupStatus(), 1);
  EXPECT_NEAR(pl::Quaternion::Angle(p->transform().rotation(), pl::Quaternion::identity()), 0, 0.01f);
}

TEST_F(PickupTest, LettersShowTheNextLetterAndVanishOnceTheWordIsDone) {
  control->missionWord = "SHRED";
  // Two letters are already taken, so both pickups must show the one at index 2 of SHRED, which is
  // R.
  control->missionPickups = 2;
  Load(R"({"name": "Pickup", "position": [0, 0, 50], "components": [{"type": "Pickup"}],
           "children": [{"name": "Label", "components": [{"type": "TextMesh", "text": "?"}]}]},
          {"name": "Pickup", "position": [5, 0, 80], "components": [{"type": "Pickup"}],
           "children": [{"name": "Label", "components": [{"type": "TextMesh", "text": "?"}]}]})");
  auto pickups = pl::FindObjectsOfType<Pickup>();
  ASSERT_EQ(pickups.size(), 2u);
  // The rider is kept far from both pickups, as a take would raise the count and change the letter
  // expected.
  MovePlayer({0, 500, 500});
  Frames(10);
  for (Pickup* p : pickups) {
    EXPECT_TRUE(p->isLetter());
    EXPECT_EQ(p->gameObject().GetComponentInChildren<pl::TextMesh>()->text(), "R");
  }
  control->missionPickups = 5;
  Frames(10);
  EXPECT_TRUE(pl::FindObjectsOfType<Pickup>().empty());
}

TEST_F(PickupTest, HintPickupOpensTheHintOnceAndIsGoneWhenItWouldReArm) {
  Pickup* p = LoadPickup(R"(, "showHint": true, "missionPickup": false)");
  MovePlayer({0, 0, 19});
  Frames(1);
  EXPECT_GT(control->hintCounter, 0);
  EXPECT_EQ(control->missionPickups, 0);
  // The reference turns false when its object is destroyed, so the end of the test can ask about
  // the pickup without touching the raw pointer.
  pl::Ref<Pickup> ref(p);
  MovePlayer({0, 100, 300});
  Frames(50);
  EXPECT_FALSE(ref) << "destroyed instead of re-armed";
}

TEST_F(PickupTest, CollectionEffectAppearsTwoAboveAndIsGoneAfterHalfASecond) {
  LoadPickup(R"(, "explosion": "PickupExplosion")", {3, 1, 20});
  MovePlayer({3, 1, 19});
  Frames(1);
  pl::GameObject* effect = rt.Find("PickupExplosion");
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->transform().position(), (pl::Vector3{3, 3, 20}));
  pl::Ref<pl::GameObject> ref(effect);
  // 28 frames are about 0.47 seconds, just under the half second; three more bring it to about
  // 0.52, just over.
  Frames(28);
  EXPECT_TRUE(ref);
  Frames(3);
  EXPECT_FALSE(ref);
}

TEST_F(PickupTest, CrateReArms200FramesAfterATakeAndIsTakenAgainByAStayingRider) {
  Load(R"({"name": "Crate", "position": [0, 0, 20], "components": [{"type": "HintCrate"}]})");
  auto* crate = pl::FindObjectOfType<HintCrate>();
  MovePlayer({0, 0, 17});
  Frames(1);
  EXPECT_EQ(crate->crateReady(), 0);
  EXPECT_FLOAT_EQ(crate->transform().position().y, -2000);
  MovePlayer({0, -2000, 17});  // follows it down: a hidden crate is still not taken
  Frames(199);
  EXPECT_EQ(control->missionPickups, 1);
  // The rider must be back before the 200th frame, because the crate returns and is taken again
  // within that one frame. Two takes at 1000 each give the 2000 below.
  MovePlayer({0, 0, 17});
  Frames(1);
  EXPECT_EQ(control->missionPickups, 2) << "back in place and taken again by the rider standing there";
  EXPECT_EQ(control->missionScore, 2000);
}

}  // namespace
}  // namespace coursetest
