// Euler readings and rotations: the game's angles depend on these conventions.
#include <gtest/gtest.h>

#include "platform/core/Math.h"

namespace {

using pl::Quaternion;
using pl::Vector3;

// Pins down the angle conventions: left-handed axes with y up, angles in degrees, and readings
// from 0 to 360. One table reads Euler angles back and another turns the forward vector, while
// single tests cover composed, look-at and blended rotations and the scalar helpers. Vectors are
// compared axis by axis, within 0.001 unless the caller passes another tolerance.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

struct EulerCase {
  Vector3 set;      // Euler angles given
  Vector3 reading;  // eulerAngles read back
};

class EulerReadings : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerReadings, ReadBackInZeroTo360WithPitchWrapped) {
  // The tolerance is wider than the default, at 0.02 degrees, since float rounding grows when
  // angles are recovered near a vertical pitch.
  ExpectNear(Quaternion::Euler(GetParam().set).eulerAngles(), GetParam().reading, 2e-2f);
}

// Negative angles gain a full turn (-30 reads 330) and large ones lose it (450 reads 90). A pitch
// of 120 is read as 180 - 120 = 60 with yaw and roll at 180. At a pitch of 90 or -90, yaw and roll
// turn about the same axis, and the rows expect the whole turn in yaw.
INSTANTIATE_TEST_SUITE_P(
    Table, EulerReadings,
    ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 0}}, EulerCase{{0, 90, 0}, {0, 90, 0}},
                      EulerCase{{0, -90, 0}, {0, 270, 0}}, EulerCase{{0, 450, 0}, {0, 90, 0}},
                      EulerCase{{30, 0, 0}, {30, 0, 0}}, EulerCase{{-30, 0, 0}, {330, 0, 0}},
                      EulerCase{{0, 0, -45}, {0, 0, 315}}, EulerCase{{10, 20, 30}, {10, 20, 30}},
                      // A pitch past the vertical reads as the same rotation with yaw and roll turned round.
                      EulerCase{{120, 0, 0}, {60, 180, 180}}, EulerCase{{180, 0, 0}, {0, 180, 180}},
                      EulerCase{{90, 0, 0}, {90, 0, 0}}, EulerCase{{-90, 30, 0}, {270, 30, 0}}));

struct TurnCase {
  Vector3 euler;
  Vector3 forwardAfter;
};

class Turns : public ::testing::TestWithParam<TurnCase> {};

TEST_P(Turns, LeftHandedYUp) { ExpectNear(Quaternion::Euler(GetParam().euler) * Vector3::forward(), GetParam().forwardAfter); }

// In the last row the pitch comes first and tips forward to (0, -0.7071, 0.7071); the yaw of 90
// then carries the z part over to x.
INSTANTIATE_TEST_SUITE_P(Table, Turns,
                         ::testing::Values(TurnCase{{0, 90, 0}, {1, 0, 0}},     // +yaw: forward turns right (clockwise from above)
                                           TurnCase{{0, -90, 0}, {-1, 0, 0}},
                                           TurnCase{{90, 0, 0}, {0, -1, 0}},    // +pitch: forward turns down
                                           TurnCase{{0, 0, 90}, {0, 0, 1}},     // roll keeps forward
                                           TurnCase{{45, 90, 0}, {0.7071f, -0.7071f, 0}}));

TEST(Rotations, RollTurnsRightTowardsUpAndZAppliesFirst) {
  ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right(), {0, 1, 0});
  // z first, then x, then y: yaw is outermost.
  Quaternion q = Quaternion::Euler(30, 60, 45);
  // A product of quaternions acts on a vector from right to left, so the factor written last, the
  // roll of 45, is the first to turn it.
  Quaternion composed = Quaternion::AngleAxis(60, Vector3::up()) * Quaternion::AngleAxis(30, Vector3::right()) *
                        Quaternion::AngleAxis(45, Vector3::forward());
  EXPECT_NEAR(Quaternion::Angle(q, composed), 0.0f, 1e-2f);
}

TEST(Rotations, LookRotationAngleAndSlerp) {
  Quaternion look = Quaternion::LookRotation({1, 0, 0});
  ExpectNear(look.eulerAngles(), {0, 90, 0});
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), look), 90.0f, 1e-2f);
  Quaternion half = Quaternion::Slerp(Quaternion::identity(), look, 0.5f);
  ExpectNear(half.eulerAngles(), {0, 45, 0});
  ExpectNear(Quaternion::LookRotation({0, 0, 1}, {0, 1, 0}) * Vector3::up(), {0, 1, 0});
}

struct ScalarCase {
  float got, want;
};

TEST(Mathf, WrappingRoundingAndShortWayAngles) {
  // LerpAngle takes the short way and does not wrap its result: from 350 to 10 is +20, so halfway
  // is 360, and from 10 to 350 is -20, so halfway is 0. Round sends halves to the even neighbour.
  // Fmod keeps the sign of the dividend, whereas Repeat stays in range.
  const ScalarCase cases[] = {
      {pl::Mathf::Repeat(370, 360), 10},        {pl::Mathf::Repeat(-10, 360), 350},
      {pl::Mathf::LerpAngle(350, 10, 0.5f), 360}, {pl::Mathf::LerpAngle(10, 350, 0.5f), 0},
      {pl::Mathf::DeltaAngle(350, 10), 20},     {pl::Mathf::Fmod(-7, 3), -1},
      {pl::Mathf::Round(2.5f), 2},              {pl::Mathf::Round(3.5f), 4},
      {pl::Mathf::Round(-2.5f), -2},            {pl::Mathf::Clamp01(1.5f), 1},
  };
  for (auto& c : cases) EXPECT_FLOAT_EQ(c.got, c.want);
}

}  // namespace
