/*
 * Runs the game's window from start-up to shutdown. Open creates the window and its OpenGL
 * context, by X11GlContext where that works and otherwise by SDL, then hooks the window into the
 * runtime's clock and scene loading. Each frame PollPlatform stamps the start and passes events
 * on, Present saves any wanted picture and swaps, and EndFrame measures the work and sleeps until
 * the frame is due. All pacing and timing hangs on the stamp PollPlatform takes, so it has to come
 * first.
 */
#include "platform/render/sdl/SdlWindow.h"

#include "platform/render/gl/GlErrors.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <unistd.h>
#include <thread>

#include "platform/core/Log.h"
#include "platform/core/Report.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/input/DeviceInput.h"
#include "platform/input/SdlInput.h"
#include "platform/render/DisplaySettings.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/gl/GlContextEpoch.h"
#include "platform/render/gl/GlApi.h"
#include "platform/render/sdl/LoadingScreen.h"
#include "platform/render/sdl/X11GlContext.h"

namespace pl {
namespace {
// Milliseconds since this process started, from the kernel's own record.
double ProcessAgeMs() {
  std::FILE* f = std::fopen("/proc/self/stat", "r");
  if (!f) return 0;
  char buf[1024];
  const size_t n = std::fread(buf, 1, sizeof buf - 1, f);
  std::fclose(f);
  buf[n] = 0;
  // Field 22 (start time in clock ticks since boot) counts from after the
  // command name's closing parenthesis, which is field 2.
  const char* p = std::strrchr(buf, ')');
  // The last parenthesis is the one to find, since the command name may hold spaces and
  // parentheses itself. Counting starts at 2, so the first space after it leads to field 3 and the
  // twentieth to field 22.
  if (!p) return 0;
  unsigned long long start = 0;
  int field = 2;
  for (const char* c = p + 1; *c; ++c)
    if (*c == ' ' && ++field == 22) {
      start = std::strtoull(c + 1, nullptr, 10);
      break;
    }
  // CLOCK_BOOTTIME counts from boot, as the start field does. With 100 ticks a second, a start of
  // 50000 is 500 s after boot; at an uptime of 500.25 s the process is 250 ms old.
  timespec up{};
  clock_gettime(CLOCK_BOOTTIME, &up);
  const double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
  return (static_cast<double>(up.tv_sec) + up.tv_nsec * 1e-9 - static_cast<double>(start) / ticks) * 1000.0;
}
}  // namespace

SdlWindow::SdlWindow(Runtime& runtime, const EngineOptions& options) : runtime_(runtime), options_(options) {}

std::unique_ptr<SdlWindow> SdlWindow::Open(Runtime& runtime, const EngineOptions& options, std::string* error) {
  auto fail = [&](const std::string& what) -> std::unique_ptr<SdlWindow> {
    if (error) *error = what + ": " + SDL_GetError();
    return nullptr;
  };
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail("no display could be opened");
  // From here on a failed return destroys w, and its destructor closes what was opened and
  // balances SDL_InitSubSystem. The error text is built before that happens.
  std::unique_ptr<SdlWindow> w(new SdlWindow(runtime, options));
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  auto create = [&](Uint32 extra) {
    return SDL_CreateWindow("Powderline", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.windowWidth,
                            options.windowHeight, flags | extra);
  };
  // On X11 the window opens as a plain one and shows the splash's colour
  // before the OpenGL driver loads; the game then makes the context itself.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && std::strcmp(driver, "x11") == 0) {
    w->window_ = create(0);
    if (w->window_ && X11GlContext::Paint(w->window_, LoadingScreen::kBackground, 0.1f)) w->firstFrameMs_ = ProcessAgeMs();
    std::string why;
    if (w->window_) w->x11_ = X11GlContext::Create(w->window_, GlErrors::wantDebugContext(), &why);
    if (w->window_ && !w->x11_) {
      Log::Write("OpenGL through SDL (" + why + ")");
      // SDL makes a context only on a window created with SDL_WINDOW_OPENGL, so the plain one has
      // to go and the block below opens another.
      SDL_DestroyWindow(w->window_);
      w->window_ = nullptr;
    }
  }
  if (!w->x11_) {
    // SDL reads the attributes when it creates the window and the context, so they are set before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    if (GlErrors::wantDebugContext()) SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_DEBUG_FLAG);
    w->window_ = create(SDL_WINDOW_OPENGL);
    if (!w->window_) return fail("no window could be opened");
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) return fail("no OpenGL 3.3 core context");
    SDL_GL_MakeCurrent(w->window_, w->context_);
  }
  w->fullscreen_ = options.fullscreen;
  GlContextEpoch::Begin();
  GlErrors::Install();
  w->SetVsync(options.vsync != 0);
  w->SetFrameRateCap(options.fpsCap);
  SDL_SetWindowMinimumSize(w->window_, 160, 120);  // the smallest --window
  if (auto* devices = runtime.Get<DeviceInput>()) w->input_ = std::make_unique<SdlInput>(*devices);
  w->UpdateSize();
  // Room for 65536 frames, about 18 minutes at 60 frames per second, before a push has to move the
  // list in mid-game.
  w->frameMs_.reserve(1 << 16);
  w->workMs_.reserve(1 << 16);
  // Scenes that take more than a moment to load show the loading bar (the
  // runtime drops its scenes, and this with them, before its services).
  runtime.scenes().SetLoadingProgress([win = w.get()](float share) { win->SceneLoading(share); });
  runtime.SetRealTimeSource([win = w.get()] {
    const auto now = Clock::now();
    // The first call has no earlier poll to measure from and reports one frame at 60 per second.
    const double dt = win->firstPoll_ ? 1.0 / 60.0 : std::chrono::duration<double>(now - win->lastPoll_).count();
    win->firstPoll_ = false;
    win->lastPoll_ = now;
    return dt;
  });
  return w;
}

