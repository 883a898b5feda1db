#pragma once
// The rider model's bones: names, parents and rest offsets, shared by the
// model builder (RiderModel) and the clip generator (tools/gen_rider), so the
// clips' hands reach the board where the model's board really is.
//
// Model space is the playerModel's frame: origin at the rider's position,
// +z along the board (the nose, the direction of travel), y up. The board's
// underside sits at kBoardBottom (the rider's collider rests on the snow
// there). The body stands across the board facing +x (the toe edge), left
// foot forward: its own +z points at the toe edge and its own left (-x) at
// the nose. Limbs hang along their bone's -y from the joint at its origin.
#include <array>

#include "platform/core/Math.h"

namespace powderline {

struct RiderSkeleton {
  enum Bone {
    Board,
    SnowBoarder,  // the pelvis; carries the outfit material for the whole body
    Spine,
    Chest,
    Head,
    ArmL,
    ForearmL,
    HandL,
    ArmR,
    ForearmR,
    HandR,
    ThighL,
    ShinL,
    FootL,
    ThighR,
    ShinR,
    FootR,
    Count
  };

  struct BoneInfo {
    const char* name;
    int parent;  // -1: the model itself
    pl::Vector3 rest;  // local position in the parent's frame
  };

  static constexpr float kBoardBottom = -0.8f;
  static constexpr float kBoardThickness = 0.03f;
  static constexpr float kBoardLength = 1.5f;
  static constexpr float kBoardWidth = 0.27f;
  static constexpr float kBindingOffset = 0.25f;  // feet from the board centre, along it
  static constexpr float kAnkleAboveBoard = 0.1f; // ankle joint over the board's top
  static constexpr float kUpperArm = 0.31f, kForearm = 0.28f, kHandReach = 0.08f;
  static constexpr float kThigh = 0.42f, kShin = 0.41f;

  static constexpr std::array<BoneInfo, Count> kBones = {{
      {"Board", -1, {0, kBoardBottom, 0}},
      {"SnowBoarder", -1, {0, 0.0f, 0}},
      {"Spine", SnowBoarder, {0, 0.08f, 0}},
      {"Chest", Spine, {0, 0.24f, 0}},
      {"Head", Chest, {0, 0.26f, 0}},
      {"ArmL", Chest, {-0.19f, 0.2f, 0}},
      {"ForearmL", ArmL, {0, -kUpperArm, 0}},
      {"HandL", ForearmL, {0, -kForearm, 0}},
      {"ArmR", Chest, {0.19f, 0.2f, 0}},
      {"ForearmR", ArmR, {0, -kUpperArm, 0}},
      {"HandR", ForearmR, {0, -kForearm, 0}},
      {"ThighL", SnowBoarder, {-0.1f, -0.05f, 0}},
      {"ShinL", ThighL, {0, -kThigh, 0}},
      {"FootL", ShinL, {0, -kShin, 0}},
      {"ThighR", SnowBoarder, {0.1f, -0.05f, 0}},
      {"ShinR", ThighR, {0, -kThigh, 0}},
      {"FootR", ShinR, {0, -kShin, 0}},
  }};

  // The body's rest turn: facing the toe edge (+x of the model).
  static pl::Quaternion BodyYaw() { return pl::Quaternion::Euler(0, 90, 0); }

  // "SnowBoarder/Spine/Chest/ArmL": the bone's path below the model.
  static const char* Path(int bone) {
    static const char* const kPaths[Count] = {
        "Board",
        "SnowBoarder",
        "SnowBoarder/Spine",
        "SnowBoarder/Spine/Chest",
        "SnowBoarder/Spine/Chest/Head",
        "SnowBoarder/Spine/Chest/ArmL",
        "SnowBoarder/Spine/Chest/ArmL/ForearmL",
        "SnowBoarder/Spine/Chest/ArmL/ForearmL/HandL",
        "SnowBoarder/Spine/Chest/ArmR",
        "SnowBoarder/Spine/Chest/ArmR/ForearmR",
        "SnowBoarder/Spine/Chest/ArmR/ForearmR/HandR",
        "SnowBoarder/ThighL",
        "SnowBoarder/ThighL/ShinL",
        "SnowBoarder/ThighL/ShinL/FootL",
        "SnowBoarder/ThighR",
        "SnowBoarder/ThighR/ShinR",
        "SnowBoarder/ThighR/ShinR/FootR",
    };
    return kPaths[bone];
  }
};

}  // namespace powderline
