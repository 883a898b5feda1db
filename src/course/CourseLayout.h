#pragma once
// Where everything of a course goes, worked out from its settings alone (the
// seed draws the forest, the rocks and every other random choice). Plain
// data: the generator turns it into meshes, colliders and objects.
//
// Each static piece placed at z in [0, loopLength) is also placed one loop
// above and below wherever that copy falls inside the built stretch
// [-before, loopLength + after], so the ground past "RampB" is the start
// stretch again and the loop cannot be seen. Collectibles are copied below
// "RampB" only (the copy above "RampA" would lie behind the rider).
#include <string>
#include <vector>

#include "course/CourseSettings.h"
#include "course/CourseShape.h"
#include "course/CourseTheme.h"
#include "platform/core/Math.h"

namespace powderline {

struct CourseLayout {
  enum class RampKind { Kicker, Table };
  struct Ramp {
    RampKind kind;
    float x, z;    // centre of the start edge on the snow
    float width, length, height;
    float yaw;     // degrees from the fall line
  };
  struct Grind {
    bool ledge;
    pl::Vector3 start, end;  // the grind line: the object's pivot runs along it
    float width, height;     // ledge body across / rail top above the snow at the start
  };
  struct Tree {
    pl::Vector3 base;  // on the snow
    float height, yaw;
    int variant;
    bool trigger;  // within reach of the rider: touching it is a wipeout
    TreeKind kind = TreeKind::Pine;
  };
  enum class DecorKind { Flag, Rock, Lamp, Gift, Fence, Cabin, Tombstone, Cross, Lantern, FunBox, Banner };
  struct Decor {
    DecorKind kind;
    pl::Vector3 base;
    float size, yaw;  // fences and banners: size is the length along the course
    int colour;       // flags: 0 or 1; gifts, boxes: palette index
  };
  struct Item {
    std::string prefab;
    pl::Vector3 position;
    float yaw;
  };

  float length = 0;                   // loopLength
  float zMin = 0, zMax = 0;           // the built stretch
  pl::Vector3 rampA, rampB, dummyStart;
  pl::Vector3 moveTriggerCenter, moveTriggerSize;
  std::vector<Ramp> ramps;
  std::vector<Grind> grinds;
  std::vector<Tree> trees;
  std::vector<Decor> decor;
  std::vector<Item> items;
  std::vector<pl::Vector3> liftPylons;  // feet of the chairlift's pylons, in z order
  std::vector<pl::Vector3> lights;      // lamps and lanterns: where their light falls on the snow

  static constexpr float kRampDepth = 12;      // "RampA" and "RampB" below the snow: the fall-reset margin
  static constexpr float kMoveTriggerLead = 6; // "MoveTrigger" this far above "RampB"
  static constexpr float kRiderRest = 0.9f;    // rider origin above the snow when it stands on it
  static constexpr float kGrindLift = 0.5f;    // rail top above the grind line (board on the rail while grinding)

  static CourseLayout Build(const CourseSettings& settings, const CourseShape& shape, const CourseTheme& theme);
  // A digest of every placement, for telling two courses apart.
  uint64_t Digest() const;
};

}  // namespace powderline
