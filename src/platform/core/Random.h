#pragma once
// Uniform random numbers; seedable so tests and --seed runs repeat exactly.
#include <cstdint>
#include <random>

namespace pl {

class Random {
 public:
  explicit Random(uint64_t seed = 0x5eed) : engine_(seed), seed_(seed) {}
  void Seed(uint64_t seed) {
    engine_.seed(seed);
    seed_ = seed;
  }
  // The seed last given.
  uint64_t seed() const { return seed_; }
  // A fresh seed drawn from this generator (for a course's own sequence).
  uint64_t NextSeed() { return engine_(); }
  // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine_);
  }
  // Float in [minInclusive, maxInclusive].
  float Range(float lo, float hi) { return lo + (hi - lo) * value(); }
  float value() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(engine_); }

 private:
  std::mt19937_64 engine_;
  uint64_t seed_;
};

}  // namespace pl
