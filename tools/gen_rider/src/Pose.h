#pragma once
// One pose of the rider model, described the way an animator thinks of it
// (where the pelvis and the board are, how the back bends, where the hands
// go), and solved into local bone rotations with two-bone IK for the legs
// (ankles on the bindings) and the arms (hands on their targets).
#include <array>
#include <string>

#include "platform/core/Math.h"
#include "rider/RiderSkeleton.h"

namespace genrider {

using pl::Quaternion;
using pl::Vector3;
using Skel = powderline::RiderSkeleton;

struct HandGoal {
  enum Kind { Free, OnBoard };
  Kind kind = Free;
  // Free: a point in the body's frame at the pelvis (x toward the tail,
  // y up, z toward the toe edge). OnBoard: a point in the board's frame
  // (x toward the toe edge, z toward the nose).
  Vector3 point;
};

struct Pose {
  Vector3 pelvis{-0.04f, -0.03f, 0};  // model space
  Vector3 bodyTurn{10, 0, 0};         // Euler of the body relative to its rest turn
  Vector3 spine{5, -8, 0}, chest{5, -10, 0}, head{-5, -55, 0};
  Vector3 board{0, Skel::kBoardBottom, 0};  // model space
  Vector3 boardTurn;                        // Euler, model space
  HandGoal left{HandGoal::Free, {-0.3f, 0.02f, 0.16f}};
  HandGoal right{HandGoal::Free, {0.3f, 0.02f, 0.14f}};
  float duck = 12;  // feet turned out from straight across the board, degrees
};

struct Solved {
  std::array<Quaternion, Skel::Count> rotation;
  Vector3 pelvisPosition, boardPosition;
  float handMiss[2] = {0, 0};  // how far each board goal stayed out of reach
};

// Solves the pose. For board grabs the board is first drawn up towards the
// hands (knees tucked) and the back bent further until the hands reach.
Solved Solve(Pose pose, bool tuckToReach);

// Euler of a board roll that puts its toe edge (+x) down by `degrees`.
Vector3 ToeDown(float degrees);

}  // namespace genrider
