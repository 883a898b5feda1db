#pragma once
// Straight (not premultiplied) RGBA colour, each channel 0..1, values as written to the PNG.

#include <cstdint>

#include "Geometry.h"

struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;
};

inline Color Hex(std::uint32_t rgb, float alpha = 1.0f) {
  return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
          static_cast<float>(rgb & 0xff) / 255.0f, alpha};
}
inline Color Grey(float v, float alpha = 1.0f) { return {v, v, v, alpha}; }
inline Color Mix(Color a, Color b, float t) {
  return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}
// Scales brightness; alpha is kept.
inline Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
inline Color WithAlpha(Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }
// Lightens towards white (t > 0) or darkens towards black (t < 0).
inline Color Tint(Color c, float t) {
  return t >= 0.0f ? Mix(c, Color{1.0f, 1.0f, 1.0f, c.a}, t) : Mix(c, Color{0.0f, 0.0f, 0.0f, c.a}, -t);
}
inline Color Saturate(Color c) { return {Clamp01(c.r), Clamp01(c.g), Clamp01(c.b), Clamp01(c.a)}; }
inline float Luma(Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }
// Hue in turns (0..1), saturation and value 0..1.
inline Color Hsv(float h, float s, float v, float alpha = 1.0f) {
  h = Fract(h) * 6.0f;
  const int i = static_cast<int>(h) % 6;
  const float f = h - std::floor(h);
  const float p = v * (1.0f - s);
  const float q = v * (1.0f - s * f);
  const float t = v * (1.0f - s * (1.0f - f));
  switch (i) {
    case 0: return {v, t, p, alpha};
    case 1: return {q, v, p, alpha};
    case 2: return {p, v, t, alpha};
    case 3: return {p, q, v, alpha};
    case 4: return {t, p, v, alpha};
    default: return {v, p, q, alpha};
  }
}
// Three-stop gradient: lo at t = 0, mid at 0.5, hi at 1.
inline Color Ramp(Color lo, Color mid, Color hi, float t) {
  t = Clamp01(t);
  return t < 0.5f ? Mix(lo, mid, t * 2.0f) : Mix(mid, hi, t * 2.0f - 1.0f);
}
