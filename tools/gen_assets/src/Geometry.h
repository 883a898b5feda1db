#pragma once
// Small 2D maths for drawing. Picture coordinates are pixels, x to the right, y down.

#include <algorithm>
#include <cmath>

constexpr float kPi = 3.14159265358979323846f;
constexpr float kTau = 2.0f * kPi;

struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;
};

inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
inline Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
inline Vec2 operator*(float k, Vec2 a) { return {a.x * k, a.y * k}; }
inline Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float Length(Vec2 a) { return std::sqrt(Dot(a, a)); }
inline Vec2 Normalize(Vec2 a) {
  const float len = Length(a);
  return len > 0.0f ? a / len : Vec2{0.0f, 0.0f};
}
inline Vec2 Rotate(Vec2 p, float radians) {
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  return {p.x * c - p.y * s, p.x * s + p.y * c};
}
// Point on a circle; angles in radians, 0 to the right, growing clockwise on screen.
inline Vec2 Polar(Vec2 centre, float radius, float radians) {
  return {centre.x + radius * std::cos(radians), centre.y + radius * std::sin(radians)};
}

inline float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Mix(float a, float b, float t) { return a + (b - a) * t; }
inline float Smoothstep(float e0, float e1, float x) {
  const float t = Clamp01((x - e0) / (e1 - e0));
  return t * t * (3.0f - 2.0f * t);
}
inline float Fract(float v) { return v - std::floor(v); }
// Coverage of a pixel by a shape whose signed distance (pixels, negative inside) is d.
inline float Coverage(float d) { return Clamp01(0.5f - d); }
// Positive remainder, for wrapping indices and lattice cells.
inline int WrapIndex(int i, int n) {
  const int m = i % n;
  return m < 0 ? m + n : m;
}
inline float WrapFloat(float v, float period) { return v - period * std::floor(v / period); }
