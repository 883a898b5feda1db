#pragma once
// What a ray cast found.
#include "platform/core/Math.h"

namespace pl {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

struct RaycastHit {
  Vector3 point;             // world position of the hit
  Vector3 normal;            // surface normal there, facing the ray's origin side
  float distance = 0.0f;     // from the ray's origin, world units
  Collider* collider = nullptr;
  GameObject* gameObject = nullptr;
  Rigidbody* rigidbody = nullptr;  // the hit collider's body, if it has one
};

}  // namespace pl
