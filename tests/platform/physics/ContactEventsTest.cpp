// Trigger-enter and collision-enter calls: once per start, to both sides,
// after the step that found them, never for inactive or destroyed objects.
#include "platform/physics/PhysicsFixture.h"

namespace {

using phystest::ContactRecorder;
using phystest::PhysicsTest;
using pl::Vector3;

// Sends bodies through a trigger, onto a box and through a floor on an ignored layer, and compares
// the calls logged by recorder components. A log entry consists of the kind of contact and the
// other object's name; collisions are also kept whole for closer checks. Objects are built in code
// or from scene text, then physics is stepped a fixed number of times, and the logs are read only
// after that.
struct PassCase {
  const char* name;
  bool triggerActive;
  bool destroyTrigger;
  int expectedCalls;
};

class TriggerPassTest : public PhysicsTest, public ::testing::WithParamInterface<PassCase> {};

// A ball flies through a box-shaped trigger at 10 units per second.
TEST_P(TriggerPassTest, EntersOnceToBothSides) {
  const PassCase& c = GetParam();
  auto* gate = Object("MoveTrigger", {0, 0, 5});
  Box(gate, {4, 4, 2}, true);
  auto* gateLog = gate->AddComponent<ContactRecorder>();
  auto* ball = Object("Ball", {0, 0, 0});
  ball->AddComponent<pl::SphereCollider>()->setRadius(0.5f);
  auto* ballLog = ball->AddComponent<ContactRecorder>();
  // The gate spans z = 4 to 6. At this speed the ball passes through it well within the first
  // second and ends near z = 20.
  Body(ball)->setVelocity({0, 0, 10});
  gate->SetActive(c.triggerActive);
  // The gate is destroyed after it has been set up but before the first step, so not even one call
  // may come from it.
  if (c.destroyTrigger) pl::Destroy(gate);
  Steps(100);  // two seconds: in, through and well out
  ASSERT_GT(ball->transform().position().z, 15.0f) << "a trigger blocks nothing";
  // The same entry repeated expectedCalls times; a count of 0 gives an empty list.
  std::vector<std::string> expectBall(c.expectedCalls, "trigger:MoveTrigger");
  EXPECT_EQ(ballLog->calls, expectBall);
  // The gate's recorder is destroyed along with the gate, so its pointer may be used only in the
  // other cases.
  if (!c.destroyTrigger) {
    std::vector<std::string> expectGate(c.expectedCalls, "trigger:Ball");
    EXPECT_EQ(gateLog->calls, expectGate);
  }
}

INSTANTIATE_TEST_SUITE_P(Passes, TriggerPassTest,
                         ::testing::Values(PassCase{"Active", true, false, 1}, PassCase{"Inactive", false, false, 0},
                                           PassCase{"Destroyed", true, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Built from scene data, as a course would declare it.
TEST_F(PhysicsTest, DroppedBodyCollidesOnceWithTheBoxItLandsOn) {
  ASSERT_TRUE(rt.Scene(R"({"objects": [
    {"name": "Crate", "position": [0, 0, 0], "components": [
      {"type": "BoxCollider", "size": [4, 1, 4], "friction": 0.8},
      {"type": "ContactRecorder"}]},
    {"name": "Ball", "position": [0, 3.5, 0], "components": [
      {"type": "Rigidbody", "mass": 2, "drag": 0, "angularDrag": 0.05, "useGravity": true},
      {"type": "SphereCollider", "radius": 0.5, "center": [0, 0, 0]},
      {"type": "ContactRecorder"}]}
  ]})"));
  auto* ballLog = Find("Ball")->GetComponent<ContactRecorder>();
  auto* crateLog = Find("Crate")->GetComponent<ContactRecorder>();
  Steps(150);  // falls 2.5 units in about 0.7 s, then rests
  EXPECT_EQ(ballLog->calls, (std::vector<std::string>{"collision:Crate"}));
  EXPECT_EQ(crateLog->calls, (std::vector<std::string>{"collision:Ball"}));
  // The crate's top is at 0.5 and the ball's radius is 0.5, so the ball's centre comes to rest at
  // 1.
  EXPECT_NEAR(Find("Ball")->transform().position().y, 1.0f, 0.02f);

  ASSERT_EQ(ballLog->collisions.size(), 1u);
  const pl::Collision& hit = ballLog->collisions[0];
  // This is the body on the other side. The crate has none, so the ball sees null, while the
  // crate's own record below does have the ball's.
  EXPECT_EQ(hit.rigidbody, nullptr);
  // Falling 2.5 units: about 7 units per second downwards at impact.
  EXPECT_NEAR(hit.relativeVelocity.y, -std::sqrt(2 * 9.81f * 2.5f), 0.4f);
  ASSERT_FALSE(hit.contacts.empty());
  EXPECT_NEAR(hit.contacts[0].normal.y, 1.0f, 1e-3f) << "from the crate towards the ball";
  EXPECT_NEAR(hit.contacts[0].point.y, 0.5f, 0.1f) << "on the crate's top, within the step's overlap";
  EXPECT_EQ(hit.contacts[0].otherCollider, hit.collider);
  ASSERT_EQ(crateLog->collisions.size(), 1u);
  // Each side gets the normal pointing towards itself, so the crate sees the ball's normal
  // reversed.
  EXPECT_NEAR(crateLog->collisions[0].contacts[0].normal.y, -1.0f, 1e-3f);
  EXPECT_NE(crateLog->collisions[0].rigidbody, nullptr);
}

TEST_F(PhysicsTest, IgnoredLayerPairsNeitherCollideNorTrigger) {
  pl::Physics::IgnoreLayerCollision(9, 4);
  // The pair was set as (9, 4) and is read as (4, 9), because its order must not matter. Layer 9
  // still meets layer 0.
  EXPECT_TRUE(pl::Physics::GetIgnoreLayerCollision(4, 9));
  EXPECT_FALSE(pl::Physics::GetIgnoreLayerCollision(9, 0));
  auto* floor = Object("Floor", {0, -0.5f, 0}, 4);
  Box(floor, {4, 1, 4});
  auto* log = floor->AddComponent<ContactRecorder>();
  auto* ball = Object("Ball", {0, 1, 0}, 9);
  ball->AddComponent<pl::SphereCollider>();
  Body(ball, true);
  Steps(50);
  // One second of free fall is about 4.9 units, which takes the ball from 1 to near -3.9. The
  // floor's top is at 0, so a ball that landed on it could not get below -2.
  EXPECT_LT(ball->transform().position().y, -2.0f) << "fell through";
  EXPECT_TRUE(log->calls.empty());
}

}  // namespace
