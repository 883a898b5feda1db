#pragma once
// Flies a camera down one of our course scenes and hands back each rendered
// picture. The scene is loaded as the game ships it, minus the components
// that run a mission (they would wait for the game controller or jump to the
// start-up scene) and minus its own cameras; a camera of ours flies a few
// units above the snow along the fall line (+z), following the ground found
// by ray casts, swaying gently from side to side and looking down the slope.
// Needs a window (a real display or Xvfb).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pl {
class Runtime;
}

namespace genpromo {

struct Flight {
  std::string scene;       // course scene name ("mission01")
  float seconds = 8;       // clip length
  float speed = 18;        // world units per second down the slope
  float height = 3.5f;     // above the snow
  float sway = 6;          // side-to-side amplitude, world units
  float startZ = 10;       // where the flight begins along the course
};

class CourseFlyby {
 public:
  CourseFlyby();
  ~CourseFlyby();
  // Opens the window and loads the course. False with `error` on failure.
  bool Begin(const Flight& flight, int width, int height, int fps, std::string* error);
  // Renders the next picture (RGBA rows, top first). False at the end.
  bool Next(std::vector<uint8_t>& rgba);

 private:
  float GroundAt(float x, float z, float fallback) const;
  std::unique_ptr<pl::Runtime> runtime_;
  Flight flight_;
  int fps_ = 30, frame_ = 0, frames_ = 0;
  float camHeight_ = 0;
  float startX_ = 0, startY_ = 0, startZ_ = 0;
  bool haveHeight_ = false;
};

}  // namespace genpromo
