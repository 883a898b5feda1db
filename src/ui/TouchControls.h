#pragma once
// Shows the on-screen touch controls of the ride screen only once a touch
// has been seen: a laptop with a touch screen ridden with keys or a pad
// keeps them hidden.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace powderline {

class TouchControls : public pl::Component {
 public:
  pl::Ref<pl::GameObject> controls;

  void Configure(pl::ComponentData& data) override;
  void OnEnable() override;
  void Update() override;

 private:
  void Apply();
  bool touchSeen_ = false;
};

}  // namespace powderline
