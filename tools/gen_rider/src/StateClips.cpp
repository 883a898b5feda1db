// The clips of the rider's action states: stand, squat, the three in-air
// poses, land, wipeout and the two carving poses.
#include "Clip.h"

namespace genrider {

namespace {

HandGoal Free(float x, float y, float z) { return {HandGoal::Free, {x, y, z}}; }

Pose Stand() { return Pose{}; }

Pose Squat() {
  Pose p;
  p.pelvis = {-0.09f, -0.27f, 0};
  p.bodyTurn = {28, 0, 0};
  p.spine = {10, -8, 0};
  p.chest = {8, -10, 0};
  p.head = {-20, -50, 0};
  p.left = Free(-0.28f, 0.05f, 0.42f);
  p.right = Free(0.26f, 0.02f, 0.4f);
  return p;
}

Pose InAir() {
  Pose p;
  p.pelvis = {-0.04f, -0.02f, 0};
  p.board.y = Skel::kBoardBottom + 0.06f;
  p.bodyTurn = {12, 0, 0};
  p.left = Free(-0.55f, 0.32f, 0.12f);
  p.right = Free(0.55f, 0.3f, 0.08f);
  return p;
}

// Knees drawn up. Also the grinding pose: the board stays at its standing
// height, where the rail's top is, and the body comes down to it instead.
Pose InAirUp() {
  Pose p = InAir();
  p.pelvis.y -= 0.2f;
  p.board.y = Skel::kBoardBottom;
  p.bodyTurn = {20, 0, 0};
  p.spine = {12, -8, 0};
  p.left = Free(-0.38f, 0.85f, 0.12f);
  p.right = Free(0.38f, 0.82f, 0.1f);
  return p;
}

Pose InAirDown() {
  Pose p = InAir();
  p.pelvis = {-0.02f, 0.0f, 0};
  p.board.y = Skel::kBoardBottom - 0.02f;
  p.bodyTurn = {-4, 0, 0};
  p.spine = {-4, -8, 0};
  p.left = Free(-0.5f, 0.5f, -0.12f);
  p.right = Free(0.5f, 0.5f, -0.12f);
  return p;
}

// Carving on the toe edge ("left": the rider turns towards the toe side).
Pose ToeCarve() {
  Pose p;
  p.pelvis = {0.06f, -0.14f, 0};
  p.bodyTurn = {26, 0, 0};
  p.spine = {10, -14, 0};
  p.boardTurn = ToeDown(14);
  p.left = Free(-0.34f, 0.0f, 0.36f);
  p.right = Free(0.36f, 0.18f, -0.12f);
  return p;
}

Pose HeelCarve() {
  Pose p;
  p.pelvis = {-0.16f, -0.17f, 0};
  p.bodyTurn = {-8, 0, 0};
  p.spine = {14, -6, 0};
  p.boardTurn = ToeDown(-14);
  p.left = Free(-0.34f, 0.1f, 0.38f);
  p.right = Free(0.3f, 0.05f, 0.36f);
  return p;
}

Clip Hold(const std::string& name, Pose a, Pose b, float length) {
  return {name, "Loop", {{0, a}, {length * 0.5f, b}, {length, a}}};
}

}  // namespace

std::vector<Clip> StateClips() {
  std::vector<Clip> clips;
  Pose bob = Stand();
  bob.pelvis.y -= 0.04f;
  bob.head.y = -62;
  clips.push_back(Hold("stand", Stand(), bob, 2.0f));
  Pose deeper = Squat();
  deeper.pelvis.y -= 0.03f;
  clips.push_back(Hold("squat", Squat(), deeper, 0.8f));
  Pose armsUp = InAir();
  armsUp.left.point.y += 0.08f;
  armsUp.right.point.y += 0.06f;
  clips.push_back(Hold("inair", InAir(), armsUp, 1.2f));
  Pose tuck = InAirUp();
  tuck.pelvis.y -= 0.03f;  // the board stays on the rail
  clips.push_back(Hold("inair_up", InAirUp(), tuck, 1.0f));
  Pose reach = InAirDown();
  reach.left.point.y += 0.1f;
  reach.right.point.y += 0.1f;
  clips.push_back(Hold("inair_down", InAirDown(), reach, 1.0f));
  Pose toe = ToeCarve();
  toe.pelvis.y -= 0.03f;
  clips.push_back(Hold("left", ToeCarve(), toe, 1.2f));
  Pose heel = HeelCarve();
  heel.pelvis.y -= 0.03f;
  clips.push_back(Hold("right", HeelCarve(), heel, 1.2f));

  // Landing: absorb deep, then rise back to the standing pose.
  Pose absorb = Squat();
  absorb.pelvis.y -= 0.06f;
  absorb.left = Free(-0.45f, 0.25f, 0.3f);
  absorb.right = Free(0.45f, 0.25f, 0.25f);
  clips.push_back({"land", "Once", {{0, InAir()}, {0.12f, absorb}, {0.3f, Squat()}, {0.6f, Stand()}}});

  // Wipeout: thrown back onto the heel side, arms flailing, then sitting in the snow.
  Pose thrown = Stand();
  thrown.pelvis = {-0.2f, -0.3f, 0};
  thrown.bodyTurn = {-35, 15, 18};
  thrown.head = {20, -20, 15};
  thrown.left = Free(-0.5f, 0.75f, 0.1f);
  thrown.right = Free(0.45f, 0.8f, -0.1f);
  Pose down = thrown;
  down.pelvis = {-0.32f, -0.5f, 0};
  down.bodyTurn = {-65, -10, -12};
  down.head = {-25, 25, -10};
  down.left = Free(-0.65f, 0.35f, -0.2f);
  down.right = Free(0.65f, 0.4f, 0.1f);
  Pose sit = down;
  sit.bodyTurn = {-48, 0, 0};
  sit.head = {-10, -30, 0};
  sit.left = Free(-0.4f, -0.25f, -0.35f);
  sit.right = Free(0.4f, -0.25f, -0.35f);
  clips.push_back({"wipeout", "Once", {{0, Stand()}, {0.25f, thrown}, {0.55f, down}, {0.85f, sit}, {1.2f, sit}}});
  return clips;
}

}  // namespace genrider
