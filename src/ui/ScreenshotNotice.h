#pragma once
// A short notice naming the file after each F12 screenshot, shown for
// `seconds` of real time over every menu and the ride.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace pl {
class Text;
}

namespace powderline {

class ScreenshotNotice : public pl::Component {
 public:
  pl::Ref<pl::Text> label;
  pl::Ref<pl::GameObject> panel;  // shown with the notice (the label's object when unset)
  float seconds = 3.0f;

  void Configure(pl::ComponentData& data) override;
  void Update() override;

 private:
  int shown_ = 0;
  float until_ = -1;
};

}  // namespace powderline
