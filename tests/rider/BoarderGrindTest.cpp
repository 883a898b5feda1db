// Grinding, sparks, spray, the board trail ring, the tunnelling guard, the
// shadow and the animation choices.
#include "RiderFixture.h"
#include "platform/anim/Animation.h"
#include "platform/core/Log.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "rider/BoarderAnimation.h"
#include "rider/ShadowFollow.h"
#include "rider/Skidmarks.h"

namespace ridertest {

// Drives a rider through small scenes to check grinding and the effects that follow its action.
// Most tests load a scene, write the rider's action, counters or velocity directly, then call one
// update method or run a few steps and read the result back. The scene, the rider and its body are
// shared through the fixture, so loading has to come before anything touches them. Tests that need
// a fresh scene for every case call SetUp and TearDown inside their own loop.
class BoarderGrindTest : public RiderFixture {
 protected:
  // A rail 1.3 under the floating rider, along +z from z = -5.
  void RailScene() {
    // Both boxes begin at their pivot and run along local +z, so a distance from the pivot is also
    // a distance along the rail. The 90 degree yaw turns SideGrind's axis to world +x: it spans x
    // 3 to 13 at z = 30.
    Load(FloatingScene(R"(
      {"name": "RailGrind", "position": [0, 8.7, -5], "components": [{"type": "BoxCollider", "center": [0, 0, 20], "size": [0.1, 0.1, 40]}]},
      {"name": "SideGrind", "position": [3, 8.7, 30], "rotation": [0, 90, 0], "components": [{"type": "BoxCollider", "center": [0, 0, 5], "size": [0.1, 0.1, 10]}]})"));
    body().setUseGravity(false);
  }
};

TEST_F(BoarderGrindTest, GrindEntryFromEitherEndAndNewRails) {
  RailScene();
  pl::Transform& rail = rt.Find("RailGrind")->transform();
  for (float z : {-2.0f, 20.0f}) {  // near the pivot, and arriving from beyond the far end
    // Puts the rider back in the state before a grind, so the second pass counts as an entry again
    // although the rail is the same one.
    rider->resetGrab();
    rider->myAction = "inair";
    Place({0.5f, 9.5f, z});
    body().setVelocity({0, 0, -12});  // travelling against the rail
    // Has to be measured before AdjustGrind moves the rider. For z = -2 the offset from the pivot
    // is (0.5, 0.8, 3), so d is about 3.14 and the rider is expected at z = -1.86, y = 9.6.
    float d = pl::Vector3::Distance(rider->transform().position(), rail.position());
    rider->AdjustGrind(rail);
    EXPECT_EQ(rider->myAction, "grind");
    EXPECT_EQ(rider->mySurface, "Grind");
    EXPECT_EQ(rider->myAirCount, 42);
    pl::Vector3 expect = rail.position() + rail.forward() * d + pl::Vector3::up() * 0.9f;
    EXPECT_LT(pl::Vector3::Distance(rider->transform().position(), expect), 1e-3f) << z;
    EXPECT_NEAR(body().velocity().z, 12.0f, 1e-3f) << "sent along the rail's forward axis";
  }
  // The same rail again changes nothing; another one restarts the grind count.
  BoarderTestAccess::grindMult(*rider) = 15;
  // The 15 is only a marker: it survives a repeat call with the same rail and is cleared to 0 by
  // the switch to SideGrind.
  rider->AdjustGrind(rail);
  EXPECT_EQ(rider->grindCount(), 15);
  rider->AdjustGrind(rt.Find("SideGrind")->transform());
  EXPECT_EQ(rider->grindCount(), 0);
  EXPECT_NEAR(rider->transform().forward().x, 1.0f, 1e-3f);
}

TEST_F(BoarderGrindTest, RidingIntoARailKeepsTheSpeed) {
  // Rails whose near end or side the rider's body strikes before the ground
  // ray can see them: the contact must not stop the rider.
  struct Case {
    const char* rail;
    float speed;
    pl::Vector3 along;
  } cases[] = {
      {R"({"name": "EndGrind", "position": [0, 10, 3], "components": [{"type": "BoxCollider", "center": [0, 0, 10], "size": [0.12, 0.12, 20]}]})",
       30, {0, 0, 1}},
      {R"({"name": "SideGrind", "position": [-5, 9.6, 3], "rotation": [0, 90, 0], "components": [{"type": "BoxCollider", "center": [0, 0, 5], "size": [0.12, 0.12, 10]}]})",
       12, {1, 0, 0}},
  };
  // EndGrind lies at the rider's own height and is met end on; SideGrind crosses the path from x =
  // -5 to 5, so the velocity has to turn from +z to +x.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rail);
    SetUp();
    Load(FloatingScene(c.rail));
    body().setUseGravity(false);
    body().setVelocity({0, 0, c.speed});
    // The rails are 3 units ahead. Twenty frames of a sixtieth of a second cover 4 units at the
    // slower speed of 12, and the limit ends the loop if no grind starts.
    for (int i = 0; i < 20 && rider->myAction != "grind"; ++i) Frames(1);
    EXPECT_EQ(rider->myAction, "grind");
    EXPECT_GE(Speed(), c.speed - 0.5f) << "the constant push of 5 only adds to it";
    // A dot product above 0.99 keeps the direction within about 8 degrees of the rail.
    EXPECT_GT(pl::Vector3::Dot(body().velocity().normalized(), c.along), 0.99f);
    TearDown();
  }
}

TEST_F(BoarderGrindTest, HoldThenLeaveWithAKick) {
  RailScene();
  pl::Transform& rail = rt.Find("RailGrind")->transform();
  // Lets the trick state reset, due 1 s after the first frame, go by so that it cannot fall inside
  // the grind being measured.
  Frames(61);
  body().setVelocity({0, 0, 15});
  rider->AdjustGrind(rail);
  Frames(30);
  EXPECT_EQ(rider->myAction, "grind");
  pl::Vector3 p = rider->transform().position();
  EXPECT_NEAR(p.x, 0, 0.05f);
  EXPECT_NEAR(p.y, 8.7f + 1.3f, 0.1f) << "held 1.3 above the rail";
  // Switching the rail off takes away what holds the rider, so the next step must end the grind.
  rt.Find("RailGrind")->SetActive(false);
  Steps(1);
  EXPECT_EQ(rider->myAction, "inair");
  EXPECT_EQ(rider->myAirCount, 43) << "42 on leaving, then the step's own count";
}

// Sparks climb by 10 a sixtieth of a second while grinding and fall by 2
// every sixtieth, capped at 50: 12 up and 2.4 down a physics step. At 0 the
// emitter sleeps once 31 sixtieths have passed (26 steps).
TEST_F(BoarderGrindTest, SparkRateClimbsThenDecaysAndTheEmitterSleeps) {
  RailScene();
  pl::GameObject& sparks = rider->transform().Find("GrindParticles")->gameObject();
  auto* ps = sparks.GetComponent<pl::ParticleSystem>();
  body().setVelocity({});
  Steps(1);
  // The rail was in reach from the first step: that step's grind gave 12.
  EXPECT_EQ(rider->myAction, "grind");
  EXPECT_NEAR(ps->emission.rateOverTime, 12, 1e-3f);
  // Each further step nets 9.6, which is 12 up less 2.4 down; 40.8 + 9.6 would be 50.4 and is
  // capped. The readings fit a decay applied before the climb, since the other order would show
  // 47.6 at the cap.
  for (float rate : {21.6f, 31.2f, 40.8f, 50.f, 50.f}) {
    Steps(1);
    EXPECT_NEAR(ps->emission.rateOverTime, rate, 1e-3f);
    EXPECT_TRUE(sparks.activeSelf());
  }
  // Both rails go, so that nothing is left to grind and feed the sparks again.
  rt.Find("RailGrind")->SetActive(false);
  rt.Find("SideGrind")->SetActive(false);
  int steps = 0;
  while (sparks.activeSelf() && steps < 100) {
    Steps(1);
    ++steps;
  }
  // 50 / 2.4 is 20.8, so step 21 reaches 0 and is itself the first step at 0; 31 / 1.2 is 25.8, so
  // the 26th such step comes 25 later.
  EXPECT_EQ(steps, 21 + 25) << "at 0 after 21 steps, asleep on the 26th step at 0";
}

TEST_F(BoarderGrindTest, SprayAfterTenTurningSteps) {
  Load();
  pl::GameObject* spray = rt.Find("SprayParticles");
  auto* ps = spray->GetComponent<pl::ParticleSystem>();
  struct Case {
    const char* action;
    int turnCount;
    float input, rate, yaw;
  } cases[] = {
      {"stand", 9, 0.25f, 0, -1},   {"stand", 10, 0.25f, 100, 250}, {"stand", 12, -0.5f, 100, 110},
      {"stand", 12, 0.15f, 0, -1},  {"land", 0, 0, 50, -1},         {"wipeout", 0, 0, 50, -1},
      {"inair", 30, 1, 0, -1},
  };
  // LateUpdate is called without a physics step, so the turn count is judged as written. A yaw of
  // -1 in the table means the direction is not checked; left and right turns mirror each other
  // about 180, at 250 and 110.
  for (const Case& c : cases) {
    rider->myAction = c.action;
    BoarderTestAccess::turnCount(*rider) = c.turnCount;
    rider->myTurnInput = c.input;
    rider->LateUpdate();
    EXPECT_FLOAT_EQ(ps->emission.rateOverTime, c.rate) << c.action << " " << c.turnCount;
    if (c.yaw >= 0) { EXPECT_NEAR(spray->transform().localEulerAngles().y, c.yaw, 0.01f) << c.action; }
  }
}

TEST_F(BoarderGrindTest, TrailRingWrapsAndStripsRestart) {
  Load();
  auto* trail = pl::FindObjectOfType<Skidmarks>();
  ASSERT_NE(trail, nullptr);
  struct Case {
    int sections, quads;
  } cases[] = {{1, 0}, {2, 1}, {512, 511}, {513, 510}, {600, 510}};
  // A strip of n sections has n - 1 quads while the ring of 512 lasts. From section 513 on, old
  // slots are overwritten and the count stays at 510.
  for (const Case& c : cases) {
    SetUp();
    Load();
    trail = pl::FindObjectOfType<Skidmarks>();
    control->status = 0;
    trail->skidmarks.assign(512, {});
    int base = trail->markCount(), last = -1;
    // Passing the returned index back in links each section to the one before; the initial -1
    // starts the strip.
    for (int i = 0; i < c.sections; ++i)
      last = trail->AddSkidMark2({}, {0, 1, 0}, 2.0f, last, {-0.2f, 0, i * 1.0f}, {0.2f, 0, i * 1.0f});
    trail->UpdateMesh();
    // Marks laid before the loop would add to the mesh, so the counts are compared only when the
    // trail started empty. A quad is two triangles.
    if (base == 0) { EXPECT_EQ(trail->mesh->triangleCount(), c.quads * 2) << c.sections; }
    if (base == 0 && c.quads > 0) { EXPECT_FLOAT_EQ(trail->mesh->data().colors[0].a, 1.0f) << "intensity clamped"; }
    TearDown();
  }
  // Airborne, grinding, landing and wiping out each start a new strip.
  SetUp();
  Load();
  Frames(5);
  for (const char* action : {"inair", "grab", "grind", "land", "wipeout"}) {
    rider->myAction = action;
    rider->LateUpdate();
    EXPECT_EQ(rider->trailIndex(), -1) << action;
  }
  rider->myAction = "stand";
  rider->LateUpdate();
  EXPECT_GE(rider->trailIndex(), 0);
}

TEST_F(BoarderGrindTest, TunnellingGuardStopsAtThinThingsButNotRails) {
  for (const char* name : {"Wall", "WallGrind"}) {
    SetUp();
    std::string wall = std::string(R"({"name": ")") + name +
                       R"(", "position": [0, 10, 5], "components": [{"type": "BoxCollider", "isTrigger": true, "size": [4, 4, 0.05]}]})";
    // The wall is a trigger and cannot stop the body by contact, so a corrected position can come
    // only from the guard. It is 0.05 thick, and a step from z = 0 would end at 8, past it.
    Load(FloatingScene(wall));
    rider->maxVelocity = 1000;
    body().setUseGravity(false);
    Place({0, 10, 0});
    body().setVelocity({0, 0, 400});  // 8 units a step
    size_t logged = rt.log.size();
    Frames(2);
    // The guard runs before each step: what it corrected is where the step began.
    auto* guard = rider->GetComponent<powderline::TunnelGuard>();
    bool grind = std::string(name) == "WallGrind";
    // The rail-named wall is passed freely. The other holds the rider at its near face, 5 - 0.025
    // = 4.975, less the guard's own margin.
    if (grind)
      EXPECT_GT(guard->previousPosition.z, 5.0f);
    else
      EXPECT_NEAR(guard->previousPosition.z, 5.0f - 0.025f - guard->partial(), 0.01f);
    EXPECT_NEAR(body().velocity().z, 400.0f, 2.0f) << "the velocity is left alone";
    bool drilled = false;
    // Looks only at entries added since the rider was launched, so messages from loading cannot
    // count.
    for (size_t i = logged; i < rt.log.size(); ++i) drilled |= rt.log[i] == "Drilled thru: Wall";
    EXPECT_EQ(drilled, !grind);
    TearDown();
  }
}

