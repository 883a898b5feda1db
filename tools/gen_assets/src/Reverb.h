#pragma once
// A small stereo room (parallel damped combs into series all-passes, after Schroeder and
// Moorer). Used on the music send and to give the jingles some air.

#include <cstddef>
#include <vector>

class Sound;

class Reverb {
 public:
  // size 0..1 (longer tail), damping 0..1 (darker tail).
  Reverb(float size, float damping);

  void Process(float in, float& left, float& right);
  // Adds the reverb of `dry` into `out` at `wet` gain. With loop the clip is run through
  // twice and the second pass kept, so the tail of the end rings on into the start.
  void Apply(const Sound& dry, Sound& out, float wet, bool loop);

 private:
  struct Comb {
    std::vector<float> buffer;
    std::size_t index = 0;
    float store = 0.0f;
  };
  struct AllPass {
    std::vector<float> buffer;
    std::size_t index = 0;
  };
  std::vector<Comb> combs[2];
  std::vector<AllPass> allPasses[2];
  float feedback;
  float damp;
};
