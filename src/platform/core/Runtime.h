#pragma once
// One Runtime per run owns the clocks, the world of game objects, the scenes,
// the resources and the platform services. The app and every test fixture
// install their own; game code reaches it through Runtime::Current() or the
// shorthands below.
//
// Frame order (RunFrame):
//  1. Poll the platform; frame filters (recording, replay) see or replace the
//     device state and the real step; advance real time; frame time =
//     min(real, 1/3 s) x timeScale.
//  2. Physics: for each whole 0.02 s of game time, each service's
//     BeforePhysicsStep (headless scripted input for that step's time), every
//     FixedUpdate, then each service's PhysicsStep (the Bullet step and its
//     trigger and collision calls).
//  3. Start for components that have not started, then every Update.
//  4. Timed sequences resume.
//  5. Every LateUpdate.
//  6. Services render cameras and the canvas, then the OnGUI passes, then present.
//  7. End of frame: pending destroys and scene loads; services' EndFrame (pacing).
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Random.h"
#include "platform/core/Report.h"
#include "platform/core/Resources.h"
#include "platform/core/Service.h"
#include "platform/core/SettingsStore.h"
#include "platform/core/World.h"

namespace pl {

class SceneManager;

// Sits between polling the devices and the clocks: sees the device state the
// platform just wrote and the frame's real step, and may record them or put
// recorded ones in their place. Filters run in the order they were added.
class FrameFilter {
 public:
  enum class Turn {
    Run,   // the frame runs as usual
    Hold,  // the world stands still this frame; only rendering happens (a paused replay)
  };
  virtual ~FrameFilter() = default;
  // `step`: seconds of real time this frame, which the filter may replace.
  virtual Turn FilterFrame(double& step) = 0;
  // After a frame that ran: true asks for one more frame straight away,
  // without polling or rendering (a replay skipping ahead), with `step` set.
  virtual bool ExtraFrame(double& /*step*/) { return false; }
  // The frame is over (before the services' EndFrame): a filter that put
  // recorded state in place of the devices' may put the live state back.
  virtual void FrameDone() {}
};

class Runtime {
 public:
  struct Options {
    bool headless = true;
    uint64_t seed = 1;
    int headlessFps = 60;  // headless frames last exactly 1/headlessFps s
  };

  explicit Runtime(Options options);
  Runtime() : Runtime(Options{}) {}
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Current();
  static Runtime* TryCurrent();

  bool headless() const { return options_.headless; }
  // Seconds one headless frame lasts (1/60 unless asked otherwise).
  double headlessFrameSeconds() const { return 1.0 / (options_.headlessFps > 0 ? options_.headlessFps : 60); }
  Clock& clock() { return clock_; }
  World& world() { return *world_; }
  SceneManager& scenes() { return *scenes_; }
  Resources& resources() { return resources_; }
  ComponentRegistry& registry() { return registry_; }
  Random& random() { return random_; }
  SettingsStore& settings() { return *settings_; }
  void SetSettings(std::unique_ptr<SettingsStore> store) { settings_ = std::move(store); }
  // Puts `store` in place and hands back the one that was there.
  std::unique_ptr<SettingsStore> ExchangeSettings(std::unique_ptr<SettingsStore> store) {
    std::swap(settings_, store);
    return store;
  }

  // Services, found by the type they were installed or provided as.
  template <class T>
  T& Install(std::unique_ptr<T> service) {
    T& ref = *service;
    services_.push_back(std::move(service));
    byType_[typeid(T)] = &ref;
    return ref;
  }
  template <class Interface>
  void Provide(Interface* impl) {
    byType_[typeid(Interface)] = impl;
  }
  template <class T>
  T* Get() const {
    auto it = byType_.find(typeid(T));
    return it == byType_.end() ? nullptr : static_cast<T*>(it->second);
  }

