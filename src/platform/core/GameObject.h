#pragma once
// A named object in a scene: active flag, layer, transform, components, children.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace pl {

class World;
struct DataNode;

class GameObject final : public Object {
 public:
  explicit GameObject(World& world, std::string name = "GameObject");
  ~GameObject() override;

  std::string name;
  std::string tag;

  World& world() const { return world_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  int layer() const { return layer_; }
  void setLayer(int layer);
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool persistent() const { return persistent_; }

  // Components, in the order they were added.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  Component* AddComponent(std::unique_ptr<Component> c);
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested()) out.push_back(t);
    return out;
  }
  // This object first, then its children depth first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // By-name messages to this object's components (SendMessage) or to every
  // component in its tree (BroadcastMessage). Only active objects receive them;
  // no receiver is not an error.
  void SendMessage(const std::string& message, const Message& arg = {});
  void BroadcastMessage(const std::string& message, const Message& arg = {});

  // First active object with this name, in load order.
  static GameObject* Find(const std::string& name);

  // The scene or template data this object was built from (for copies).
  const std::shared_ptr<const DataNode>& sourceData() const { return sourceData_; }
  void setSourceData(std::shared_ptr<const DataNode> d, std::string file) {
    sourceData_ = std::move(d);
    sourceFile_ = std::move(file);
  }
  const std::string& sourceFile() const { return sourceFile_; }

 private:
  friend class Transform;
  friend class World;
  friend class SceneBuild;
  void OnParentChanged();
  void RefreshActive(bool parentActive);

  World& world_;
  Transform transform_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // false until the world activates it
  bool persistent_ = false;
  bool live_ = false;  // lifecycle has begun (false while a scene is being staged)
  bool dying_ = false;  // torn down; freed when the world compacts
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<const DataNode> sourceData_;
  std::string sourceFile_;
};

template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (Transform* c : transform_.children())
    if (T* t = c->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy_) return out;
  for (T* t : GetComponents<T>()) out.push_back(t);
  for (Transform* c : transform_.children())
    for (T* t : c->gameObject().GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = &transform_; t; t = t->parent())
    if (T* c = t->gameObject().GetComponent<T>()) return c;
  return nullptr;
}

}  // namespace pl
