#pragma once
// Building blocks of the sounds: band-limited oscillators, envelopes and a state-variable
// filter. Times in seconds, frequencies in Hz, phases in cycles (0..1).

#include <cmath>
#include <functional>
#include <vector>

#include "Sound.h"

namespace synth {

constexpr double kRate = Sound::kSampleRate;
constexpr double kTwoPi = 6.283185307179586;

inline float Sine(double phase) { return static_cast<float>(std::sin(kTwoPi * phase)); }

// Correction that removes most aliasing from a jump at phase 0 (dt = frequency / rate).
inline float PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return static_cast<float>(t + t - t * t - 1.0);
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return static_cast<float>(t * t + t + t + 1.0);
  }
  return 0.0f;
}
inline float Saw(double phase, double dt) { return static_cast<float>(2.0 * phase - 1.0) - PolyBlep(phase, dt); }
inline float Square(double phase, double dt) {
  const double shifted = phase + 0.5 - std::floor(phase + 0.5);
  return (phase < 0.5 ? 1.0f : -1.0f) + PolyBlep(phase, dt) - PolyBlep(shifted, dt);
}
inline float Triangle(double phase) { return static_cast<float>(1.0 - 4.0 * std::fabs(phase - 0.5)); }

inline float MidiHz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

// Attack-decay-sustain-release level at time t of a note held for `held` seconds.
inline float Adsr(double t, double attack, double decay, float sustain, double release, double held) {
  auto level = [&](double x) -> float {
    if (x < attack) return static_cast<float>(x / attack);
    if (x < attack + decay) return static_cast<float>(1.0 - (1.0 - sustain) * (x - attack) / decay);
    return sustain;
  };
  if (t < held) return level(t);
  const double r = t - held;
  if (r >= release) return 0.0f;
  return level(held) * static_cast<float>(1.0 - r / release);
}
// Sharp attack, exponential decay with time constant tau.
inline float Pluck(double t, double attack, double tau) {
  if (t < 0.0) return 0.0f;
  if (t < attack) return static_cast<float>(t / attack);
  return static_cast<float>(std::exp(-(t - attack) / tau));
}

// Fills a buffer of `seconds` by calling fn(time, index).
inline std::vector<float> Render(double seconds, const std::function<float(double, size_t)>& fn) {
  std::vector<float> out(static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < out.size(); ++i) out[i] = fn(static_cast<double>(i) / kRate, i);
  return out;
}

// Phase accumulator for oscillators whose pitch moves.
struct Phase {
  double value = 0.0;
  double dt = 0.0;
  double Step(double hz) {
    dt = hz / kRate;
    const double current = value;
    value += dt;
    value -= std::floor(value);
    return current;
  }
};

// Trapezoidal state-variable filter: low, band and high pass outputs of one stage,
// stable while the cutoff moves from sample to sample.
class Svf {
 public:
  struct Out {
    float low;
    float band;
    float high;
  };
  Out Process(float x, float cutoffHz, float resonanceQ) {
    const double fc = std::min(static_cast<double>(cutoffHz), kRate * 0.45);
    const double g = std::tan(3.141592653589793 * fc / kRate);
    const double k = 1.0 / resonanceQ;
    const double a1 = 1.0 / (1.0 + g * (g + k));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = x - ic2;
    const double v1 = a1 * ic1 + a2 * v3;
    const double v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2.0 * v1 - ic1;
    ic2 = 2.0 * v2 - ic2;
    return {static_cast<float>(v2), static_cast<float>(v1), static_cast<float>(x - k * v1 - v2)};
  }
  float Low(float x, float hz, float q = 0.707f) { return Process(x, hz, q).low; }
  float Band(float x, float hz, float q = 0.707f) { return Process(x, hz, q).band; }
  float High(float x, float hz, float q = 0.707f) { return Process(x, hz, q).high; }

 private:
  double ic1 = 0.0;
  double ic2 = 0.0;
};

}  // namespace synth
