/*
 * Forwards each call to the physics world of the current runtime, looked up afresh every time, and
 * keeps no state of its own. With no world, ray casts and layer queries answer false or an empty
 * list, and layer settings are dropped.
 */
#include "platform/physics/Physics.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"

namespace pl {

// Whether or not a world exists, `hit` is written only when something was hit; after a miss it
// still holds the caller's old contents.
bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, RaycastHit& hit) {
  PhysicsWorld* w = PhysicsWorld::Current();
  return w && w->Raycast(origin, direction, maxDistance, layerMask, &hit);
}

// The null hit pointer makes the world skip working out point, normal and collider.
bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
  PhysicsWorld* w = PhysicsWorld::Current();
  return w && w->Raycast(origin, direction, maxDistance, layerMask, nullptr);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
  std::vector<RaycastHit> out;
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->RaycastAll(origin, direction, maxDistance, layerMask, out);
  return out;
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
  PhysicsWorld* w = PhysicsWorld::Current();
  return w && w->GetIgnoreLayerCollision(layer1, layer2);
}

}  // namespace pl
