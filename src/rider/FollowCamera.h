#pragma once
// A plain follow camera for rider test scenes: after all frame updates it
// sits `distance` behind and `height` above its target, behind the target's
// direction of travel on the level, and looks at a point `lookAhead` ahead of
// it. The courses use the chase camera; this one only has to keep the rider
// in view.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace powderline {

class FollowCamera : public pl::Component {
 public:
  pl::Ref<pl::GameObject> target;
  float distance = 7;
  float height = 2.5f;
  float lookAhead = 2;
  float side = 0;  // sideways offset, to the target's right

  void Configure(pl::ComponentData& d) override;
  void LateUpdate() override;
};

}  // namespace powderline
