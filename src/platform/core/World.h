#pragma once
// Owns every live game object and runs the lifecycle steps over them.
//
// Objects are kept in load order (what GameObject::Find walks); components in
// creation order (what every per-frame step walks). Removal is deferred:
// Destroy marks, the end of the frame removes.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Coroutine.h"
#include "platform/core/GameObject.h"

namespace pl {

class Clock;

class World {
 public:
  explicit World(Clock& clock);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // A new live, active root object (components added later get Awake at once).
  GameObject* CreateObject(std::string name, Transform* parent = nullptr);
  // An object that takes part in no lifecycle until Activate (scene staging).
  GameObject* CreateStaged(std::string name);
  // Brings staged objects to life: per object in load order, each component's
  // Awake then OnEnable (when active). `done`, when given, hears the share
  // of the objects brought to life after each top-level one.
  void Activate(const std::vector<GameObject*>& staged, const std::function<void(float)>& done = {});
  // Deletes staged objects that never went live (a scene that failed to build).
  void DiscardStaged(const std::vector<GameObject*>& staged);

  // Removes an object (with its children) or a component at the end of the
  // frame, or once `delay` seconds of game time have passed.
  void Destroy(Object* target, float delay = 0.0f);
  void DontDestroyOnLoad(GameObject* obj);
  // Destroys every non-persistent object now (scene change).
  void DestroySceneObjects();

  GameObject* Find(const std::string& name) const;
  template <class T>
  T* FindObjectOfType();
  template <class T>
  std::vector<T*> FindObjectsOfType();
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  size_t componentCount() const { return components_.size(); }

  // Frame steps, in the order the runtime calls them.
  void RunStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void ResumeCoroutines();
  void RunLateUpdate();
  void RunOnGUI();
  void RunApplicationPause(bool paused);
  void RunApplicationQuit();
  // End of frame: due delayed destroys, then every pending destroy.
  void FlushDestroys();

  // Used by Component and GameObject.
  void RegisterComponent(Component* c);
  void ComponentEnabledChanged(Component* c);
  CoroutineRef StartCoroutine(Component* owner, Coroutine c);
  void StopCoroutines(const Component* owner);
  void ActivateChanged(GameObject* obj, bool nowActive);

 private:
  struct Running {
    Ref<Component> owner;
    const Component* ownerKey;
    Coroutine::Handle handle;
    CoroutineRef state;
    long long suspendedFrame;
  };
  struct Delayed {
    Object* target;
    Ref<Component> comp;
    Ref<GameObject> obj;
    double due;
  };

  void DestroyNow(GameObject* obj);
  void DestroyNow(Component* c);
  void Teardown(GameObject* obj);
  bool Resume(Running& r);
  Component* FindByType(std::type_index type, Component* (*cast)(Component*));

  Clock& clock_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> components_;  // null where destroyed, compacted at flush
  std::vector<Component*> pendingStart_;
  std::vector<Running> coroutines_;
  std::vector<Delayed> delayed_;
  std::vector<Ref<Object>> pendingDestroy_;
  std::unordered_map<std::type_index, Ref<Component>> typeCache_;
  bool flushing_ = false;
  bool componentsDirty_ = false;
};

template <class T>
T* World::FindObjectOfType() {
  return static_cast<T*>(FindByType(typeid(T), [](Component* c) -> Component* { return dynamic_cast<T*>(c); }));
}

template <class T>
std::vector<T*> World::FindObjectsOfType() {
  std::vector<T*> out;
  for (Component* c : components_)
    if (c && !c->destroyRequested() && c->gameObject().activeInHierarchy())
      if (T* t = dynamic_cast<T*>(c)) out.push_back(t);
  return out;
}

}  // namespace pl
