/*
 * Loads the display choices from the settings store, lays the command line's over them, and pushes
 * the result to the window and renderer. The constructor only fills the fields; nothing reaches a
 * window or backend until Attach hands them over. After that each setter updates its field, saves
 * it and runs Apply, which sends all the choices again. WindowResized goes the other way, taking
 * over a state the window already has.
 */
#include "platform/render/DisplaySettings.h"

#include <algorithm>
#include <iterator>

#include "platform/core/Report.h"
#include "platform/core/Runtime.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/sdl/SdlWindow.h"

namespace pl {
namespace {

// Settings-store keys.
constexpr const char* kFullscreen = "displayFullscreen";
constexpr const char* kWidth = "displayWidth";
constexpr const char* kHeight = "displayHeight";
constexpr const char* kVsync = "displayVsync";
constexpr const char* kFpsCap = "displayFpsCap";
constexpr const char* kRenderScale = "displayRenderScale";

// Steps to the next entry and wraps at the end: a cap of 60 gives 120, and 0 gives 30. A value not
// in the list, such as 90, also gives the first entry.
template <size_t N>
int After(const int (&choices)[N], int value) {
  auto it = std::find(std::begin(choices), std::end(choices), value);
  return it == std::end(choices) || it + 1 == std::end(choices) ? choices[0] : *(it + 1);
}

}  // namespace

DisplaySettings::DisplaySettings(Runtime& runtime, const EngineOptions& options) : runtime_(runtime) {
  SettingsStore& s = runtime.settings();
  fullscreen_ = s.GetInt(kFullscreen, options.fullscreen ? 1 : 0) != 0;
  width_ = std::clamp(s.GetInt(kWidth, options.windowWidth), 160, 16384);
  height_ = std::clamp(s.GetInt(kHeight, options.windowHeight), 120, 16384);
  vsync_ = s.GetInt(kVsync, 1) != 0;
  fpsCap_ = s.GetInt(kFpsCap, 60);
  // Zero stays, as it means no cap; only a negative stored number falls back to 60.
  if (fpsCap_ < 0) fpsCap_ = 60;
  renderScale_ = std::clamp(s.GetInt(kRenderScale, 100), 50, 100);
  screenshotFolder_ = !options.screenshotFolder.empty() ? options.screenshotFolder
                      : options.dataFolder.empty()      ? std::string()
                                                        : options.dataFolder + "/screenshots";
  // For this run only.
  if (options.fpsCap >= 0) fpsCap_ = options.fpsCap;
  // A negative option leaves the stored choice alone. These overrides change the fields but not
  // the store.
  if (options.vsync >= 0) vsync_ = options.vsync != 0;
  if (options.fullscreenGiven) fullscreen_ = options.fullscreen;
  if (options.windowGiven) {
    // Only a size the player drags the window to is kept.
    width_ = options.windowWidth;
    height_ = options.windowHeight;
  }
}

DisplaySettings* DisplaySettings::Get() { return Runtime::TryCurrent() ? Runtime::Current().Get<DisplaySettings>() : nullptr; }

// Works on its own copy of the options. Testing the width key alone is enough because
// WindowResized saves width and height together.
EngineOptions DisplaySettings::WindowOptions(EngineOptions options) const {
  // A size the player left behind wins over the built-in one, not over --window.
  if (!options.windowGiven && runtime_.settings().HasKey(kWidth)) {
    options.windowWidth = width_;
    options.windowHeight = height_;
  }
  options.fullscreen = fullscreen_;
  return options;
}

void DisplaySettings::Attach(SdlWindow* window, RenderBackend* backend) {
  window_ = window;
  backend_ = backend;
  Apply();
}

void DisplaySettings::Apply() {
  if (window_) {
    // Switches only on a difference, so changing another setting does not touch the window's mode.
    if (window_->fullscreen() != fullscreen_) window_->SetFullscreen(fullscreen_);
    window_->SetVsync(vsync_);
    window_->SetFrameRateCap(fpsCap_);
  }
  if (backend_) backend_->SetRenderScale(renderScale_ / 100.0f);
}

void DisplaySettings::SetFullscreen(bool on) {
  fullscreen_ = on;
  runtime_.settings().SetInt(kFullscreen, on ? 1 : 0);
  Apply();
}

void DisplaySettings::SetVsync(bool on) {
  vsync_ = on;
  runtime_.settings().SetInt(kVsync, on ? 1 : 0);
  Apply();
}

void DisplaySettings::SetFrameRateCap(int fps) {
  // Negative input means no cap here, unlike a negative stored value, which the constructor turns
  // into 60.
  fpsCap_ = std::max(0, fps);
  runtime_.settings().SetInt(kFpsCap, fpsCap_);
  Apply();
}

void DisplaySettings::SetRenderScale(int percent) {
  renderScale_ = std::clamp(percent, 50, 100);
  runtime_.settings().SetInt(kRenderScale, renderScale_);
  Apply();
}

void DisplaySettings::NextFrameRateCap() { SetFrameRateCap(After(kFrameRateCaps, fpsCap_)); }

void DisplaySettings::NextRenderScale() { SetRenderScale(After(kRenderScales, renderScale_)); }

void DisplaySettings::WindowResized(int width, int height, bool fullscreen) {
  if (fullscreen != fullscreen_) {
    // F11 or the desktop switched it: that is the player's choice too.
    fullscreen_ = fullscreen;
    runtime_.settings().SetInt(kFullscreen, fullscreen ? 1 : 0);
  }
  // Fullscreen sizes are skipped so that the last windowed size survives. The minimum matches the
  // constructor's clamp, and an unchanged size is not saved, so a window opening at the --window
  // size does not overwrite the stored one.
  if (fullscreen || width < 160 || height < 120 || (width == width_ && height == height_)) return;
  width_ = width;
  height_ = height;
  runtime_.settings().SetInt(kWidth, width);
  runtime_.settings().SetInt(kHeight, height);
}

void DisplaySettings::Report(ReportObject& out) {
  out.Set("fullscreen", fullscreen_);
  out.Set("windowWidth", width_);
  out.Set("windowHeight", height_);
  out.Set("vsync", vsync_);
  out.Set("frameRateCap", fpsCap_);
  out.Set("renderScale", renderScale_);
  out.Set("screenshots", screenshots_);
}

}  // namespace pl
