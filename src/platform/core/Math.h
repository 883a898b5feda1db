/*
 * Supplies the small value types for vectors, colours, quaternions, matrices, rays, boxes and
 * rectangles, together with scalar helpers. The types are plain data passed mostly by value, with
 * the short operations inline and the longer rotation and matrix work defined in the source file.
 * Quaternions turn vectors, and matrices combine a turn with scale and translation. Functions
 * taking or returning rotations in Euler form use degrees, while the trigonometric wrappers in
 * Mathf take and return radians.
 */
#pragma once
// Maths for the game and the engine layer.
//
// Conventions (every angle in the game depends on them):
//  - Left-handed, y up: +x right, +y up, +z forward.
//  - A positive angle about the up axis turns +z towards +x (clockwise seen from
//    above); a positive angle about the right axis turns +z down.
//  - Euler angles (x, y, z) are degrees, applied z first, then x, then y (yaw is
//    outermost): q = yaw(y) * pitch(x) * roll(z).
//  - Euler readings are each in [0, 360); the pitch is taken in [-90, 90] and
//    then wrapped into [0, 360).
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace pl {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
// Compared with squared lengths as well as plain ones, so the length it stands for depends on the
// place: in Project it means a normal shorter than 0.001.
inline constexpr float kEpsilon = 1e-6f;

struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
  Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
  Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
  constexpr bool operator==(const Vector2&) const = default;
  float magnitude() const { return std::sqrt(x * x + y * y); }
  constexpr float sqrMagnitude() const { return x * x + y * y; }
  // Too short a vector has no reliable direction, so it becomes zero instead of being divided by
  // almost nothing.
  Vector2 normalized() const { float m = magnitude(); return m > 1e-5f ? *this / m : Vector2{}; }
  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    // Clamped, so t = 1.5 gives b and doesn't run past it.
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return a + (b - a) * t;
  }
  static constexpr Vector2 zero() { return {0, 0}; }
  static constexpr Vector2 one() { return {1, 1}; }
};
constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }
  // Exact comparison of components: two vectors that differ by rounding alone are unequal.
  constexpr bool operator==(const Vector3&) const = default;
  // Any index other than 0 or 1 reads z; there is no range check.
  float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
  float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  // Lengths up to 1e-5 give the zero vector. AngleAxis and LookRotation test for that result to
  // detect input without a direction, so it must stay zero.
  Vector3 normalized() const { float m = magnitude(); return m > 1e-5f ? *this / m : Vector3{}; }
  void Normalize() { *this = normalized(); }

  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Cross product in the left-handed frame: Cross(right, up) = forward.
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    // The formula is the same as in a right-handed frame; the handedness lies in how the axes are
    // read. Swapping a and b flips the sign.
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
  static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return a + (b - a) * t;
  }
  // t outside 0 to 1 extends the line: t = 2 lands as far beyond b as b is from a.
  static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  static Vector3 Project(Vector3 v, Vector3 onNormal) {
    float d = Dot(onNormal, onNormal);
    // Dividing by the squared length means onNormal need not be a unit vector. A near-zero normal
    // gives a zero projection.
    return d < kEpsilon ? Vector3{} : onNormal * (Dot(v, onNormal) / d);
  }
  // With a near-zero normal nothing is taken away and v comes back unchanged.
  static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }
  // Unsigned angle in degrees between two directions.
  static float Angle(Vector3 a, Vector3 b);
  static Vector3 Min(Vector3 a, Vector3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
  static Vector3 Max(Vector3 a, Vector3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }

  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
  static constexpr Vector3 up() { return {0, 1, 0}; }
  static constexpr Vector3 down() { return {0, -1, 0}; }
  static constexpr Vector3 right() { return {1, 0, 0}; }
  static constexpr Vector3 left() { return {-1, 0, 0}; }
  static constexpr Vector3 forward() { return {0, 0, 1}; }
  static constexpr Vector3 back() { return {0, 0, -1}; }
};
constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

