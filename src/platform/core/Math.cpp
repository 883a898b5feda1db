/*
 * Implements the rotation and matrix operations behind the vector, quaternion and matrix types.
 * Rotations are built as unit quaternions, from an axis and angle, from Euler angles or from a
 * direction by way of a basis, and are applied to vectors directly or through TRS matrices.
 * Degenerate input, such as a zero axis or a singular matrix, falls back to the identity. The
 * functions keep no state, so they can be called in any order.
 */
#include "platform/core/Math.h"

namespace pl {

float Vector3::Angle(Vector3 a, Vector3 b) {
  float denom = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
  if (denom < 1e-15f) return 0.0f;
  // Rounding can push the ratio just past 1, where acos would return NaN.
  float c = std::clamp(Dot(a, b) / denom, -1.0f, 1.0f);
  return std::acos(c) * kRad2Deg;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  Vector3 n = axis.normalized();
  if (n.sqrMagnitude() < kEpsilon) return identity();
  // A quaternion holds half the angle: 90 degrees about up gives (0, 0.707, 0, 0.707), which turns
  // +z onto +x.
  float h = degrees * kDeg2Rad * 0.5f;
  float s = std::sin(h);
  return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::Euler(float x, float y, float z) {
  // The rightmost factor acts on a vector first, so this order gives roll, then pitch, then yaw.
  // Swapping factors changes every angle read from data.
  return AngleAxis(y, Vector3::up()) * AngleAxis(x, Vector3::right()) * AngleAxis(z, Vector3::forward());
}

Quaternion Quaternion::Normalize(Quaternion q) {
  float m = std::sqrt(Dot(q, q));
  if (m < kEpsilon) return identity();
  return {q.x / m, q.y / m, q.z / m, q.w / m};
}

static Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f) {
  // Columns r, u, f of a rotation matrix.
  float m00 = r.x, m10 = r.y, m20 = r.z;
  float m01 = u.x, m11 = u.y, m21 = u.z;
  float m02 = f.x, m12 = f.y, m22 = f.z;
  // Each branch first finds a component that is far from zero, because s is four times that
  // component and the others are divided by it. A half turn about y has diagonal (-1, 1, -1) and
  // trace -1, so the third branch runs with s = 4 and gives y = 1.
  float trace = m00 + m11 + m22;
  Quaternion q;
  if (trace > 0.0f) {
    float s = std::sqrt(trace + 1.0f) * 2.0f;
    q.w = 0.25f * s;
    q.x = (m21 - m12) / s;
    q.y = (m02 - m20) / s;
    q.z = (m10 - m01) / s;
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q.w = (m21 - m12) / s;
    q.x = 0.25f * s;
    q.y = (m01 + m10) / s;
    q.z = (m02 + m20) / s;
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q.w = (m02 - m20) / s;
    q.x = (m01 + m10) / s;
    q.y = 0.25f * s;
    q.z = (m12 + m21) / s;
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q.w = (m10 - m01) / s;
    q.x = (m02 + m20) / s;
    q.y = (m12 + m21) / s;
    q.z = 0.25f * s;
  }
  return Quaternion::Normalize(q);
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  Vector3 f = forward.normalized();
  if (f.sqrMagnitude() < kEpsilon) return identity();
  // `up` need not be perpendicular to f: the cross product drops the part along f, and u is
  // rebuilt below from f and r.
  Vector3 r = Vector3::Cross(up, f);
  if (r.sqrMagnitude() < 1e-10f) {
    // Looking straight along `up`: any right vector perpendicular to f will do.
    r = Vector3::Cross(std::abs(f.y) < 0.99f ? Vector3::up() : Vector3::forward(), f);
    // For a nearly vertical f this replaces the right vector chosen above. The sign makes right
    // come out as +x whether f points straight up or straight down.
    if (std::abs(f.y) >= 0.99f) r = Vector3::Cross(Vector3::back() * Mathf::Sign(f.y), f);
  }
  r = r.normalized();
  Vector3 u = Vector3::Cross(f, r);
  return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  Vector3 a = from.normalized(), b = to.normalized();
  float d = Vector3::Dot(a, b);
  if (d >= 1.0f - 1e-6f) return identity();
  // Opposite directions have a zero cross product, so any perpendicular axis serves for the half
  // turn. Right is tried first, then up if a itself lies along right.
  if (d <= -1.0f + 1e-6f) {
    Vector3 axis = Vector3::Cross(Vector3::right(), a);
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
    return AngleAxis(180.0f, axis);
  }
  Vector3 c = Vector3::Cross(a, b);
  // The cross product has length sin(angle) and w is 1 + cos(angle), which is in the ratio of the
  // half-angle sine and cosine, so normalising is enough. A zero input vector gives (0, 0, 0, 1),
  // the identity.
  return Normalize({c.x, c.y, c.z, 1.0f + d});
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // q and -q are the same rotation, so the sign of the dot product is dropped. Angles below about
  // 0.16 degrees read as 0, since acos is imprecise that close to 1.
  float d = std::min(std::abs(Dot(a, b)), 1.0f);
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * kRad2Deg;
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  float d = Dot(a, b);
  // Negating b leaves its rotation unchanged but makes the blend take the shorter arc.
  if (d < 0.0f) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  // Nearly equal rotations make sin(theta) tiny and the weights below unstable, so a normalised
  // straight blend is used.
  if (d > 0.9995f) {
    return Normalize({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t});
  }
  float theta = std::acos(std::clamp(d, -1.0f, 1.0f));
  float s = std::sin(theta);
  float wa = std::sin((1.0f - t) * theta) / s, wb = std::sin(t * theta) / s;
  return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

// Holds for a unit quaternion; another length would distort the vector as well as turn it.
Vector3 Quaternion::operator*(Vector3 v) const {
  // v' = q v q*, expanded.
  float x2 = x * 2, y2 = y * 2, z2 = z * 2;
  float xx = x * x2, yy = y * y2, zz = z * z2, xy = x * y2, xz = x * z2, yz = y * z2;
  float wx = w * x2, wy = w * y2, wz = w * z2;
  return {(1 - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
          (xy + wz) * v.x + (1 - (xx + zz)) * v.y + (yz - wx) * v.z,
          (xz - wy) * v.x + (yz + wx) * v.y + (1 - (xx + yy)) * v.z};
}

static float Wrap360(float deg) {
  // fmod keeps the sign of its input, so -30 stays -30 here and becomes 330 on the next line.
  float r = std::fmod(deg, 360.0f);
  if (r < 0.0f) r += 360.0f;
  if (r >= 360.0f) r -= 360.0f;
  // Tiny negative readings (rounding noise) read as 0 rather than 359.99999.
  if (r > 360.0f - 1e-4f) r = 0.0f;
  return r;
}

Vector3 Quaternion::eulerAngles() const {
  Quaternion q = Normalize(*this);
  // Rotation matrix entries of R = Ry * Rx * Rz (row, column).
  float r02 = 2 * (q.x * q.z + q.w * q.y);
  float r12 = 2 * (q.y * q.z - q.w * q.x);
  float r22 = 1 - 2 * (q.x * q.x + q.y * q.y);
  float r10 = 2 * (q.x * q.y + q.w * q.z);
  float r11 = 1 - 2 * (q.x * q.x + q.z * q.z);
  float r00 = 1 - 2 * (q.y * q.y + q.z * q.z);
  float r20 = 2 * (q.x * q.z - q.w * q.y);
  float sx = std::clamp(-r12, -1.0f, 1.0f);
  float ex, ey, ez;
  // Within about 0.26 degrees of straight up or down, yaw and roll turn about the same axis and
  // can't be told apart. The whole turn goes to yaw: Euler(90, 50, 20) reads back as (90, 30, 0).
  if (std::abs(sx) > 0.99999f) {
    ex = sx > 0 ? 90.0f : -90.0f;
    ey = std::atan2(-r20, r00) * kRad2Deg;
    ez = 0.0f;
  } else {
    ex = std::asin(sx) * kRad2Deg;
    ey = std::atan2(r02, r22) * kRad2Deg;
    ez = std::atan2(r10, r11) * kRad2Deg;
  }
  return {Wrap360(ex), Wrap360(ey), Wrap360(ez)};
}

// The columns are the scaled axes after rotation, followed by the translation, so a point is
// scaled, rotated and then moved.
Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion r, Vector3 s) {
  Matrix4x4 o;
  Vector3 cx = r * Vector3{s.x, 0, 0}, cy = r * Vector3{0, s.y, 0}, cz = r * Vector3{0, 0, s.z};
  o.m[0][0] = cx.x; o.m[0][1] = cx.y; o.m[0][2] = cx.z; o.m[0][3] = 0;
  o.m[1][0] = cy.x; o.m[1][1] = cy.y; o.m[1][2] = cy.z; o.m[1][3] = 0;
  o.m[2][0] = cz.x; o.m[2][1] = cz.y; o.m[2][2] = cz.z; o.m[2][3] = 0;
  o.m[3][0] = t.x;  o.m[3][1] = t.y;  o.m[3][2] = t.z;  o.m[3][3] = 1;
  return o;
}

Matrix4x4 Matrix4x4::Translate(Vector3 t) { return TRS(t, Quaternion::identity(), Vector3::one()); }
Matrix4x4 Matrix4x4::Scale(Vector3 s) { return TRS(Vector3::zero(), Quaternion::identity(), s); }

// The right operand acts first: (A * B) applied to p equals A applied to (B applied to p).
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
  Matrix4x4 r;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += at(row, k) * o.at(k, c);
      r.at(row, c) = s;
    }
  return r;
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
  return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
          at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
          at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
}

