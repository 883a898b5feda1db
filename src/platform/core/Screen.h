#pragma once
// The size of the game's screen in pixels. The window service keeps it up to
// date; headless runs have a 1280x720 screen.
#include "platform/core/Runtime.h"

namespace pl {

struct Screen {
  static int width() { return Runtime::Current().screenWidth(); }
  static int height() { return Runtime::Current().screenHeight(); }
  static float dpi() { return 96.0f; }
};

}  // namespace pl
