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

  // Reads this component's settings from scene data. Unknown or mistyped fields
  // are reported by the loader with file, object and field.
  virtual void Configure(ComponentData&) {}

  // Lifecycle steps.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnGUI() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnCollisionEnter(Collision&) {}
  virtual void OnApplicationPause(bool) {}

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
  std::vector<std::pair<std::string, MessageHandler>> handlers_;
};

}  // namespace pl
