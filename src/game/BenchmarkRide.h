#pragma once
// The benchmark ride: a fixed, scripted minute on a course, the same on
// every machine. The rider is put straight on the course (no title, no
// briefing), steers and jumps to a fixed pattern, and each frame advances
// the game by exactly 1/60 s whatever it took to draw, so only the drawing
// speed differs between runs.
#include <string>

#include "game/GameControl.h"

namespace pl {
class Runtime;
}

namespace powderline {

// The controller's fields without its start-up sequence or mission clock:
// the ride simply runs.
class RidingControl : public GameControl {
 public:
  void Awake() override {}
  void Start() override {}
  void Update() override {}
};

struct BenchmarkRide {
  static constexpr long long kWarmUpFrames = 120;  // loading, first uploads
  static constexpr long long kRideFrames = 3600;   // one minute at 1/60 s

  // Scripted input for the ride: weaving turns and a jump now and then,
  // counted from frame `first`, for `frames` frames.
  static std::string Script(long long first, long long frames);

  // Adds the riding controller (kept across scene loads) to the running world.
  static void AddController(pl::Runtime& runtime);
};

}  // namespace powderline