  // Runs one frame. Headless, real time advances by exactly the headless
  // frame time (1/60 s unless asked otherwise); otherwise
  // by the time measured since the previous frame.
  void RunFrame();
  // The measured step of a frame; without one a frame lasts exactly 1/60 s.
  void SetRealTimeSource(std::function<double()> secondsSinceLastFrame) { realTime_ = std::move(secondsSinceLastFrame); }
  void AddFrameFilter(FrameFilter* filter) { filters_.push_back(filter); }
  void RemoveFrameFilter(FrameFilter* filter);

  // The scene --scene asked for, which the start-up sequence goes to instead
  // of the title ("" = the title).
  void SetLaunchScene(std::string name) { launchScene_ = std::move(name); }
  const std::string& launchScene() const { return launchScene_; }

  // Screen size in pixels (the window service sets it).
  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }
  void SetScreenSize(int w, int h) {
    screenWidth_ = w;
    screenHeight_ = h;
  }

  void RequestQuit() { quit_ = true; }
  bool quitRequested() const { return quit_; }
  // Backgrounding (focus lost) and resuming: OnApplicationPause to every component.
  void SetApplicationPaused(bool paused);
  // Ends the run: OnApplicationQuit to every component, once. The app calls
  // it after its last frame; the destructor calls it if nobody did.
  void Shutdown();
  bool applicationPaused() const { return paused_; }

  // Report providers add an object named `name` to the --report file.
  void AddReportProvider(const std::string& name, const void* owner, std::function<void(ReportObject&)> provider);
  void RemoveReportProviders(const void* owner);
  std::string BuildReport();

 private:
  struct Provider {
    std::string name;
    const void* owner;
    std::function<void(ReportObject&)> fn;
  };

  Options options_;
  Runtime* previous_ = nullptr;
  Clock clock_;
  Resources resources_;
  ComponentRegistry registry_;
  Random random_;
  std::unique_ptr<SettingsStore> settings_;
  std::unique_ptr<World> world_;
  std::unique_ptr<SceneManager> scenes_;
  std::vector<std::unique_ptr<Service>> services_;
  std::unordered_map<std::type_index, void*> byType_;
  std::vector<Provider> providers_;
  void Simulate(double realStep);
  void EndOfFrame();

  std::function<double()> realTime_;
  std::vector<FrameFilter*> filters_;
  std::string launchScene_;
  int screenWidth_ = 1280, screenHeight_ = 720;
  bool quit_ = false;
  bool paused_ = false;
  bool shutDown_ = false;
};

// Shorthands for game code.
inline World& CurrentWorld() { return Runtime::Current().world(); }
inline void Destroy(Object* target, float delaySeconds = 0.0f) { CurrentWorld().Destroy(target, delaySeconds); }
inline void DontDestroyOnLoad(GameObject* obj) { CurrentWorld().DontDestroyOnLoad(obj); }
template <class T>
T* FindObjectOfType() {
  return CurrentWorld().FindObjectOfType<T>();
}
template <class T>
std::vector<T*> FindObjectsOfType() {
  return CurrentWorld().FindObjectsOfType<T>();
}

// The clocks, as game code reads them.
struct Time {
  static float deltaTime() { return Runtime::Current().clock().deltaTime(); }
  static float unscaledDeltaTime() { return Runtime::Current().clock().unscaledDeltaTime(); }
  static float fixedDeltaTime() { return Runtime::Current().clock().fixedDeltaTime(); }
  static int ticks() { return Runtime::Current().clock().ticks(); }
  static float time() { return static_cast<float>(Runtime::Current().clock().time()); }
  static float realtimeSinceStartup() { return static_cast<float>(Runtime::Current().clock().realtimeSinceStartup()); }
  static long long frameCount() { return Runtime::Current().clock().frameCount(); }
  static float timeScale() { return Runtime::Current().clock().timeScale(); }
  static void setTimeScale(float s) { Runtime::Current().clock().setTimeScale(s); }
  static int targetFrameRate() { return Runtime::Current().clock().targetFrameRate(); }
  static void setTargetFrameRate(int fps) { Runtime::Current().clock().setTargetFrameRate(fps); }
};

}  // namespace pl
