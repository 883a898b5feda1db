/*
 * Paints and drives an X11 window through Xlib and GLX, without SDL's OpenGL support. Paint needs
 * no context and can put the backdrop and bar on screen before Create is called. Create finds a
 * GLX configuration with the window's own visual, makes a 3.3 core context under a temporary X
 * error handler and leaves it current. The display and window belong to SDL throughout, so an
 * X11GlContext must be destroyed before its window.
 */
#include "platform/render/sdl/X11GlContext.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <GL/glx.h>

#include <algorithm>
#include <cstring>

#include "platform/core/Math.h"
#include "platform/render/sdl/LoadingScreen.h"

namespace pl {
namespace {

bool NativeWindow(SDL_Window* window, Display** display, Window* xwindow) {
  SDL_SysWMinfo info;
  // SDL checks this version to know which layout of the struct the caller was built with, so it is
  // filled in before the query.
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  *display = info.info.x11.display;
  *xwindow = info.info.x11.window;
  return *display && *xwindow;
}

// One channel of a TrueColor or DirectColor pixel.
unsigned long Channel(unsigned long mask, float value) {
  // A zero mask has no set bit, and the search below would never end. For mask 0xFF00 and value
  // 0.5 the shift is 8 and the top 255; 127.5 + 0.5 gives 128, placed as 0x8000.
  if (!mask) return 0;
  int shift = 0;
  while (!((mask >> shift) & 1)) ++shift;
  const unsigned long top = mask >> shift;
  return static_cast<unsigned long>(std::clamp(value, 0.0f, 1.0f) * static_cast<float>(top) + 0.5f) << shift;
}

unsigned long Pixel(const Visual* v, const Color& c) {
  return Channel(v->red_mask, c.r) | Channel(v->green_mask, c.g) | Channel(v->blue_mask, c.b);
}

// X errors while the context is made are answers (no such configuration),
// not reasons to end the game, which is what Xlib's own handler does.
int gXError = 0;
// The handler has no user pointer, so the code goes into a global that Create clears and reads.
// Xlib ignores the return value.
int KeepXError(Display*, XErrorEvent* e) {
  gXError = e->error_code;
  return 0;
}

bool HasExtension(const char* list, const char* name) {
  const size_t n = std::strlen(name);
  // Only a whole word counts, since one name may begin another: GLX_EXT_swap_control also starts
  // GLX_EXT_swap_control_tear. A null list gives false.
  for (const char* p = list; p && (p = std::strstr(p, name)); p += n)
    if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == 0)) return true;
  return false;
}

}  // namespace

// Only the context is owned here. Impl has no destructor of its own, so whoever holds it must
// destroy the context.
struct X11GlContext::Impl {
  Display* display = nullptr;
  Window window = 0;
  GLXContext context = nullptr;
  PFNGLXSWAPINTERVALEXTPROC swapIntervalExt = nullptr;
  int (*swapIntervalMesa)(unsigned) = nullptr;
};

bool X11GlContext::Applies(SDL_Window* window) {
  Display* display = nullptr;
  Window xwindow = 0;
  return NativeWindow(window, &display, &xwindow);
}

bool X11GlContext::Paint(SDL_Window* window, const Color& color, float progress) {
  Display* display = nullptr;
  Window xwindow = 0;
  if (!NativeWindow(window, &display, &xwindow)) return false;
  XWindowAttributes a;
  // TrueColor, or DirectColor with the straight ramp SDL gives its windows.
  if (!XGetWindowAttributes(display, xwindow, &a) || !a.visual ||
      (a.visual->c_class != TrueColor && a.visual->c_class != DirectColor))
    return false;
  // The server paints the background itself, now and whenever the window is
  // uncovered or resized before a frame is drawn.
  XSetWindowBackground(display, xwindow, Pixel(a.visual, color));
  XClearWindow(display, xwindow);
  // A negative progress paints the colour alone. The bar is drawn once on top and is not part of
  // the background, so the server does not restore it after the window is covered.
  if (progress >= 0 && a.width > 0 && a.height > 0) {
    const LoadingScreen bar = LoadingScreen::At(a.width, a.height, progress);
    GC gc = XCreateGC(display, xwindow, 0, nullptr);
    XSetForeground(display, gc, Pixel(a.visual, LoadingScreen::kTrack));
    XFillRectangle(display, xwindow, gc, bar.x, bar.y, static_cast<unsigned>(bar.w), static_cast<unsigned>(bar.h));
    XSetForeground(display, gc, Pixel(a.visual, LoadingScreen::kFill));
    if (bar.filled > 0)
      XFillRectangle(display, xwindow, gc, bar.x, bar.y, static_cast<unsigned>(bar.filled), static_cast<unsigned>(bar.h));
    XFreeGC(display, gc);
  }
  // Xlib buffers requests; without the flush the picture could wait there until some later call
  // sends it.
  XFlush(display);
  return true;
}

