/*
 * Compares the body's position with that of the previous physics step and pulls the body back when
 * a ray between the two meets an obstacle. Awake must run first, since it sets the starting point
 * and the sizes used here.
 */
#include "rider/TunnelGuard.h"

#include <algorithm>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneData.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace powderline {

void TunnelGuard::Configure(pl::ComponentData& d) {
  d.Read("layerMask", layerMask);
  d.Read("skinWidth", skinWidth);
}

void TunnelGuard::Awake() {
  myRigidbody = GetComponent<pl::Rigidbody>();
  previousPosition = myRigidbody ? myRigidbody->position() : transform().position();
  if (auto* col = GetComponent<pl::Collider>()) {
    pl::Vector3 e = col->bounds().extents;
    minimumExtent = std::min({e.x, e.y, e.z});
  }
  // A smallest half-size of 0.5 with a skinWidth of 0.1 gives 0.45. Without a collider the sizes
  // stay 0, so every movement is tested.
  partialExtent = minimumExtent * (1.0f - skinWidth);
  sqrMinimumExtent = minimumExtent * minimumExtent;
}

void TunnelGuard::FixedUpdate() {
  if (!myRigidbody) return;
  pl::Vector3 pos = myRigidbody->position();
  movementThisStep = pos - previousPosition;
  if (movementThisStep.sqrMagnitude() > sqrMinimumExtent) {
    movementMagnitude = movementThisStep.magnitude();
    if (pl::Physics::Raycast(previousPosition, movementThisStep, movementMagnitude, layerMask, hitInfo) &&
        hitInfo.gameObject && hitInfo.gameObject->name.find("Grind") == std::string::npos) {
      // The magnitude cannot be zero here, because the squared length exceeded a square.
      myRigidbody->setPosition(hitInfo.point - (movementThisStep / movementMagnitude) * partialExtent);
      pl::Log::Write("Drilled thru: " + hitInfo.gameObject->name);
    }
  }
  // Read again so that a corrected position becomes the next ray's start.
  previousPosition = myRigidbody->position();
}

}  // namespace powderline