TEST_F(BoarderGrindTest, ShadowShowsAboveAndSwitchesLayerAtStep51) {
  Load(FloatingScene(R"({"name": "Track", "position": [0, 0, 0], "components": [{"type": "BoxCollider", "size": [20, 0.2, 20]}]})"));
  control->status = 0;
  auto* shadow = rider->transform().Find("Shadow")->gameObject().GetComponent<powderline::ShadowFollow>();
  pl::Transform& board = rt.Find("Board")->transform();
  // The track's top is at y = 0.1, so the heights are gaps above the surface. Ending on a shown
  // case proves that hiding is undone, and the shadow sits at 0.3 whatever the board's height.
  for (auto [height, shown] : {std::pair{0.15f, true}, {0.05f, false}, {0.5f, true}}) {
    board.setPosition({0, 0.1f + height, 0});
    shadow->CheckGround();
    EXPECT_EQ(shadow->GetComponent<pl::Renderer>()->enabled(), shown) << height;
    if (shown) { EXPECT_NEAR(shadow->transform().position().y, 0.3f, 1e-3f); }
  }
  pl::GameObject& s = shadow->gameObject();
  // The last case follows one on layer 1, so it also checks the switch back to 8: a high count
  // alone does not move the shadow while grinding.
  for (auto [action, count, layer] : {std::tuple{"inair", 50, 8}, {"inair", 51, 1}, {"grab", 80, 1}, {"grind", 80, 8}}) {
    rider->myAction = action;
    rider->myAirCount = count;
    rider->LateUpdate();
    EXPECT_EQ(s.layer(), layer) << action << " " << count;
  }
}

