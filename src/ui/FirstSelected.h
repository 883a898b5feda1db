#pragma once
// Gives its button the pad focus half a second (real time) after it is
// shown, but only while a game pad is in use; without a pad it tries again
// every half second, so a pad connected while the menu is up takes the focus
// within half a second. Activate(false) keeps the button from taking it.
#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"
#include "platform/core/Object.h"

namespace pl {
class EventSystem;
}

namespace powderline {

class FirstSelected : public pl::Component {
 public:
  void Activate(bool turnOn);
  bool active() const { return isActive; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  pl::Coroutine SelectThisCR();
  void SelectThis();
  void Restart();

  pl::Ref<pl::EventSystem> eventSystem;
  bool isActive = true;
  pl::CoroutineRef running_;
};

}  // namespace powderline
