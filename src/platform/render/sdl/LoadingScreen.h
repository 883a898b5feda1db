#pragma once
// What the window shows while the game loads, drawn without a shader, a
// texture or a file: the splash screen's backdrop (#0B1F3A, the Splash menu
// of the start-up scene) with a thin bar low in the middle that fills as the
// loading goes on.
#include <algorithm>

#include "platform/core/Math.h"

namespace pl {

struct LoadingScreen {
  static constexpr Color kBackground{11 / 255.0f, 31 / 255.0f, 58 / 255.0f, 1.0f};
  static constexpr Color kTrack{30 / 255.0f, 55 / 255.0f, 92 / 255.0f, 1.0f};
  static constexpr Color kFill{140 / 255.0f, 184 / 255.0f, 235 / 255.0f, 1.0f};

  // The bar's place in a window of `width` x `height` pixels, from the top
  // left, and how much of it is filled at `progress` (0..1).
  int x = 0, y = 0, w = 0, h = 0, filled = 0;
  static LoadingScreen At(int width, int height, float progress) {
    LoadingScreen s;
    s.w = std::max(40, width / 4);
    s.h = std::max(3, height / 180);
    s.x = (width - s.w) / 2;
    s.y = height - height / 8;
    s.filled = static_cast<int>(static_cast<float>(s.w) * std::clamp(progress, 0.0f, 1.0f) + 0.5f);
    return s;
  }
};

}  // namespace pl