struct Vector4 {
  // w starts at 0, so a matrix applies no translation until the caller sets w to 1.
  float x = 0, y = 0, z = 0, w = 0;
  constexpr bool operator==(const Vector4&) const = default;
};

// Linear RGBA colour, components 0..1.
struct Color {
  // Starts as opaque white, unlike the vectors, so multiplying by an untouched colour changes
  // nothing.
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  // Scales alpha along with the colour channels, and doesn't clamp the result to 1.
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  static constexpr Color Lerp(Color a, Color b, float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
};

struct Quaternion {
  // The default is the identity rotation, not all zeros, so an unset rotation leaves vectors as
  // they are.
  float x = 0, y = 0, z = 0, w = 1;
  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  // Compares components, so q and -q are unequal here although they are the same rotation; Angle
  // treats them as equal.
  constexpr bool operator==(const Quaternion&) const = default;

  static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
  // Rotation of `degrees` about `axis` (left-handed: positive about +y turns +z to +x).
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  // Euler angles in degrees, z then x then y.
  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
  // Rotation whose forward (+z) is `forward` and whose up is as close to `up` as possible.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
  static Quaternion FromToRotation(Vector3 from, Vector3 to);
  // This is the conjugate, which equals the inverse for a unit quaternion. Normalise first if the
  // length may have drifted.
  static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
  static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  // Angle in degrees of the rotation that takes a to b (0..180).
  static float Angle(Quaternion a, Quaternion b);
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
  static Quaternion Normalize(Quaternion q);

  // Euler reading in degrees, each in [0, 360).
  Vector3 eulerAngles() const;
  Quaternion normalized() const { return Normalize(*this); }

  // The product applies o first and then this rotation, so for unit quaternions (a * b) * v equals
  // a * (b * v). The order matters.
  Quaternion operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  Vector3 operator*(Vector3 v) const;
};

// Column-major 4x4 matrix (m[col][row]), acting on column vectors: p' = M * p.
struct Matrix4x4 {
  // Starts as the identity. The outer index is the column, so the last brace group is the
  // translation column.
  float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
  static Matrix4x4 Identity() { return {}; }
  static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
  static Matrix4x4 Translate(Vector3 t);
  static Matrix4x4 Scale(Vector3 s);
  // Takes row then column and swaps them for the storage; indexing m directly needs the opposite
  // order.
  float& at(int row, int col) { return m[col][row]; }
  float at(int row, int col) const { return m[col][row]; }
  Matrix4x4 operator*(const Matrix4x4& o) const;
  // Treats p as having w = 1 and ignores the bottom row, so it suits TRS matrices but not a
  // perspective projection.
  Vector3 MultiplyPoint3x4(Vector3 p) const;
  Vector3 MultiplyVector(Vector3 v) const;
  // Uses all four rows and doesn't divide by w; for a projected point that is left to the caller.
  Vector4 operator*(Vector4 v) const;
  Matrix4x4 inverse() const;
  Matrix4x4 transpose() const;
  // Sixteen floats in column order, valid for as long as the matrix lives.
  const float* data() const { return &m[0][0]; }
};

struct Ray {
  Vector3 origin;
  Vector3 direction;
  // d counts in lengths of `direction`, so it is a distance when direction has unit length.
  Vector3 GetPoint(float d) const { return origin + direction * d; }
};

// Axis-aligned box: centre and half extents.
struct Bounds {
  Vector3 center;
  // Half the size on each axis. Contains and Encapsulate expect no negative values here.
  Vector3 extents;
  Vector3 size() const { return extents * 2.0f; }
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  bool Contains(Vector3 p) const {
    // Points on a face count as inside, unlike the far edges of Rect.
    return std::abs(p.x - center.x) <= extents.x && std::abs(p.y - center.y) <= extents.y &&
           std::abs(p.z - center.z) <= extents.z;
  }
  void Encapsulate(Vector3 p) {
    // Both corners are taken before center and extents change, since each corner depends on both.
    // A default box is a point at the origin and keeps it: adding (4, 0, 0) gives centre (2, 0, 0)
    // and extents (2, 0, 0). To enclose a set of points, start with center at the first one.
    Vector3 lo = Vector3::Min(min(), p), hi = Vector3::Max(max(), p);
    center = (lo + hi) * 0.5f;
    extents = (hi - lo) * 0.5f;
  }
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr bool operator==(const Rect&) const = default;
  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // The left and top-or-bottom edges at x and y are inside and the far ones outside, so two
  // rectangles sharing an edge don't both claim a point on it.
  bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
};

// Scalar helpers with the game's rounding and wrapping rules.
struct Mathf {
  static constexpr float PI = kPi;
  static constexpr float Deg2Rad = kDeg2Rad;
  static constexpr float Rad2Deg = kRad2Deg;
  static constexpr float Infinity = __builtin_inff();

