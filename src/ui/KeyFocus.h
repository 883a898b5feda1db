#pragma once
// Keyboard focus for menus: when an arrow key, Tab, or the pad's directional
// pad is pressed while nothing is selected (or the selection has gone with
// its menu), the current menu's first interactable button takes the focus,
// preferring one marked FirstSelected. The pad's own first focus is
// FirstSelected's; this covers players on keys.
#include "platform/core/Component.h"

namespace Orvane {

class KeyFocus : public pl::Component {
 public:
  void Update() override;
};

}  // namespace Orvane
