#pragma once
// Keeps a sky flare (a sun glow) at the offset from the main camera it had
// before the first frame, so it travels with the view like a far-away light.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace powderline {

class FlareTrackCamera : public pl::Component {
 public:
  void Start() override;
  void Update() override;

 private:
  pl::Vector3 offset;                 // own position minus the camera's, at start
  pl::Ref<pl::GameObject> targetTransform;  // the camera's object
};

}  // namespace powderline