  // A NaN fails both comparisons and passes through unchanged.
  static constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
  static constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
  static constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
  static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  // Works for a falling range too: from 10 to 0, the value 2.5 gives 0.75. An empty range gives 0
  // rather than dividing by zero.
  static float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
  // Wraps t into [0, length).
  static float Repeat(float t, float length) {
    // floor rounds down for negatives too, so -30 with length 360 gives -30 + 360 = 330. The clamp
    // holds back rounding error at the ends.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
  }
  static float PingPong(float t, float length) {
    // One period is there and back: with length 3, t = 4 lies in a period of 6 and gives 3 - |4 -
    // 3| = 2.
    t = Repeat(t, length * 2.0f);
    return length - std::abs(t - length);
  }
  // Shortest signed difference from `current` to `target`, in (-180, 180].
  static float DeltaAngle(float current, float target) {
    // From 350 to 10 the raw difference -340 wraps to 20; from 10 to 350 it is 340 and becomes -20
    // below. Exactly 180 stays positive.
    float d = Repeat(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
  }
  // Interpolates angles in degrees the shorter way round.
  static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
  static float MoveTowards(float current, float target, float maxDelta) {
    // Returning target itself prevents overshooting and lets callers compare with it exactly. A
    // negative maxDelta moves away from target.
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
  }
  static float MoveTowardsAngle(float current, float target, float maxDelta) {
    float d = DeltaAngle(current, target);
    if (-maxDelta < d && d < maxDelta) return target;
    // The target is restated as current + d so that the step goes the shorter way. The result
    // isn't wrapped: from 10 towards 350 by 15 gives -5.
    return MoveTowards(current, current + d, maxDelta);
  }
  static float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The curve 3t² - 2t³ is flat at both ends, so motion starts and stops gently; t = 0.25 gives
    // 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
  }
  // The remainder with the sign of the dividend (C's fmod).
  static float Fmod(float a, float b) { return std::fmod(a, b); }
  // Zero counts as positive, so the result is 1 or -1 and can be used as a factor.
  static float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
  static float Abs(float v) { return std::abs(v); }
  static float Sqrt(float v) { return std::sqrt(v); }
  static float Sin(float r) { return std::sin(r); }
  static float Cos(float r) { return std::cos(r); }
  static float Atan2(float y, float x) { return std::atan2(y, x); }
  static float Min(float a, float b) { return a < b ? a : b; }
  static float Max(float a, float b) { return a > b ? a : b; }
  // Rounds to the nearest integer; a half goes to the even neighbour.
  static float Round(float v) { return std::nearbyint(v); }
  // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4. The value must fit in an int.
  static int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
  // Rounds down before the cast, which alone would cut towards zero: -1.5 gives -2, not -1.
  static int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
  static int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
  static bool Approximately(float a, float b) {
    // The tolerance grows with the larger value, about 0.001 at 1000, but doesn't drop below 8e-6,
    // so values near zero can still match.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-6f * 8.0f);
  }
};

}  // namespace pl
