#pragma once
// Gradient noise that can repeat: with a period of P lattice cells the value at x + P equals
// the value at x, which is how the tileable textures and the panorama close their seams.

#include <cstdint>

class Noise {
 public:
  explicit Noise(std::uint32_t seed) : seed(seed) {}

  // Perlin noise, roughly -1..1. periodX/periodY in lattice cells; 0 means no repeat.
  float Perlin(float x, float y, int periodX = 0, int periodY = 0) const;
  // Sum of octaves; each octave doubles the frequency and the period, so the sum repeats
  // with the period of the first octave. Roughly -1..1.
  float Fbm(float x, float y, int periodX, int periodY, int octaves, float gain = 0.5f) const;
  // 1 - |noise| summed over octaves: sharp crests, for mountain ridges and cracks. 0..1.
  float Ridged(float x, float y, int periodX, int periodY, int octaves, float gain = 0.5f) const;
  // Distance to the nearest jittered cell point (Worley F1), in cells; repeats like Perlin.
  float Cells(float x, float y, int periodX = 0, int periodY = 0) const;

 private:
  std::uint32_t seed;
};
