#pragma once
// Base of every collider component. A collider gives its object a solid or
// trigger shape in the physics world:
//  - on an object with a Rigidbody, a solid collider is part of that body and
//    moves with it;
//  - a trigger collider, or any collider on an object without a Rigidbody,
//    stands on its own: it is static and follows its transform when game code
//    moves it (a trigger on a Rigidbody's object follows the body).
// Colliders on objects that are inactive, or that are disabled, take no part.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace pl {

class Rigidbody;
class PhysicsWorld;
class BulletShape;
class BulletObject;
struct MeshData;

// What a collider looks like, in its object's own frame before scaling.
struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule, Mesh };
  Kind kind = Kind::Box;
  Vector3 center;            // offset from the object's origin
  Vector3 size{1, 1, 1};     // box: full edge lengths
  float radius = 0.5f;       // sphere, capsule
  float height = 2.0f;       // capsule: end to end, caps included
  int direction = 1;         // capsule axis: 0 = x, 1 = y, 2 = z
  const MeshData* mesh = nullptr;
};

class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  // A trigger reports overlaps (OnTriggerEnter) and blocks nothing.
  bool isTrigger() const { return isTrigger_; }
  void setIsTrigger(bool on);
  // Surface friction (0 = ice) and bounciness (0 = none, 1 = no energy lost);
  // two touching surfaces use the average of each.
  float friction() const { return friction_; }
  void setFriction(float f);
  float bounciness() const { return bounciness_; }

  // World-space box around the collider, as placed now.
  Bounds bounds() const;
  // The Rigidbody on this collider's object, if any.
  Rigidbody* attachedRigidbody() const;

  virtual ColliderShape shape() const = 0;
  // In a physics world now.
  bool registered() const { return registered_; }

  void Configure(ComponentData& d) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  // Called by the shape setters of the concrete colliders.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;
  friend class BulletObject;
  bool isTrigger_ = false;
  float friction_ = 0.6f;
  float bounciness_ = 0.0f;
  // Physics-world bookkeeping.
  bool registered_ = false;
  std::unique_ptr<BulletShape> bulletShape_;
  std::unique_ptr<BulletObject> standalone_;  // when not part of a body
  Rigidbody* body_ = nullptr;                 // when a child of a body's shape
  PhysicsWorld* world_ = nullptr;
};

}  // namespace pl