SdlWindow::~SdlWindow() {
  // The time source holds a bare pointer to this window, so it is taken out before anything is
  // torn down.
  runtime_.SetRealTimeSource(nullptr);
  if (!options_.screenshotPath.empty()) {
    // lastFrame_ is filled by Present, so a run that never presented a frame with a backend has
    // nothing to save.
    if (!lastFrame_.empty() && ImageCodec::WritePng(options_.screenshotPath, lastFrame_.data(), lastFrameW_, lastFrameH_))
      Log::Write("Screenshot saved: " + options_.screenshotPath);
    else
      Log::Write("Screenshot not saved: " + options_.screenshotPath);
  }
  input_.reset();
  if (context_ || x11_) GlContextEpoch::End();
  // The context goes before the window it draws into, and before SDL closes the X display that
  // x11_ borrows.
  x11_.reset();
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindow::UpdateSize() {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  // An empty drawable keeps the last good size, so the runtime is not handed a zero width or
  // height from here.
  if (w <= 0 || h <= 0) return;
  if (auto* display = runtime_.Get<DisplaySettings>()) {
    // DisplaySettings gets the size in window units, while the runtime and the input devices get
    // drawable pixels. The two differ on a high-DPI desktop.
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    display->WindowResized(ww, wh, fullscreen_);
  }
  runtime_.SetScreenSize(w, h);
  if (auto* devices = runtime_.Get<DeviceInput>()) devices->SetScreenSize({static_cast<float>(w), static_cast<float>(h)});
}

void SdlWindow::SetFullscreen(bool on) {
  // The flag follows only a switch that SDL accepted, so a refused one leaves F11 toggling from
  // the true state.
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) fullscreen_ = on;
  UpdateSize();
}

void SdlWindow::SetSize(int width, int height) {
  SDL_SetWindowSize(window_, width, height);
  UpdateSize();
}

