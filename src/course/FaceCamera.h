#pragma once
// The heading-only turn towards the main camera shared by the pickups and the
// scenery: remember the Euler angles, look at the camera, then keep the new
// heading with the remembered tilt and roll.
#include "platform/core/Math.h"

namespace pl {
class Transform;
}

namespace powderline {

struct FaceCamera {
  // `saved` receives the angles read before the turn. No main camera: no turn.
  static void TurnHeading(pl::Transform& t, pl::Vector3& saved);
};

}  // namespace powderline
