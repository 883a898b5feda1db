/*
 * Feeds a mono sample into two independent sides, each summing eight parallel feedback delays and
 * then smearing the sum through four all-passes in series. The delay buffers keep their contents
 * between calls, so samples must arrive in playing order and a Reverb carries its tail into the
 * next clip.
 */
#include "Reverb.h"

#include "Sound.h"

namespace {
const int kCombLengths[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
const int kAllPassLengths[] = {556, 441, 341, 225};
// Extra samples on each right-hand delay (1116 becomes 1139), which makes the sides differ.
const int kStereoSpread = 23;
}  // namespace

// Sizes 0 to 1 give a feedback of 0.7 to 0.98. It must stay below 1 or the tail would never die
// away.
Reverb::Reverb(float size, float damping) : feedback(0.7f + 0.28f * size), damp(damping * 0.4f) {
  for (int side = 0; side < 2; ++side) {
    for (int length : kCombLengths) {
      Comb comb;
      comb.buffer.assign(static_cast<size_t>(length + side * kStereoSpread), 0.0f);
      combs[side].push_back(comb);
    }
    for (int length : kAllPassLengths) {
      AllPass pass;
      pass.buffer.assign(static_cast<size_t>(length + side * kStereoSpread), 0.0f);
      allPasses[side].push_back(pass);
    }
  }
}

void Reverb::Process(float in, float& left, float& right) {
  float out[2] = {0.0f, 0.0f};
  const float input = in * 0.015f;
  for (int side = 0; side < 2; ++side) {
    for (Comb& c : combs[side]) {
      const float y = c.buffer[c.index];
      // A low-pass inside the loop: each trip round loses more treble.
      c.store = y * (1.0f - damp) + c.store * damp;
      c.buffer[c.index] = input + c.store * feedback;
      c.index = (c.index + 1) % c.buffer.size();
      out[side] += y;
    }
    for (AllPass& a : allPasses[side]) {
      const float b = a.buffer[a.index];
      // Must be stored before out[side] is overwritten, as both lines need the incoming value.
      a.buffer[a.index] = out[side] + b * 0.5f;
      a.index = (a.index + 1) % a.buffer.size();
      out[side] = b - out[side];
    }
  }
  left = out[0];
  right = out[1];
}

void Reverb::Apply(const Sound& dry, Sound& out, float wet, bool loop) {
  const int frames = dry.Frames();
  const int passes = loop ? 2 : 1;
  for (int pass = 0; pass < passes; ++pass) {
    const bool keep = pass == passes - 1;
    for (int i = 0; i < frames; ++i) {
      float in = 0.0f;
      for (int c = 0; c < dry.Channels(); ++c) in += dry.Channel(c)[static_cast<size_t>(i)];
      float l = 0.0f;
      float r = 0.0f;
      Process(in, l, r);
      // The first pass only fills the delays with the clip's tail.
      if (!keep) continue;
      if (out.Channels() == 1) {
        out.Channel(0)[static_cast<size_t>(i)] += wet * 0.5f * (l + r);
      } else {
        out.Channel(0)[static_cast<size_t>(i)] += wet * l;
        out.Channel(1)[static_cast<size_t>(i)] += wet * r;
      }
    }
  }
}
