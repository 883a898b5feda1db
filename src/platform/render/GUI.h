#pragma once
// The immediate-mode pass: components draw from OnGUI, after the cameras and
// the canvas. Positions are screen pixels, origin top-left, y down, put
// through `matrix` first. Passes with a lower `depth` end up on top.
// The state is reset (identity, white, depth 0) at the start of each frame's
// pass. Headless runs draw and record nothing.
#include <memory>

#include "platform/core/Math.h"

namespace pl {

class Texture;

class GUI {
 public:
  static inline Matrix4x4 matrix{};
  static inline Color color = Color::white();
  static inline int depth = 0;

  static void DrawTexture(const Rect& position, const Texture* image);
  static void DrawTexture(const Rect& position, const std::shared_ptr<Texture>& image) {
    DrawTexture(position, image.get());
  }
  // Back to identity, white, depth 0.
  static void ResetState();
};

}  // namespace pl
