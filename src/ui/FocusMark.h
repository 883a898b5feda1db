#pragma once
// The one mark of the focused button, the same on every screen: a gold frame
// drawn around whichever button has the keyboard and pad focus, on the menus
// and on the promo screens alike. It sits on a canvas of its own above every
// other (one canvas unit a pixel) and hides while nothing shown is focused.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace pl {
class Image;
class RectTransform;
}  // namespace pl

namespace powderline {

class FocusMark : public pl::Component {
 public:
  float padding = 10;  // pixels the frame stands out around the button

  void Configure(pl::ComponentData& data) override;
  void Start() override;
  void LateUpdate() override;

 private:
  pl::Ref<pl::Image> frame_;
  pl::Ref<pl::RectTransform> rect_;
};

}  // namespace powderline
