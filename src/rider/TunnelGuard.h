#pragma once
// The tunnelling guard: stops a fast rigid body from passing through thin
// colliders between two physics steps. Each physics step it checks the
// straight path since the previous step with a ray against `layerMask`, and
// puts the body back `partialExtent` before the first thing it crossed (its
// velocity is left alone). Rails ("Grind" in the name) are passed through so
// the rider can reach them along its path.
//
// Whoever teleports the body (the course loop, the fall reset) moves
// `previousPosition` with it, so the jump is not mistaken for a crossing.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"

namespace powderline {

class TunnelGuard : public pl::Component {
 public:
  int layerMask = 0;       // layers whose objects the guard stops at
  float skinWidth = 0.1f;  // fraction of the smallest half-size left as a gap
  pl::Vector3 previousPosition;

  float partial() const { return partialExtent; }

  void Configure(pl::ComponentData& d) override;
  void Awake() override;
  void FixedUpdate() override;

 private:
  float minimumExtent = 0;
  float partialExtent = 0;
  float sqrMinimumExtent = 0;
  pl::Ref<pl::Rigidbody> myRigidbody;
  pl::Vector3 movementThisStep;
  float movementMagnitude = 0;
  pl::RaycastHit hitInfo;
};

}  // namespace powderline
