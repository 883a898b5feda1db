// Force modes, forces in the body's own frame, drag and teleports.
#include <cmath>

#include "platform/physics/PhysicsFixture.h"

namespace {

using phystest::PhysicsTest;
using pl::ForceMode;
using pl::Vector3;

struct ForceCase {
  const char* name;
  ForceMode mode;
  float push;
  float mass;
  float speedChange;  // after one 0.02 s step
};

class ForceModeTest : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModeTest, ChangesTheSpeedByItsRuleInOneStep) {
  const ForceCase& c = GetParam();
  auto* g = Object("Body", {0, 0, 0});
  Box(g, {1, 1, 1});
  auto* rb = Body(g);
  rb->setMass(c.mass);
  // This step runs before the push, so the body has already been through the physics when the
  // force is added.
  Steps(1);
  rb->AddForce({c.push, 0, 0}, c.mode);
  EXPECT_FLOAT_EQ(rb->velocity().x, 0.0f) << "forces wait for the next step";
  Steps(1);
  EXPECT_NEAR(rb->velocity().x, c.speedChange, 1e-5f);
  Steps(1);
  EXPECT_NEAR(rb->velocity().x, c.speedChange, 1e-5f) << "a force acts in one step only";
}

// With a step of 0.02 s, Force gives push * 0.02 / mass (5 * 0.02 / 2 = 0.05) and Acceleration
// gives push * 0.02 whatever the mass (250 * 0.02 = 5). Impulse gives push / mass (3 / 2 = 1.5),
// and VelocityChange is the push itself. The masses differ from 1 in the last three rows so that a
// mode that wrongly used or ignored mass would show.
INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(ForceCase{"Force", ForceMode::Force, 5, 1, 0.1f},
                                           ForceCase{"ForceOnHeavierBody", ForceMode::Force, 5, 2, 0.05f},
                                           ForceCase{"Acceleration", ForceMode::Acceleration, 250, 3, 5.0f},
                                           ForceCase{"Impulse", ForceMode::Impulse, 3, 2, 1.5f},
                                           ForceCase{"VelocityChange", ForceMode::VelocityChange, 2, 4, 2.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// A push in the body's own frame and the world velocity it should lead to, for one orientation.
struct RelativeCase {
  const char* name;
  Vector3 euler;
  Vector3 local;
  Vector3 world;
};

class RelativeForceTest : public PhysicsTest, public ::testing::WithParamInterface<RelativeCase> {};

TEST_P(RelativeForceTest, PushesAlongTheBodysOwnAxes) {
  const RelativeCase& c = GetParam();
  auto* g = Object("Body", {0, 0, 0});
  Box(g, {1, 1, 1});
  auto* rb = Body(g);
  // Keeps the body at the angle set below, so the push is turned by that angle and nothing else.
  rb->setFreezeRotation(true);
  g->transform().setEulerAngles(c.euler);
  Steps(1);  // the turn is read into the body
  // VelocityChange leaves mass and step length out of the result, so the world velocity should be
  // the local vector turned, with its length unchanged.
  rb->AddRelativeForce(c.local, ForceMode::VelocityChange);
  Steps(1);
  Vector3 v = rb->velocity();
  EXPECT_NEAR(v.x, c.world.x, 1e-4f);
  EXPECT_NEAR(v.y, c.world.y, 1e-4f);
  EXPECT_NEAR(v.z, c.world.z, 1e-4f);
}

// A yaw of 90 turns the body's forward axis (+z) to world +x and its right axis (+x) to world -z.
// A pitch of 90 points forward straight down, which is why a push of 5 along z ends as y = -5.
INSTANTIATE_TEST_SUITE_P(Turns, RelativeForceTest,
                         ::testing::Values(RelativeCase{"Unturned", {0, 0, 0}, {0, 0, 5}, {0, 0, 5}},
                                           RelativeCase{"YawRight", {0, 90, 0}, {0, 0, 5}, {5, 0, 0}},
                                           RelativeCase{"YawRightSideways", {0, 90, 0}, {2, 0, 0}, {0, 0, -2}},
                                           RelativeCase{"PitchDown", {90, 0, 0}, {0, 0, 5}, {0, -5, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DragCase {
  const char* name;
  float drag;
  int steps;
};

class DragTest : public PhysicsTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragTest, ScalesTheVelocityEachStep) {
  const DragCase& c = GetParam();
  auto* g = Object("Body", {0, 0, 0});
  Box(g, {1, 1, 1});
  auto* rb = Body(g);
  rb->setDrag(c.drag);
  rb->setVelocity({0, 0, 10});
  Steps(c.steps);
  // Each step divides the velocity by 1 + drag * 0.02. Drag 1 over 5 steps gives 10 / 1.02^5,
  // about 9.06; drag 10 over 20 steps gives 10 / 1.2^20, about 0.26; drag 0 leaves 10. The factor
  // depends on the step length, so a different fixed step would change these results.
  float expected = 10.0f * std::pow(1.0f / (1.0f + c.drag * 0.02f), static_cast<float>(c.steps));
  EXPECT_NEAR(rb->velocity().z, expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Drags, DragTest,
                         ::testing::Values(DragCase{"None", 0, 10}, DragCase{"One", 1, 5}, DragCase{"Strong", 10, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

// The course loop moves the rider back by a fixed offset in the middle of a
// ride: speed and heading must come through untouched.
TEST_F(PhysicsTest, TeleportedBodyKeepsItsVelocity) {
  auto* g = Object("Body", {0, 0, 0});
  Box(g, {1, 1, 1});
  auto* rb = Body(g);
  rb->setVelocity({0, 0, 10});
  Steps(3);
  g->transform().setPosition(g->transform().position() - Vector3{0, 0, 500});
  // Read after the move, so the 500 units of the jump are not part of the distance checked below.
  Vector3 before = g->transform().position();
  Steps(1);
  EXPECT_NEAR(rb->velocity().z, 10.0f, 1e-4f);
  // One step at speed 10 covers 10 * 0.02 = 0.2. A larger or smaller move would mean that the jump
  // had been taken for motion.
  EXPECT_NEAR(g->transform().position().z, before.z + 0.2f, 1e-3f);
  rb->setPosition({3, 4, 5});
  // Moving the body itself must show in the transform at once, without a step in between.
  EXPECT_EQ(g->transform().position(), (Vector3{3, 4, 5}));
  Steps(1);
  EXPECT_NEAR(rb->velocity().z, 10.0f, 1e-4f);
  EXPECT_NEAR(rb->position().z, 5.2f, 1e-3f);
}

// A body resting on the ground and moved onto other ground (as the course
// loop does) lands there without a hop.
TEST_F(PhysicsTest, TeleportFromGroundToGroundDoesNotBounce) {
  // Both slabs have their top at y = 0 and are 4 long, so they span z = -2 to 2 and z = 98 to 102
  // with nothing between them. A body 1 high rests on either with its centre at y = 0.5.
  Box(Object("GroundA", {0, -0.5f, 0}), {4, 1, 4});
  Box(Object("GroundB", {0, -0.5f, 100}), {4, 1, 4});
  auto* g = Object("Body", {0, 0.5f, 0});
  Box(g, {1, 1, 1});
  auto* rb = Body(g, true);
  // Fifty steps are one second, time for the body to settle under gravity before the move; the
  // check after it stops the test if it has not.
  Steps(50);
  ASSERT_NEAR(g->transform().position().y, 0.5f, 0.02f);
  g->transform().setPosition(g->transform().position() + Vector3{0, 0, 100});
  // Starting from 0 means that only upward speeds can raise this value. It is sampled after each
  // step because a short hop would be over by the time the final position is checked.
  float highest = 0;
  for (int i = 0; i < 50; ++i) {
    Steps(1);
    highest = std::max(highest, rb->velocity().y);
  }
  EXPECT_LT(highest, 0.05f);
  EXPECT_NEAR(g->transform().position().y, 0.5f, 0.02f);
  EXPECT_NEAR(g->transform().position().z, 100.0f, 0.01f);
}

}  // namespace
