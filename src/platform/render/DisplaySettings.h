#pragma once
// The player's display choices, kept in the settings store: fullscreen, the
// window size (kept whenever the player resizes the window), vertical sync,
// a frame-rate cap (30, 60, 120 or none) and the 3D scene's render scale
// (50-100 %, the canvas always at full resolution). --window, --fullscreen,
// --fps-cap and --vsync win for one run without being saved. Headless runs
// keep and save the choices but have no window to apply them to.
#include <string>
#include <utility>

#include "platform/core/EngineOptions.h"
#include "platform/core/Service.h"

namespace pl {

class RenderBackend;
class Runtime;
class SdlWindow;

class DisplaySettings : public Service {
 public:
  static constexpr int kFrameRateCaps[] = {30, 60, 120, 0};  // 0 = none
  static constexpr int kRenderScales[] = {50, 60, 70, 80, 90, 100};

  DisplaySettings(Runtime& runtime, const EngineOptions& options);
  // The current run's service, or null.
  static DisplaySettings* Get();

  // The window options for this run: the saved ones unless the command line
  // named them.
  EngineOptions WindowOptions(EngineOptions options) const;
  // Applies every choice to the window and renderer (either may be null).
  void Attach(SdlWindow* window, RenderBackend* backend);

  bool fullscreen() const { return fullscreen_; }
  int windowWidth() const { return width_; }
  int windowHeight() const { return height_; }
  bool vsync() const { return vsync_; }
  int frameRateCap() const { return fpsCap_; }   // 0 = none
  int renderScale() const { return renderScale_; }  // percent

  void SetFullscreen(bool on);
  void SetVsync(bool on);
  void SetFrameRateCap(int fps);
  void SetRenderScale(int percent);
  // The next choice of each list, wrapping round (the menu's buttons).
  void NextFrameRateCap();
  void NextRenderScale();
  // The window's size changed; a windowed size is kept for the next run.
  void WindowResized(int width, int height, bool fullscreen);

  // F12: the window saves the next frame into the screenshot folder.
  void RequestScreenshot() { screenshotWanted_ = true; }
  bool TakeScreenshotRequest() { return std::exchange(screenshotWanted_, false); }
  const std::string& screenshotFolder() const { return screenshotFolder_; }
  void ScreenshotSaved(const std::string& path) {
    lastScreenshot_ = path;
    ++screenshots_;
  }
  // The newest screenshot saved this run and how many there were.
  const std::string& lastScreenshot() const { return lastScreenshot_; }
  int screenshotCount() const { return screenshots_; }

  const char* reportName() const override { return "display"; }
  void Report(ReportObject& out) override;

 private:
  void Apply();
  Runtime& runtime_;
  SdlWindow* window_ = nullptr;
  RenderBackend* backend_ = nullptr;
  bool fullscreen_ = false;
  int width_ = 1280, height_ = 720;
  bool vsync_ = true;
  int fpsCap_ = 60;
  int renderScale_ = 100;
  bool screenshotWanted_ = false;
  std::string screenshotFolder_, lastScreenshot_;
  int screenshots_ = 0;
};

}  // namespace pl
