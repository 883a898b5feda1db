/*
 * Keeps an object's components and its effective active state, and delivers named messages through
 * the tree. A change of flag or parent flows through RefreshActive, which tells the world and then
 * walks down to the children. Until live_ is set, changes are only recorded.
 */
#include "platform/core/GameObject.h"

#include <cassert>

#include "platform/core/Runtime.h"
#include "platform/core/World.h"

namespace pl {

GameObject::GameObject(World& world, std::string n) : name(std::move(n)), world_(world), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::setLayer(int layer) {
  assert(layer >= 0 && layer < 32);
  layer_ = layer;
}

Component* GameObject::AddComponent(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->owner_ = this;
  components_.push_back(std::move(c));
  // Before the object is live the component is only stored; owner_ is already set when the world
  // sees it.
  if (live_) world_.RegisterComponent(raw);
  return raw;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  if (!live_) return;
  Transform* p = transform_.parent();
  RefreshActive(p ? p->gameObject().activeInHierarchy() : true);
}

void GameObject::OnParentChanged() {
  if (!live_) return;
  Transform* p = transform_.parent();
  RefreshActive(p ? p->gameObject().activeInHierarchy() : true);
}

void GameObject::RefreshActive(bool parentActive) {
  bool now = live_ && parentActive && activeSelf_ && !destroyRequested_;
  if (now != activeInHierarchy_) {
    activeInHierarchy_ = now;
    world_.ActivateChanged(this, now);
  }
  // Copy: a step called above may reparent.
  std::vector<Transform*> kids = transform_.children();
  // Reads the member again, since a step run by ActivateChanged may have changed it.
  for (Transform* k : kids) k->gameObject().RefreshActive(activeInHierarchy_);
}

void GameObject::SendMessage(const std::string& message, const Message& arg) {
  if (!activeInHierarchy_) return;
  // Looping by index survives a handler adding components, which then also get the message.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (!c->destroyRequested()) c->HandleMessage(message, arg);
  }
}

void GameObject::BroadcastMessage(const std::string& message, const Message& arg) {
  if (!activeInHierarchy_) return;
  Ref<GameObject> self(this);
  SendMessage(message, arg);
  // A handler may have destroyed this object, so this check comes before its children are read.
  if (!self) return;
  std::vector<Ref<GameObject>> kids;
  for (Transform* k : transform_.children()) kids.emplace_back(&k->gameObject());
  for (auto& k : kids)
    if (k) k->BroadcastMessage(message, arg);
}

GameObject* GameObject::Find(const std::string& name) { return Runtime::Current().world().Find(name); }

}  // namespace pl
