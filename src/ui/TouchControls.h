#pragma once
// Shows the on-screen touch controls of the ride screen only when a touch
// screen is in use: the device reports touch support, or a touch has been
// seen. On a desktop with keys or a pad they stay hidden.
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
