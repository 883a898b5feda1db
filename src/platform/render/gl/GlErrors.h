#pragma once
// Makes OpenGL errors visible. When checking is on (debug builds, the render
// tests, or POWDERLINE_GL_CHECKS=1 in the environment): the driver's debug
// output (KHR_debug) reports each error as it happens where the driver has
// it, and otherwise every pass ends with a glGetError check. Each error is
// logged with the pass it came from and counted. Off, nothing is asked of
// the driver (glGetError waits for the GPU).
#include <string>

namespace pl {

class GlErrors {
 public:
  static bool enabled();
  static void SetEnabled(bool on);
  // Ask for a debug context before it is made (window code).
  static bool wantDebugContext() { return enabled(); }
  // Right after the context is made current.
  static void Install();
  // At the end of a pass ("camera", "sprites").
  static void AfterPass(const char* pass);
  // Errors seen since start (or the last Reset), and the last one's text.
  static int count();
  static const std::string& last();
  static void Reset();
};

}  // namespace pl
