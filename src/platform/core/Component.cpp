/*
 * Forwards a component's calls to its owner object and that object's world, and keeps the cached
 * runnable flag. Messages run matching handlers directly, while coroutines are started through the
 * world, so those calls need an owner.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace pl {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (owner_) owner_->world().ComponentEnabledChanged(this);
}

// Must run after any change to these inputs, because runnable() returns only the cached result.
void Component::RefreshRunnable() {
  runnable_ = started_ && enabled_ && !destroyRequested_ && owner_ && owner_->activeInHierarchy();
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

bool Component::HandleMessage(const std::string& name, const Message& arg) {
  bool handled = false;
  // Index loop: a handler may register further handlers.
  for (size_t i = 0; i < handlers_.size(); ++i) {
    if (handlers_[i].first == name) {
      // Copied because registering inside the handler may grow handlers_ and move the function
      // that is running.
      MessageHandler h = handlers_[i].second;
      h(arg);
      handled = true;
    }
  }
  return handled;
}

CoroutineRef Component::StartCoroutine(Coroutine c) { return owner_->world().StartCoroutine(this, std::move(c)); }

void Component::StopCoroutine(const CoroutineRef& c) {
  if (c) c->stopped = true;
}

void Component::StopAllCoroutines() { owner_->world().StopCoroutines(this); }

void Component::SendMessage(const std::string& name, const Message& arg) const { owner_->SendMessage(name, arg); }

void Component::BroadcastMessage(const std::string& name, const Message& arg) const {
  owner_->BroadcastMessage(name, arg);
}

}  // namespace pl
