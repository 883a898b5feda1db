#pragma once
// Private to the physics backend: one collision object in the Bullet world.
// Either a Rigidbody's body, whose solid colliders are the children of one
// compound shape (child index = position in `children`), or a single
// collider standing alone (static; a trigger on a Rigidbody's object follows
// that body).
//
// Bullet's body origin is the centre of mass, so a body sits at
// object pose * centerOfMass and its colliders are offset by -centerOfMass.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "platform/core/Math.h"

namespace pl {

class Collider;
class Rigidbody;
class GameObject;
class MeshRayGrid;

class BulletObject {
 public:
  // A body for `rb` with `solids` as its shape (each already has its shape built).
  BulletObject(Rigidbody& rb, std::vector<Collider*> solids);
  // `c` on its own; `follows` is the body a trigger rides with, or null.
  BulletObject(Collider& c, Rigidbody* follows);
  ~BulletObject();
  BulletObject(const BulletObject&) = delete;
  BulletObject& operator=(const BulletObject&) = delete;

  btCollisionObject* object() const { return object_.get(); }
  btRigidBody* body() const { return body_; }
  GameObject& gameObject() const { return *gameObject_; }

  // The collider a contact or ray hit on this object stands for: for a body
  // the compound child `part`; for a lone collider, that collider.
  Collider* ColliderAt(int part) const;
  // True when a ray with this layer mask may hit part `part`.
  bool RayAccepts(int part, int layerMask) const;

  // A lone mesh's own ray index (see MeshRayGrid), or null.
  const MeshRayGrid* rayGrid() const { return rayGrid_; }

  // Places the object for its game object's pose (origin and rotation).
  void SetPose(Vector3 position, Quaternion rotation, bool keepInterpolation);
  // The game object's pose for the current Bullet transform.
  Vector3 position() const;
  Quaternion rotation() const;

  // Body only: mass, inertia, kinematic flag, freezes and continuous
  // collision from the Rigidbody's settings. The body must be out of the world.
  void ApplyBodySettings();
  // Rebuilds the compound's children (after a collider's shape changed).
  void RebuildCompound();

  Rigidbody* rigidbody = nullptr;  // the body this is, or the body it follows
  Collider* collider = nullptr;    // lone collider
  std::vector<Collider*> children;
  int layer = 0;         // the layer it was added to the world with
  bool inWorld = false;
  Vector3 scale;         // the object scale its shapes were built for

 private:
  GameObject* gameObject_ = nullptr;
  Vector3 comOffset_;    // centre of mass in the object's frame, scaled
  Vector3 shapeOffset_;  // lone collider: its centre, scaled
  std::unique_ptr<btCompoundShape> compound_;
  std::unique_ptr<btCollisionObject> object_;
  btRigidBody* body_ = nullptr;
  const MeshRayGrid* rayGrid_ = nullptr;
};

}  // namespace pl
