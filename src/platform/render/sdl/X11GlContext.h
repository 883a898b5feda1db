#pragma once
// The OpenGL context of the window on an X11 desktop, made by the game rather
// than by SDL. SDL loads the whole OpenGL driver before it creates an OpenGL
// window (on a software renderer, tens of milliseconds of library loading);
// this way the window opens as a plain X11 window, shows the title's colour at
// once, and the driver loads behind it. Null wherever it does not apply (not
// X11, no GLX 1.3 with context attributes, no configuration matching the
// window's visual): the window then goes SDL's own way.
#include <memory>
#include <string>

struct SDL_Window;

namespace pl {

struct Color;

class X11GlContext {
 public:
  // Whether `window` is an X11 window this class can paint and draw into.
  static bool Applies(SDL_Window* window);
  // Paints the window in `color` by the X server itself (no OpenGL), and,
  // with `progress` in 0..1, the loading bar; true when it was painted.
  static bool Paint(SDL_Window* window, const Color& color, float progress);
  // A 3.3 core context on the window, current. Null with `error`.
  static std::unique_ptr<X11GlContext> Create(SDL_Window* window, bool debug, std::string* error);
  ~X11GlContext();
  X11GlContext(const X11GlContext&) = delete;
  X11GlContext& operator=(const X11GlContext&) = delete;

  void MakeCurrent();
  // 0 or 1; false when the driver cannot change it.
  bool SetSwapInterval(int interval);
  void Swap();

 private:
  X11GlContext() = default;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace pl
