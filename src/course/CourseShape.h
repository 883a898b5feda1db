#pragma once
// The course's snow surface as a height field, periodic down the fall line:
//   h(x, z) = -z * tan(slope) + rolls(z) + bumps(x, z) + banks(x)
// where rolls and bumps repeat every loopLength, so h(x, z + L) is h(x, z)
// lowered by L * tan(slope) and the course loop lands on identical ground.
// banks(x) is 0 across the middle of the course and rises to `banks` at the
// edge of the rideable width; beyond it the ground follows the course's
// profile (a valley wall, a gully, a bowl, a ridge falling away).
//
// Everything is drawn from the seed; two shapes made from equal settings
// answer every query alike.
#include <array>
#include <string>

#include "course/CourseSettings.h"
#include "platform/core/Math.h"

namespace powderline {

class CourseShape {
 public:
  explicit CourseShape(const CourseSettings& settings);

  float loopLength() const { return length_; }
  float tanSlope() const { return tan_; }
  float halfWidth() const { return halfWidth_; }
  // Half the width of the built surface (rideable width plus the walls).
  float outerHalfWidth() const { return halfWidth_ + wallRun_; }
  float wallRun() const { return wallRun_; }
  enum class Profile { Valley, Gully, Bowl, Ridge, View };
  Profile profile() const { return profile_; }
  // A known profile name, else the valley.
  static Profile ProfileNamed(const std::string& name);

  float Height(float x, float z) const;
  // Surface normal (unit, pointing up).
  pl::Vector3 Normal(float x, float z) const;
  // The point on the surface straight above or below (x, z).
  pl::Vector3 Surface(float x, float z) const { return {x, Height(x, z), z}; }
  // The periodic part alone (no mean slope): the same at z and z + L.
  float Relief(float x, float z) const;
  float Banks(float x) const;

  static constexpr float kWallRun = 40;   // world units of valley wall beyond each bank, by default
  static constexpr float kBankRun = 9;    // the banks rise over this much of the rideable width

 private:
  struct Wave {
    float kz, kx, amp, phase;  // kz in radians per unit of z (a whole number of cycles per loop)
  };
  static constexpr int kRolls = 3, kBumps = 6;
  float Wall(float u, float side) const;  // ground above the bank's edge, u units beyond it

  float length_, tan_, halfWidth_, banks_, wallRun_;
  Profile profile_;
  std::array<Wave, kRolls> rolls_;
  std::array<Wave, kBumps> bumps_;
};

}  // namespace powderline
