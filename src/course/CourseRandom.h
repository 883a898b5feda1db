#pragma once
// The course generator's own random numbers: a small fixed algorithm
// (SplitMix64), so a seed gives the same course with every compiler and
// standard library.
#include <cstdint>

namespace powderline {

class CourseRandom {
 public:
  explicit CourseRandom(uint64_t seed) : state_(seed) {}
  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, 1).
  float Value() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24); }
  float Range(float lo, float hi) { return lo + (hi - lo) * Value(); }
  int Range(int lo, int hiExclusive) {
    return hiExclusive <= lo ? lo : lo + static_cast<int>(Next() % static_cast<uint64_t>(hiExclusive - lo));
  }

 private:
  uint64_t state_;
};

}  // namespace powderline