void SdlWindow::SetVsync(bool on) {
  // Vsync when the driver has it; EndFrame paces either way.
  const bool set = x11_ ? x11_->SetSwapInterval(on ? 1 : 0) : SDL_GL_SetSwapInterval(on ? 1 : 0) == 0;
  // vsync_ records what the driver took, not what was asked for. Only a refused request to turn it
  // on is logged.
  if (!set) {
    if (on) Log::Write("No vsync: frames are paced by the clock.");
    vsync_ = false;
    return;
  }
  vsync_ = on;
}

void SdlWindow::PollPlatform() {
  const auto now = Clock::now();
  // A zero time point means no frame has begun yet, so the first poll records no frame time. Later
  // polls measure start to start, which includes the swap and the sleep in EndFrame.
  if (frameStart_ != Clock::time_point{}) {
    const float ms = std::chrono::duration<float, std::milli>(now - frameStart_).count();
    frameMs_.push_back(ms);
    frameTimes_.Add(ms);
  }
  frameStart_ = now;
  if (input_) input_->BeginFrame();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        runtime_.RequestQuit();
        break;
      case SDL_WINDOWEVENT:
        // UpdateSize asks SDL for the size instead of reading it from the event, so getting both
        // events for one resize gives the same result.
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) UpdateSize();
        else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) runtime_.SetApplicationPaused(true);
        else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) runtime_.SetApplicationPaused(false);
        break;
      case SDL_KEYDOWN:
        // Key repeats are skipped, or holding the key would flip the mode back and forth.
        if (!e.key.repeat && (e.key.keysym.sym == SDLK_F11 ||
                              (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT))))
          SetFullscreen(!fullscreen_);
        break;
      default:
        break;
    }
    // Events handled above are passed on as well, so the input backend still sees the keys that
    // toggle fullscreen.
    if (input_) input_->HandleEvent(e);
  }
  if (input_) input_->EndFrame();
}

void SdlWindow::Present() {
  // The back buffer is undefined after the swap, so a frame kept for the
  // screenshot is read before it.
  if (!options_.screenshotPath.empty() && backend_) backend_->ReadPixels(lastFrame_, lastFrameW_, lastFrameH_);
  // F12 (from the keyboard or a script) saves this frame.
  if (auto* display = runtime_.Get<DisplaySettings>(); display && backend_) {
    // The key only files a request. A script's request ends in the same place, and one take
    // answers both.
    if (auto* devices = runtime_.Get<DeviceInput>(); devices && devices->GetKeyDown(Key::F12)) display->RequestScreenshot();
    if (display->TakeScreenshotRequest()) SaveScreenshot(*display);
  }
  Swap();
}

void SdlWindow::Swap() {
  if (x11_) x11_->Swap();
  else SDL_GL_SwapWindow(window_);
  // Negative means nothing has been shown yet. When Open has already painted the plain X11 window,
  // that earlier time stands.
  if (firstFrameMs_ < 0) firstFrameMs_ = ProcessAgeMs();
}