std::unique_ptr<X11GlContext> X11GlContext::Create(SDL_Window* window, bool debug, std::string* error) {
  auto fail = [&](const char* why) -> std::unique_ptr<X11GlContext> {
    if (error) *error = why;
    return nullptr;
  };
  auto impl = std::make_unique<Impl>();
  if (!NativeWindow(window, &impl->display, &impl->window)) return fail("not an X11 window");
  Display* d = impl->display;
  XWindowAttributes a;
  if (!XGetWindowAttributes(d, impl->window, &a) || !a.visual) return fail("the window has no visual");
  // A window's visual is fixed at its creation, so the configuration has to be fitted to the
  // window and not the other way round.
  const VisualID visual = XVisualIDFromVisual(a.visual);
  const int screen = XScreenNumberOfScreen(a.screen);
  int major = 0, minor = 0;
  if (!glXQueryVersion(d, &major, &minor) || major < 1 || (major == 1 && minor < 3)) return fail("no GLX 1.3");
  const char* extensions = glXQueryExtensionsString(d, screen);
  // The extension is checked before the function is looked up, because glXGetProcAddressARB may
  // return a pointer even for a function the driver does not support.
  if (!HasExtension(extensions, "GLX_ARB_create_context_profile")) return fail("no GLX_ARB_create_context_profile");
  auto create = reinterpret_cast<PFNGLXCREATECONTEXTATTRIBSARBPROC>(
      glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glXCreateContextAttribsARB")));
  if (!create) return fail("no glXCreateContextAttribsARB");

  // The configuration must be one of the window's own visual.
  const int want[] = {GLX_X_RENDERABLE, True, GLX_DRAWABLE_TYPE, GLX_WINDOW_BIT, GLX_RENDER_TYPE, GLX_RGBA_BIT,
                      GLX_RED_SIZE, 8, GLX_GREEN_SIZE, 8, GLX_BLUE_SIZE, 8, GLX_DEPTH_SIZE, 24, GLX_DOUBLEBUFFER, True,
                      None};
  int count = 0;
  GLXFBConfig* configs = glXChooseFBConfig(d, screen, want, &count);
  GLXFBConfig config = nullptr;
  for (int i = 0; i < count && !config; ++i) {
    int id = 0;
    if (glXGetFBConfigAttrib(d, configs[i], GLX_VISUAL_ID, &id) == Success && static_cast<VisualID>(id) == visual)
      config = configs[i];
  }
  // This frees only the array; the chosen configuration is a handle that stays valid.
  if (configs) XFree(configs);
  if (!config) return fail("no OpenGL configuration for the window's visual");

  const int attributes[] = {GLX_CONTEXT_MAJOR_VERSION_ARB, 3, GLX_CONTEXT_MINOR_VERSION_ARB, 3,
                            GLX_CONTEXT_PROFILE_MASK_ARB, GLX_CONTEXT_CORE_PROFILE_BIT_ARB,
                            GLX_CONTEXT_FLAGS_ARB, debug ? GLX_CONTEXT_DEBUG_BIT_ARB : 0, None};
  // Errors from earlier requests arrive during this sync and go to the old handler, so they are
  // not taken for a failure of the context.
  XSync(d, False);
  gXError = 0;
  auto* previous = XSetErrorHandler(KeepXError);
  impl->context = create(d, config, nullptr, True, attributes);
  // X reports errors late. Waiting for the server brings in those of the creation before gXError
  // is read, and the sync after glXMakeCurrent does the same before the old handler returns.
  XSync(d, False);
  const bool made = impl->context && gXError == 0 && glXMakeCurrent(d, impl->window, impl->context);
  XSync(d, False);
  XSetErrorHandler(previous);
  if (!made || gXError != 0) {
    // No X11GlContext exists yet to do this in its destructor.
    if (impl->context) glXDestroyContext(d, impl->context);
    return fail("no OpenGL 3.3 core context");
  }
  if (HasExtension(extensions, "GLX_EXT_swap_control"))
    impl->swapIntervalExt = reinterpret_cast<PFNGLXSWAPINTERVALEXTPROC>(
        glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glXSwapIntervalEXT")));
  else if (HasExtension(extensions, "GLX_MESA_swap_control"))
    impl->swapIntervalMesa = reinterpret_cast<int (*)(unsigned)>(
        glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glXSwapIntervalMESA")));
  // The constructor is private, so make_unique cannot reach it.
  std::unique_ptr<X11GlContext> out(new X11GlContext());
  out->impl_ = std::move(impl);
  return out;
}

X11GlContext::~X11GlContext() {
  if (!impl_ || !impl_->context) return;
  // GLX puts off destroying a context that is still current, so it is released first.
  glXMakeCurrent(impl_->display, None, nullptr);
  glXDestroyContext(impl_->display, impl_->context);
}

void X11GlContext::MakeCurrent() { glXMakeCurrent(impl_->display, impl_->window, impl_->context); }

bool X11GlContext::SetSwapInterval(int interval) {
  // The EXT call names the window and returns nothing, so true means only that it was made. The
  // MESA call acts on the current context and returns 0 on success.
  if (impl_->swapIntervalExt) {
    impl_->swapIntervalExt(impl_->display, impl_->window, interval);
    return true;
  }
  if (impl_->swapIntervalMesa) return impl_->swapIntervalMesa(static_cast<unsigned>(interval)) == 0;
  return false;
}

void X11GlContext::Swap() { glXSwapBuffers(impl_->display, impl_->window); }

}  // namespace pl