TEST_F(BoarderGrindTest, AnimationChoices) {
  Load(FloatingScene());
  control->status = 0;
  auto* driver = pl::FindObjectOfType<powderline::BoarderAnimation>();
  auto* anim = driver->GetComponent<pl::Animation>();
  struct Case {
    const char* action;
    const char* last;
    float vy;
    int air;
    const char* clip;
  } cases[] = {
      {"inair", "inair", 6, 20, "inair"},     {"inair", "inair", 6, 31, "inair_up"},
      {"inair", "inair", -11, 31, "inair_down"}, {"grab", "inair", 0, 50, "mute"},
      {"grind", "grind", 0, 50, "inair_up"},  {"squat", "stand", 0, 0, "squat"},
  };
  for (const Case& c : cases) {
    rider->myAction = c.action;
    rider->myActionLast = c.last;
    rider->myGrab = "mute";
    rider->myWipeCount = -5;
    rider->myAirCount = c.air;
    body().setVelocity({0, c.vy, 0});
    // Stops the previous case's clip, which could otherwise satisfy IsPlaying or influence the
    // choice.
    anim->Stop();
    driver->Update();
    EXPECT_TRUE(anim->IsPlaying(c.clip)) << c.action << " vy " << c.vy << " air " << c.air;
  }
  // The landing clip holds a rider on the snow in "land", not one on a rail
  // or back in the air; turning clips wait for frame 11.
  for (auto [after, held] : {std::pair{"grind", "grind"}, {"inair", "inair"}, {"squat", "land"}, {"stand", "land"}}) {
    anim->Stop();
    rider->myAction = "land";
    // The landing clip has to be started by an update in "land" before the action changes. The
    // driver then writes to the rider: "squat" or "stand" is turned back to "land" while the clip
    // runs.
    driver->Update();
    rider->myAction = after;
    driver->Update();
    EXPECT_EQ(rider->myAction, held) << after;
  }
  anim->Stop();
  rider->myAction = "stand";
  rider->myTurn = "left";
  for (int i = 0; i < 10; ++i) driver->Update();
  EXPECT_FALSE(anim->IsPlaying("left"));
  driver->Update();
  EXPECT_TRUE(anim->IsPlaying("left"));
}

