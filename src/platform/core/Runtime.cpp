/*
 * Drives each frame through the services, the world and the scene manager. RunFrame polls and lets
 * the filters alter the step or hold the frame; Simulate and EndOfFrame then do the game work,
 * which extra frames repeat without polling or presenting. Runtimes nest through a global pointer,
 * each remembering the one before it, so they must be destroyed in reverse order of creation.
 */
#include "platform/core/Runtime.h"

#include <algorithm>
#include <cassert>

#include "platform/core/SceneManager.h"

namespace pl {
namespace {
Runtime* gCurrent = nullptr;
}

Runtime::Runtime(Options options)
    : options_(options),
      random_(options.seed),
      settings_(std::make_unique<MemorySettingsStore>()) {
  previous_ = gCurrent;
  // Set before the world and scenes are built, so Current() already answers during their
  // construction.
  gCurrent = this;
  world_ = std::make_unique<World>(clock_);
  scenes_ = std::make_unique<SceneManager>(*this);
}

Runtime::~Runtime() {
  Shutdown();
  // Objects go before the services they registered with.
  scenes_.reset();
  // Services then go last-installed first, and the global pointer is restored last so that
  // destructors can still reach this runtime.
  world_.reset();
  while (!services_.empty()) services_.pop_back();
  gCurrent = previous_;
}

Runtime& Runtime::Current() {
  assert(gCurrent && "no Runtime installed");
  return *gCurrent;
}

Runtime* Runtime::TryCurrent() { return gCurrent; }

void Runtime::RunFrame() {
  // 1. Platform and clocks.
  for (auto& s : services_) s->PollPlatform();
  // A window measures real time; a headless run steps 1/--fps s, unless a
  // test installs a clock of its own.
  double real = realTime_ ? realTime_() : headlessFrameSeconds();
  bool hold = false;
  // No early exit on Hold: each filter sees the frame and may still change the step.
  for (FrameFilter* f : filters_)
    if (f->FilterFrame(real) == FrameFilter::Turn::Hold) hold = true;
  // A held frame skips BeginFrame and EndOfFrame, so the game clock gets no step and pending
  // destroys and scene loads wait.
  if (hold) {
    for (auto& s : services_) s->Render();
    for (auto& s : services_) s->Present();
    for (FrameFilter* f : filters_) f->FrameDone();
    for (auto& s : services_) s->EndFrame();
    return;
  }
  Simulate(real);

  // 6. Rendering, then the immediate-mode pass.
  for (auto& s : services_) s->Render();
  world_->RunOnGUI();
  for (auto& s : services_) s->Present();
  EndOfFrame();

  // Frames a filter asks for on top run unseen, each in full but for drawing.
  for (bool more = true; more;) {
    more = false;
    // ExtraFrame stands left of the || so that it is called on each filter, even once another has
    // asked for more.
    for (FrameFilter* f : filters_) more = f->ExtraFrame(real) || more;
    if (!more) break;
    Simulate(real);
    world_->RunOnGUI();
    EndOfFrame();
  }
  for (FrameFilter* f : filters_) f->FrameDone();
  for (auto& s : services_) s->EndFrame();
}

void Runtime::Simulate(double real) {
  int steps = clock_.BeginFrame(real);

  // 2. Physics steps. Components loaded last frame start before their first step.
  world_->RunStarts();
  for (int i = 0; i < steps; ++i) {
    clock_.BeginFixedStep();
    for (auto& s : services_) s->BeforePhysicsStep();
    world_->RunFixedUpdate();
    for (auto& s : services_) s->PhysicsStep(static_cast<float>(Clock::kFixedStep));
    clock_.EndFixedStep();
  }

  // 3-5. Start, Update, timed sequences, LateUpdate.
  world_->RunStarts();
  world_->RunUpdate();
  world_->ResumeCoroutines();
  world_->RunLateUpdate();
}

void Runtime::EndOfFrame() {
  // 7. End of frame.
  world_->FlushDestroys();
  // Services hear SceneLoaded only in a frame where a pending load was carried out.
  if (scenes_->ProcessPending()) {
    for (auto& s : services_) s->SceneLoaded();
  }
}

void Runtime::RemoveFrameFilter(FrameFilter* filter) {
  filters_.erase(std::remove(filters_.begin(), filters_.end(), filter), filters_.end());
}

void Runtime::Shutdown() {
  if (shutDown_) return;
  // Set before the callbacks, so a nested call returns at once. The world quits first, while the
  // services are still running.
  shutDown_ = true;
  world_->RunApplicationQuit();
  for (auto& s : services_) s->Shutdown();
}

void Runtime::SetApplicationPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  world_->RunApplicationPause(paused);
}

void Runtime::AddReportProvider(const std::string& name, const void* owner,
                                std::function<void(ReportObject&)> provider) {
  providers_.push_back({name, owner, std::move(provider)});
}

void Runtime::RemoveReportProviders(const void* owner) {
  providers_.erase(std::remove_if(providers_.begin(), providers_.end(),
                                  [owner](const Provider& p) { return p.owner == owner; }),
                   providers_.end());
}

std::string Runtime::BuildReport() {
  ReportObject r;
  r.Set("frames", clock_.frameCount());
  r.Set("scene", scenes_->activeSceneName());
  r.Set("gameTime", clock_.time());
  r.Set("realTime", clock_.realtimeSinceStartup());
  // Services without a report name are skipped. A provider using a name already taken adds to that
  // same object, and equal keys are overwritten.
  for (auto& s : services_)
    if (const char* n = s->reportName()) s->Report(r.Object(n));
  for (auto& p : providers_) p.fn(r.Object(p.name));
  return r.Dump(2);
}

}  // namespace pl
