#include "platform/input/InputPlayer.h"

#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"

namespace pl {

namespace {

// Positions recorded in a window of another size land on the same spot of
// this one (the canvas scales with the window).
void FitToScreen(DeviceFrame& f, Vector2 screen) {
  if (screen.x <= 0 || screen.y <= 0 || f.screen.x <= 0 || f.screen.y <= 0 || f.screen == screen) return;
  const Vector2 k{screen.x / f.screen.x, screen.y / f.screen.y};
  auto fit = [&k](Vector2 p) { return Vector2{p.x * k.x, p.y * k.y}; };
  f.pointer = fit(f.pointer);
  for (Touch& t : f.touches) {
    t.position = fit(t.position);
    t.deltaPosition = fit(t.deltaPosition);
  }
  f.screen = screen;
}

}  // namespace

InputPlayer::InputPlayer(Runtime& runtime, Recording recording, std::string name)
    : runtime_(runtime), rec_(std::move(recording)), name_(std::move(name)) {
  runtime_.AddFrameFilter(this);
  if (rec_.simulationVersion != Recording::kSimulationVersion)
    Log::Write("Replay " + name_ + " was recorded with simulation version " + std::to_string(rec_.simulationVersion) +
               "; this game runs version " + std::to_string(Recording::kSimulationVersion) +
               ", so it may play out differently");
}

InputPlayer::~InputPlayer() { runtime_.RemoveFrameFilter(this); }

void InputPlayer::SceneLoaded() {
  if (rec_.kind == "ride" && !playing_ && !finished_ && runtime_.scenes().activeSceneName() == rec_.scene) armed_ = true;
}

FrameFilter::Turn InputPlayer::FilterFrame(double& step) {
  auto* devices = runtime_.Get<DeviceInput>();
  if (!devices) return Turn::Run;
  live_ = devices->Capture();
  if (finished_) return quitAtEnd ? Turn::Hold : Turn::Run;
  if (armed_ && !playing_) {
    armed_ = false;
    playing_ = true;
    // What decides the coming frames is put back: the physics accumulator,
    // the time scale and the last frame's steps. The absolute readings (time
    // since start, frame counts) stay this run's own, so that no clock ever
    // runs backwards for what is already waiting on it; the rules read only
    // differences of them.
    Clock::State clock = runtime_.clock().state();
    clock.deltaTime = rec_.clock.deltaTime;
    clock.unscaledDeltaTime = rec_.clock.unscaledDeltaTime;
    clock.accumulator = rec_.clock.accumulator;
    clock.timeScale = rec_.clock.timeScale;
    runtime_.clock().Restore(clock);
    runtime_.random().Seed(rec_.seed);
    devices->RestorePrevious(rec_.before);
    reader_ = std::make_unique<InputTape::Reader>(rec_.tape, rec_.before, rec_.stepBefore);
    Log::Write("Replaying " + name_ + " (" + std::to_string(rec_.frames) + " frames)");
  }
  if (!playing_) return Turn::Run;
  // A held frame keeps the recorded state in place; the devices' own
  // reading of this frame goes only to live().
  const bool hold = paused_ || (halfSpeed_ && !heldLast_);
  heldLast_ = hold;
  if (hold) {
    devices->Restore(last_);
    wrote_ = true;
    return Turn::Hold;
  }
  if (!NextFrame(step)) {
    devices->Restore(live_);
    return quitAtEnd ? Turn::Hold : Turn::Run;
  }
  return Turn::Run;
}

bool InputPlayer::ExtraFrame(double& step) {
  if (!playing_ || skipLeft_ <= 0 || paused_) return false;
  auto* devices = runtime_.Get<DeviceInput>();
  if (!devices) return false;
  devices->BeginFrame();
  if (!NextFrame(step)) return false;
  skipLeft_ -= step;
  return true;
}

bool InputPlayer::NextFrame(double& step) {
  DeviceFrame f;
  double s = 0;
  if (frame_ >= rec_.frames || !reader_->Next(f, s)) {
    Finish();
    return false;
  }
  ++frame_;
  auto* devices = runtime_.Get<DeviceInput>();
  FitToScreen(f, live_.screen);
  devices->Restore(f);
  // The Down and Up readings compare with the recording's previous frame.
  if (frame_ > 1) devices->RestorePrevious(last_);
  wrote_ = true;
  last_ = f;
  step = s;
  return true;
}

// Backends that write only what changed (and the tests' feeds) find their
// own state again next frame, as if the recording had never been there.
void InputPlayer::FrameDone() {
  if (!wrote_) return;
  wrote_ = false;
  if (auto* devices = runtime_.Get<DeviceInput>()) devices->Restore(live_);
}

void InputPlayer::Finish() {
  playing_ = false;
  finished_ = true;
  skipLeft_ = 0;
  if (reader_ && !reader_->ok())
    Log::Write("Replay " + name_ + ": the recorded input is damaged after frame " + std::to_string(frame_));
  auto now = results ? results() : std::map<std::string, std::string>{};
  auto diffs = CompareResults(rec_.results, now);
  matched_ = diffs.empty() && frame_ == rec_.frames && reader_ && reader_->ok();
  if (matched_) {
    Log::Write("Replay " + name_ + " matches its recording: " + std::to_string(frame_) + " frames");
  } else {
    std::string what;
    for (auto& d : diffs) what += (what.empty() ? "" : "; ") + d;
    Log::Write("Replay " + name_ + " no longer matches its recording (simulation version " +
               std::to_string(rec_.simulationVersion) + ", this game " +
               std::to_string(Recording::kSimulationVersion) + "): " + (what.empty() ? "input cut short" : what));
  }
  if (onFinished) onFinished(*this);
  if (quitAtEnd) runtime_.RequestQuit();
}

}  // namespace pl
