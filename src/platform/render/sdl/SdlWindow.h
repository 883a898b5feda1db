#pragma once
// The desktop window: SDL2 with an OpenGL 3.3 core context. It owns the
// event pump (every event goes to the SDL input backend), keeps the screen
// size up to date, reports focus changes as application pause/resume, toggles
// fullscreen (F11, Alt+Enter), saves a screenshot on F12, measures real frame time for the runtime and
// paces frames to the target rate when vsync does not.
//
// Frame steps: PollPlatform (events), Present (swap; keeps the frame for
// --screenshot), EndFrame (pacing).
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EngineOptions.h"
#include "platform/core/FrameStats.h"
#include "platform/core/Service.h"

struct SDL_Window;

namespace pl {

class Runtime;
class RenderBackend;
class SdlInput;
class DisplaySettings;
class X11GlContext;

class SdlWindow : public Service {
 public:
  // Opens the window and makes its context current. Null with `error` when
  // there is no display or no suitable OpenGL.
  static std::unique_ptr<SdlWindow> Open(Runtime& runtime, const EngineOptions& options, std::string* error);
  ~SdlWindow() override;

  // The backend drawing into this window (for the screenshot).
  void SetBackend(RenderBackend* b) { backend_ = b; }
  bool fullscreen() const { return fullscreen_; }
  void SetFullscreen(bool on);
  // Resizes the window as the player would by dragging its border.
  void SetSize(int width, int height);
  bool vsync() const { return vsync_; }
  void SetVsync(bool on);
  // Frames per second EndFrame paces to: 0 = no cap, -1 = the clock's
  // target frame rate.
  int frameRateCap() const { return fpsCap_; }
  void SetFrameRateCap(int fps) { fpsCap_ = fps; }

  // Shows the loading screen (LoadingScreen.h) at `progress` (0..1) at once,
  // between the start-up steps before the first scene draws.
  void ShowLoading(float progress);
  // A scene being loaded has got this far (0 as it starts, up to 1).
  void SceneLoading(float share);

  // Frame times measured so far (start of a frame to the start of the next).
  const FrameStats& frameTimes() const { return frameTimes_; }
  // Forget the frames so far (a benchmark's warm-up).
  void ResetFrameTimes() { frameTimes_.Clear(); }
  // Milliseconds from the process's start to the first frame shown.
  double firstFrameMs() const { return firstFrameMs_; }

  void PollPlatform() override;
  void Present() override;
  void EndFrame() override;
  const char* reportName() const override { return "render"; }
  void Report(ReportObject& out) override;

 private:
  using Clock = std::chrono::steady_clock;
  SdlWindow(Runtime& runtime, const EngineOptions& options);
  void UpdateSize();
  void Swap();
  void SaveScreenshot(DisplaySettings& display);
  double Median(std::vector<float> v) const;

  Runtime& runtime_;
  EngineOptions options_;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;  // SDL_GLContext, when SDL made it
  std::unique_ptr<X11GlContext> x11_;  // or the game's own, on X11
  std::unique_ptr<SdlInput> input_;
  RenderBackend* backend_ = nullptr;
  bool fullscreen_ = false;
  bool vsync_ = false;
  int fpsCap_ = -1;
  Clock::time_point frameStart_;
  Clock::time_point lastPoll_;
  bool firstPoll_ = true;
  std::vector<float> frameMs_;  // start to start
  FrameStats frameTimes_;
  double firstFrameMs_ = -1;
  Clock::time_point loadStart_, loadShown_;
  std::vector<float> workMs_;   // start to end, before pacing
  bool frameTimeBound_ = true;  // see EndFrame
  std::vector<uint8_t> lastFrame_;
  int lastFrameW_ = 0, lastFrameH_ = 0;
};

}  // namespace pl
