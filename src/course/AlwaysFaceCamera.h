#pragma once
// Turns a sprite-like object's heading towards the main camera every frame;
// its tilt and roll stay as they are.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace powderline {

class AlwaysFaceCamera : public pl::Component {
 public:
  void Update() override;

 private:
  pl::Vector3 origEulerAngles;
};

}  // namespace powderline
