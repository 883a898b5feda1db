#pragma once
// A button: clicked by the pointer, a touch, or submit (Return, Space, the
// pad's bottom face button) while it has the focus. A click of an
// interactable button, in this order: the bound onClick call, then the
// action string sent to Button::actionHandler (the menu controller sets it),
// then the optional by-name message to a target object. Not interactable:
// nothing happens, and the graphic shows the disabled tint.
#include <functional>
#include <string>

#include "platform/core/Message.h"
#include "platform/ui/Selectable.h"

namespace pl {

class GameObject;

class Button : public Selectable {
 public:
  // Receives the action string of every clicked button that has one.
  static std::function<void(const std::string&)> actionHandler;

  std::function<void()> onClick;
  std::string action;
  // Scene data may also bind a message: "message": "DoGrab", "target": "Grabs",
  // "argument": 2 sends DoGrab(2) to the object Grabs (this object if empty).
  std::string message;
  Ref<GameObject> messageTarget;
  Message messageArgument;

  // Performs the click (as a pointer, touch or submit would). False when not interactable.
  bool Press();
  // How many clicks were performed.
  int clickCount() const { return clicks_; }

  void OnSubmit() override { Press(); }
  void OnPointerClick() override { Press(); }
  void Configure(ComponentData& d) override;

 private:
  int clicks_ = 0;
};

}  // namespace pl
