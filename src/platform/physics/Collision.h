#pragma once
// The record handed to OnCollisionEnter: the other side of a contact that
// began in the last physics step.
#include <vector>

#include "platform/core/Math.h"

namespace pl {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

struct ContactPoint {
  Vector3 point;          // world position
  Vector3 normal;         // pointing from the other collider towards this one
  float separation = 0;   // negative while the shapes overlap
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

struct Collision {
  Collider* collider = nullptr;      // the other collider
  GameObject* gameObject = nullptr;  // its object
  Rigidbody* rigidbody = nullptr;    // its body, if any
  // This body's velocity minus the other's, as they were before the step in
  // which they met (units per second; a static side counts as still).
  Vector3 relativeVelocity;
  std::vector<ContactPoint> contacts;
};

}  // namespace pl
