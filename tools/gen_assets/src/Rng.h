#pragma once
// Seeded random numbers (SplitMix64). The standard distributions differ between library
// versions, so everything random in the assets comes from here.

#include <cstdint>

class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}

  std::uint64_t Next() {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, 1).
  float Uniform() { return static_cast<float>(Next() >> 40) * (1.0f / 16777216.0f); }
  float Range(float lo, float hi) { return lo + (hi - lo) * Uniform(); }
  // Uniform in [-1, 1).
  float Signed() { return Uniform() * 2.0f - 1.0f; }
  int Int(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
  bool Chance(float p) { return Uniform() < p; }

 private:
  std::uint64_t state;
};

// Stateless hash of lattice coordinates, for patterns that need a value per cell.
inline std::uint32_t HashCell(int x, int y, std::uint32_t seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8DA6B343u ^ static_cast<std::uint32_t>(y) * 0xD8163841u ^
                    seed * 0xCB1AB31Fu;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}
inline float HashUnit(int x, int y, std::uint32_t seed) {
  return static_cast<float>(HashCell(x, y, seed) >> 8) * (1.0f / 16777216.0f);
}
