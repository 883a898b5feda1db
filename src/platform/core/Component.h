#pragma once
// A behaviour attached to a game object. Every step is optional; the runtime
// calls them in the frame order described in Runtime.h.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Coroutine.h"
#include "platform/core/Message.h"
#include "platform/core/Object.h"

namespace pl {

class GameObject;
class Transform;
class ComponentData;
class Collider;
struct Collision;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  // Registered type name ("Boarder"), empty for types made in code only.
  const std::string& typeName() const { return typeName_; }

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  bool isActiveAndEnabled() const;
  bool started() const { return started_; }
  static constexpr unsigned kFixedUpdateStep = 1, kUpdateStep = 2, kLateUpdateStep = 4, kOnGUIStep = 8;
  bool stepUnused(unsigned step) const { return (unusedSteps_ & step) != 0; }
  // Started, enabled, on an active object and not being destroyed: what the
  // per-frame steps check, kept up to date on every change of those.
  bool runnable() const { return runnable_; }

  // Reads this component's settings from scene data. Unknown or mistyped fields
  // are reported by the loader with file, object and field.
  virtual void Configure(ComponentData&) {}

  // Lifecycle steps.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The per-frame steps a type does not override mark themselves unused the
  // first time they run, and the world stops calling them.
  virtual void FixedUpdate() { unusedSteps_ |= kFixedUpdateStep; }
  virtual void Update() { unusedSteps_ |= kUpdateStep; }
  virtual void LateUpdate() { unusedSteps_ |= kLateUpdateStep; }
  virtual void OnGUI() { unusedSteps_ |= kOnGUIStep; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnCollisionEnter(Collision&) {}
  virtual void OnApplicationPause(bool) {}
  // Once, as the game ends (window closed, Quit, last frame of a run).
  virtual void OnApplicationQuit() {}

  // By-name messages: a handler registered here receives SendMessage and
  // BroadcastMessage calls with that name.
  using MessageHandler = std::function<void(const Message&)>;
  void OnMessage(std::string name, MessageHandler handler) { handlers_.emplace_back(std::move(name), std::move(handler)); }
  bool HandleMessage(const std::string& name, const Message& arg);

  // Timed sequences bound to this component's lifetime.
  CoroutineRef StartCoroutine(Coroutine c);
  void StopCoroutine(const CoroutineRef& c);
  void StopAllCoroutines();

  // Shorthands on the owning object.
  template <class T>
  T* GetComponent() const;
  void SendMessage(const std::string& name, const Message& arg = {}) const;
  void BroadcastMessage(const std::string& name, const Message& arg = {}) const;

 private:
  friend class GameObject;
  friend class World;
  friend class SceneBuild;
  GameObject* owner_ = nullptr;
  std::string typeName_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
  unsigned unusedSteps_ = 0;
  bool runnable_ = false;
  void RefreshRunnable();
  std::vector<std::pair<std::string, MessageHandler>> handlers_;
};

}  // namespace pl