void SdlWindow::ShowLoading(float progress) {
  const int w = runtime_.screenWidth(), h = runtime_.screenHeight();
  const LoadingScreen bar = LoadingScreen::At(w, h, progress);
  auto clear = [](const Color& c) {
    glClearColor(c.r, c.g, c.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  };
  // A clear obeys the bound framebuffer and the scissor box, and a scene may have left either one
  // set. Both are reset so that the backdrop covers the whole window.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, w, h);
  clear(LoadingScreen::kBackground);
  // Rectangles by clearing a scissor box: no shader needed.
  glEnable(GL_SCISSOR_TEST);
  // LoadingScreen measures from the top and GL from the bottom. In a window 720 high the bar has y
  // 630 and height 4, so its lower edge is at 720 - 630 - 4 = 86.
  glScissor(bar.x, h - bar.y - bar.h, bar.w, bar.h);
  clear(LoadingScreen::kTrack);
  if (bar.filled > 0) {
    glScissor(bar.x, h - bar.y - bar.h, bar.filled, bar.h);
    clear(LoadingScreen::kFill);
  }
  glDisable(GL_SCISSOR_TEST);
  Swap();
}

void SdlWindow::SceneLoading(float share) {
  // Shown from kLoadingBarAfter into a load, at most every kLoadingBarEvery:
  // a quick load shows nothing, a slow one a bar that keeps moving.
  constexpr auto kLoadingBarAfter = std::chrono::milliseconds(50);
  constexpr auto kLoadingBarEvery = std::chrono::milliseconds(30);
  const auto now = Clock::now();
  // A share of 0 marks a new load. Clearing loadShown_ puts the last showing far in the past, so
  // only the 50 ms wait holds back the first bar.
  if (share <= 0) {
    loadStart_ = now;
    loadShown_ = {};
    return;
  }
  // With reports at 40, 60, 80 and 95 ms, the bar is drawn at 60 and 95: the first is too early
  // and the third comes only 20 ms after a showing.
  if (now - loadStart_ < kLoadingBarAfter || now - loadShown_ < kLoadingBarEvery) return;
  loadShown_ = now;
  ShowLoading(share);
}

// powderline-2027-01-02-193012.png in the screenshot folder, never over an
// older picture.
void SdlWindow::SaveScreenshot(DisplaySettings& display) {
  namespace fs = std::filesystem;
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  // The pixels are read before the folder is made, so a failed read leaves nothing on disk.
  if (display.screenshotFolder().empty() || !backend_->ReadPixels(rgba, w, h)) return;
  std::error_code ec;
  fs::create_directories(display.screenshotFolder(), ec);
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &tm);
  fs::path path = fs::path(display.screenshotFolder()) / (std::string("powderline-") + stamp + ".png");
  // The stamp is only as fine as a second. A second picture within it gets -2 after the time, the
  // next one -3, and so on until a name is free.
  for (int n = 2; fs::exists(path, ec); ++n)
    path = fs::path(display.screenshotFolder()) / (std::string("powderline-") + stamp + "-" + std::to_string(n) + ".png");
  if (ImageCodec::WritePng(path.string(), rgba.data(), w, h)) {
    Log::Write("Screenshot saved: " + path.string());
    display.ScreenshotSaved(path.string());
  } else {
    Log::Write("Screenshot not saved: " + path.string());
  }
}

void SdlWindow::EndFrame() {
  // Taken before the sleep below, so it covers events, update, drawing and the swap but not the
  // pacing.
  const float work = std::chrono::duration<float, std::milli>(Clock::now() - frameStart_).count();
  workMs_.push_back(work);
  const int fps = fpsCap_ >= 0 ? fpsCap_ : runtime_.clock().targetFrameRate();
  // The frame's own time sets the rate with no cap, or once it takes over
  // three quarters of the cap's interval (until it is back under half).
  const float interval = fps > 0 ? 1000.0f / static_cast<float>(fps) : 0.0f;
  // At 60 frames per second the interval is 16.7 ms: the flag goes on above 12.5 ms of work and
  // off below 8.3. Between the two it keeps its value, so work hovering near one limit does not
  // flip it every frame.
  if (fps <= 0 || work > 0.75f * interval) frameTimeBound_ = true;
  else if (work < 0.5f * interval) frameTimeBound_ = false;
  if (backend_) backend_->SetFrameTimeBound(frameTimeBound_);
  if (fps <= 0) return;
  // The due time counts from the frame's start, so at 100 frames per second 4 ms of work leaves 6
  // to sleep. A frame already late, perhaps held by vsync, does not sleep.
  const auto due = frameStart_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
  if (Clock::now() < due) std::this_thread::sleep_until(due);
}

// Taken by value because nth_element reorders the list. An even count gives the upper of the two
// middle values: 4, 1, 3, 2 gives 3.
double SdlWindow::Median(std::vector<float> v) const {
  if (v.empty()) return 0;
  std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

void SdlWindow::Report(ReportObject& out) {
  out.Set("medianFrameMs", Median(frameMs_));
  out.Set("medianWorkMs", Median(workMs_));
  out.Set("firstFrameMs", firstFrameMs_);
  out.Set("width", runtime_.screenWidth());
  out.Set("height", runtime_.screenHeight());
}

}  // namespace pl
