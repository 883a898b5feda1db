// The loading screen: the splash's own backdrop from the window's first
// moment, on X11 painted by the X server before the OpenGL driver loads.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "platform/render/gl/GlApi.h"
#include "platform/render/sdl/LoadingScreen.h"
#include "platform/render/sdl/X11GlContext.h"

namespace {

std::string Hex(const pl::Color& c) {
  auto b = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X", b(c.r), b(c.g), b(c.b));
  return buf;
}

// The colour of the Image on the object `name` under `parent` in a scene tree.
std::optional<std::string> ImageColor(const nlohmann::json& objects, const std::string& parent, const std::string& name,
                                      bool inside = false) {
  for (const auto& o : objects) {
    const bool here = o.value("name", "") == parent;
    if (inside && o.value("name", "") == name)
      for (const auto& c : o.value("components", nlohmann::json::array()))
        if (c.value("type", "") == "Image" && c.contains("color") && c["color"].is_string()) return c["color"];
    if (auto found = ImageColor(o.value("children", nlohmann::json::array()), parent, name, inside || here)) return found;
  }
  return std::nullopt;
}

TEST(LoadingScreen, ShowsTheSplashBackdropOfTheStartUpScene) {
  std::ifstream in(std::string(PL_RESOURCE_DIR) + "/scenes/startup.json");
  ASSERT_TRUE(in) << "startup.json";
  const auto scene = nlohmann::json::parse(in);
  const auto backdrop = ImageColor(scene["objects"], "Splash", "Backdrop");
  ASSERT_TRUE(backdrop.has_value()) << "no Splash/Backdrop image in startup.json";
  EXPECT_EQ(Hex(pl::LoadingScreen::kBackground), *backdrop);
}

TEST(LoadingScreen, BarFillsWithProgressInsideItsTrack) {
  const pl::LoadingScreen none = pl::LoadingScreen::At(1280, 720, 0), half = pl::LoadingScreen::At(1280, 720, 0.5f),
                          full = pl::LoadingScreen::At(1280, 720, 2);
  EXPECT_EQ(none.filled, 0);
  EXPECT_EQ(half.filled, half.w / 2);
  EXPECT_EQ(full.filled, full.w);
  EXPECT_EQ(half.x * 2 + half.w, 1280);  // centred
  EXPECT_LT(half.y + half.h, 720);
  EXPECT_GT(half.y, 720 / 2);  // low on the screen
}

// A plain SDL window as the game opens it on X11, and the pixels on it.
class X11Window : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
    if (std::string(SDL_GetCurrentVideoDriver()) != "x11") GTEST_SKIP() << "not X11";
    // In the top left corner, clear of the centred windows of the tests that
    // run beside this one on the same screen (their pixels would be read).
    window_ = SDL_CreateWindow("test", 0, 0, kW, kH, 0);
    ASSERT_NE(window_, nullptr) << SDL_GetError();
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(window_, &info));
    display_ = info.info.x11.display;
    xwindow_ = info.info.x11.window;
  }
  void TearDown() override {
    context_.reset();
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  // The window's pixel at (x, y) from the top left, as the X server has it.
  std::string At(int x, int y) {
    XSync(display_, False);
    XImage* image = XGetImage(display_, xwindow_, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return "none";
    const unsigned long p = XGetPixel(image, 0, 0);
    XWindowAttributes a;
    XGetWindowAttributes(display_, xwindow_, &a);
    auto channel = [&](unsigned long mask) {
      int shift = 0;
      while (mask && !((mask >> shift) & 1)) ++shift;
      return static_cast<float>((p & mask) >> shift) / static_cast<float>(mask >> shift);
    };
    const pl::Color c{channel(a.visual->red_mask), channel(a.visual->green_mask), channel(a.visual->blue_mask), 1};
    XDestroyImage(image);
    return Hex(c);
  }
  static constexpr int kW = 240, kH = 160;
  SDL_Window* window_ = nullptr;
  Display* display_ = nullptr;
  Window xwindow_ = 0;
  std::unique_ptr<pl::X11GlContext> context_;
};

// One test, so no two of these windows share the corner.
TEST_F(X11Window, ShowsTheBackdropAndTheBarBeforeAnyOpenGLThenTheGamesOwnContextDrawsIntoIt) {
  ASSERT_TRUE(pl::X11GlContext::Paint(window_, pl::LoadingScreen::kBackground, 0.5f));
  const pl::LoadingScreen bar = pl::LoadingScreen::At(kW, kH, 0.5f);
  const int y = bar.y + bar.h / 2;
  EXPECT_EQ(At(5, 5), Hex(pl::LoadingScreen::kBackground));
  EXPECT_EQ(At(bar.x + 1, y), Hex(pl::LoadingScreen::kFill));
  EXPECT_EQ(At(bar.x + bar.filled + 2, y), Hex(pl::LoadingScreen::kTrack));
  EXPECT_EQ(At(bar.x + bar.w + 2, y), Hex(pl::LoadingScreen::kBackground));

  std::string error;
  context_ = pl::X11GlContext::Create(window_, false, &error);
  ASSERT_NE(context_, nullptr) << error;
  GLint major = 0, minor = 0, profile = 0;
  glGetIntegerv(GL_MAJOR_VERSION, &major);
  glGetIntegerv(GL_MINOR_VERSION, &minor);
  glGetIntegerv(GL_CONTEXT_PROFILE_MASK, &profile);
  EXPECT_GE(major * 10 + minor, 33);
  EXPECT_TRUE(profile & GL_CONTEXT_CORE_PROFILE_BIT);
  glViewport(0, 0, kW, kH);
  glClearColor(1, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  context_->Swap();
  glFinish();
  EXPECT_EQ(At(kW / 2, kH / 2), "#FF0000");
}

}  // namespace
