/*
 * Works as a chain of half-second waits: the coroutine ends in SelectThis, which either takes the
 * focus or calls Restart for another wait. running_ holds the current wait, and it is stopped
 * before a new one begins.
 */
#include "ui/FirstSelected.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/EventSystem.h"
#include "ui/ScreenRefs.h"

namespace powderline {

void FirstSelected::OnEnable() { Restart(); }

void FirstSelected::OnDisable() {
  StopCoroutine(running_);
  running_.reset();
}

void FirstSelected::Restart() {
  StopCoroutine(running_);
  running_.reset();
  if (isActiveAndEnabled()) running_ = StartCoroutine(SelectThisCR());
}

void FirstSelected::Activate(bool turnOn) {
  StopCoroutine(running_);
  running_.reset();
  // Set before Restart, since the coroutine reads it when its wait ends; if false, the chain stops
  // there.
  isActive = turnOn;
  if (turnOn) Restart();
}

pl::Coroutine FirstSelected::SelectThisCR() {
  const float until = pl::Time::realtimeSinceStartup() + 0.5f;
  co_await pl::WaitUntil{[until] { return pl::Time::realtimeSinceStartup() >= until; }};
  if (isActive) SelectThis();
}

void FirstSelected::SelectThis() {
  if (ScreenRefs::Gamepad()) {
    if (!eventSystem) eventSystem = pl::EventSystem::current();
    if (pl::EventSystem* es = eventSystem.get()) es->SetSelectedGameObject(&gameObject());
    return;
  }
  Restart();
}

}  // namespace powderline
