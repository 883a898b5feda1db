#pragma once
// Keyboard and pad focus for the screens. The front-most screen that takes
// keys is the promo pause dialog, else the promo end screen, else the promo
// video screen, else the current menu; the ride screen ("Game") takes none,
// so Space, Return and the pad's A never press a ride button. Whenever that
// screen shows a button and the focus is not on one of its buttons, the focus
// goes back to the last button it had there, else to the button marked
// FirstSelected (while that mark is active), else to the first interactable
// one; so Return always has a button to press. Escape or the pad's B presses
// the screen's "Back" button, if it has one.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace pl {
class GameObject;
}

namespace powderline {

class KeyFocus : public pl::Component {
 public:
  void Update() override;

  // The screen that takes keys now (none during the ride).
  static pl::GameObject* FocusScreen();
  // The button that takes the focus on that screen, or none.
  static pl::GameObject* PreferredButton(pl::GameObject& screen);

 private:
  pl::Ref<pl::GameObject> last_;  // last button focused on lastScreen_
  pl::Ref<pl::GameObject> lastScreen_;
  static constexpr int kSettleFrames = 10;
  int settleFrames_ = 0;     // frames in which the focus still follows the preferred button
  bool autoPicked_ = false;  // the focus was placed here, not moved by the player
};

}  // namespace powderline