TEST_F(BoarderGrindTest, EasingBackTheShortWay) {
  Load(FloatingScene());
  control->status = 0;
  pl::Transform& model = rider->playerModel->transform();
  for (auto [landingYaw, direction] : {std::pair{170.0f, -1.0f}, {190.0f, 1.0f}}) {
    model.setLocalRotation(pl::Quaternion::Euler(0, landingYaw, 0));
    // Chooses the direction that EasePlayerModel then follows, so it must run first. From 170 the
    // short way is down to 0; from 190 it is up through 360, also 170 degrees.
    rider->AdjustSpinFlip();
    EXPECT_EQ(rider->easeDirection(), static_cast<int>(direction));
    float before = model.localEulerAngles().y;
    rider->EasePlayerModel();
    // 270 degrees a second, one physics step of it.
    EXPECT_NEAR(pl::Mathf::DeltaAngle(before, model.localEulerAngles().y), direction * 5.4f, 0.01f);
    // Sixty steps could turn 324 degrees where about 165 remain, so this also checks that easing
    // stops at straight instead of running past it.
    for (int i = 0; i < 60; ++i) rider->EasePlayerModel();
    EXPECT_NEAR(model.localEulerAngles().y, 0.0f, 1e-3f) << "snapped straight within 10 degrees";
  }
}

}  // namespace ridertest
