/*
 * Carries out a button's click and reads its bindings from scene data.
 */
#include "platform/ui/Button.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneData.h"

namespace pl {

std::function<void(const std::string&)> Button::actionHandler;

bool Button::Press() {
  if (!IsInteractable()) return false;
  // Counted before the callbacks, so they already see this click in clickCount.
  ++clicks_;
  if (onClick) onClick();
  if (!action.empty() && actionHandler) actionHandler(action);
  if (!message.empty()) {
    GameObject* target = messageTarget ? messageTarget.get() : &gameObject();
    target->SendMessage(message, messageArgument);
  }
  return true;
}

void Button::Configure(ComponentData& d) {
  ConfigureSelectable(d);
  d.Read("action", action);
  d.Read("message", message);
  d.ReadRef("target", messageTarget);
  if (d.Has("argument")) {
    // A whole number, a number or a text, whichever the scene wrote.
    int i = 0;
    float f = 0;
    std::string s;
    // The narrowest type is tried first, and each SceneError moves on to the next. The text read
    // is outside any try, so its error leaves Configure.
    try {
      d.Read("argument", i);
      messageArgument = i;
    } catch (const SceneError&) {
      try {
        d.Read("argument", f);
        messageArgument = f;
      } catch (const SceneError&) {
        d.Read("argument", s);
        messageArgument = s;
      }
    }
  }
}

}  // namespace pl