// Leaves out the translation column, so directions and offsets turn and scale but don't move.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z, at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
          at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
  float in[4] = {v.x, v.y, v.z, v.w}, out[4];
  for (int r = 0; r < 4; ++r) out[r] = at(r, 0) * in[0] + at(r, 1) * in[1] + at(r, 2) * in[2] + at(r, 3) * in[3];
  return {out[0], out[1], out[2], out[3]};
}

Matrix4x4 Matrix4x4::transpose() const {
  Matrix4x4 r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) r.m[i][j] = m[j][i];
  return r;
}

Matrix4x4 Matrix4x4::inverse() const {
  // The cofactors work on the flat storage order. That is valid for columns as well as rows,
  // because the inverse of a transpose is the transpose of the inverse.
  const float* a = data();
  float inv[16];
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] + a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] + a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] - a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
  float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  Matrix4x4 r;
  // A matrix with almost no volume yields the identity, not an error. The test is absolute: a
  // uniform scale of 1e-7 has a determinant near 1e-21 and falls under it.
  if (std::abs(det) < 1e-20f) return r;
  float invDet = 1.0f / det;
  float* o = &r.m[0][0];
  for (int i = 0; i < 16; ++i) o[i] = inv[i] * invDet;
  return r;
}

}  // namespace pl
