/*
 * Computes lattice noise from hashed cell coordinates, so a value depends on position and seed
 * with no stored table. Perlin blends four corner gradients, Fbm and Ridged sum it over octaves,
 * and Cells measures the distance to scattered points. Repetition comes from wrapping the cell
 * indices before they are hashed, while distances keep using the unwrapped position.
 */
#include "Noise.h"

#include <cmath>

#include "Geometry.h"
#include "Rng.h"

namespace {

// Slope and curvature are zero at 0 and 1, so neighbouring cells join without visible creases.
float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

int Wrap(int i, int period) { return period > 0 ? WrapIndex(i, period) : i; }

float Corner(int ix, int iy, float fx, float fy, std::uint32_t seed) {
  // Sixteen evenly spread gradient directions.
  const float angle = static_cast<float>(HashCell(ix, iy, seed) & 15u) * (kTau / 16.0f);
  return std::cos(angle) * fx + std::sin(angle) * fy;
}

}  // namespace

float Noise::Perlin(float x, float y, int periodX, int periodY) const {
  const float fx0 = std::floor(x);
  const float fy0 = std::floor(y);
  const int ix = static_cast<int>(fx0);
  const int iy = static_cast<int>(fy0);
  const float fx = x - fx0;
  const float fy = y - fy0;
  // Both corners are wrapped separately: with period 4, cell 3 has corners 3 and 0, which makes
  // the right edge meet the left.
  const int x0 = Wrap(ix, periodX);
  const int x1 = Wrap(ix + 1, periodX);
  const int y0 = Wrap(iy, periodY);
  const int y1 = Wrap(iy + 1, periodY);
  const float n00 = Corner(x0, y0, fx, fy, seed);
  const float n10 = Corner(x1, y0, fx - 1.0f, fy, seed);
  const float n01 = Corner(x0, y1, fx, fy - 1.0f, seed);
  const float n11 = Corner(x1, y1, fx - 1.0f, fy - 1.0f, seed);
  const float u = Fade(fx);
  const float v = Fade(fy);
  // Unit gradients in two dimensions reach about 0.707, and 1.41 stretches that to roughly 1.
  return 1.41f * Mix(Mix(n00, n10, u), Mix(n01, n11, u), v);
}

float Noise::Fbm(float x, float y, int periodX, int periodY, int octaves, float gain) const {
  float sum = 0.0f;
  float amp = 1.0f;
  float norm = 0.0f;
  for (int i = 0; i < octaves; ++i) {
    // A separate seed for each octave keeps the layers from lining up as scaled copies around the
    // origin.
    sum += amp * Noise(seed + 101u * static_cast<std::uint32_t>(i)).Perlin(x, y, periodX, periodY);
    norm += amp;
    amp *= gain;
    x *= 2.0f;
    y *= 2.0f;
    periodX *= 2;
    periodY *= 2;
  }
  // Dividing by the summed weights keeps the range independent of octaves and gain; octaves must
  // be at least 1.
  return sum / norm;
}

float Noise::Ridged(float x, float y, int periodX, int periodY, int octaves, float gain) const {
  float sum = 0.0f;
  float amp = 1.0f;
  float norm = 0.0f;
  for (int i = 0; i < octaves; ++i) {
    const float n = 1.0f - std::fabs(Noise(seed + 977u * static_cast<std::uint32_t>(i)).Perlin(x, y, periodX, periodY));
    sum += amp * n * n;
    norm += amp;
    amp *= gain;
    x *= 2.0f;
    y *= 2.0f;
    periodX *= 2;
    periodY *= 2;
  }
  return sum / norm;
}

float Noise::Cells(float x, float y, int periodX, int periodY) const {
  const int ix = static_cast<int>(std::floor(x));
  const int iy = static_cast<int>(std::floor(y));
  float best = 10.0f;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const int cx = ix + dx;
      const int cy = iy + dy;
      const int hx = Wrap(cx, periodX);
      const int hy = Wrap(cy, periodY);
      // The hash takes the wrapped cell but the position the unwrapped one, so a point across the
      // seam lies next to the sample. Points stay 0.1 away from their cell's borders.
      const float px = static_cast<float>(cx) + 0.1f + 0.8f * HashUnit(hx, hy, seed);
      const float py = static_cast<float>(cy) + 0.1f + 0.8f * HashUnit(hx, hy, seed ^ 0x5bd1e995u);
      best = std::min(best, std::hypot(x - px, y - py));
    }
  }
  return best;
}
