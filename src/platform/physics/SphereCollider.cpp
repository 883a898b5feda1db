/*
 * Describes a sphere to the physics code as a ColliderShape, built anew from the stored centre and
 * radius on each call.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/core/SceneData.h"

namespace pl {

void SphereCollider::setRadius(float r) {
  radius_ = r;
  ShapeChanged();
}

ColliderShape SphereCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Sphere;
  s.center = center_;
  s.radius = radius_;
  return s;
}

void SphereCollider::Configure(ComponentData& d) {
  Collider::Configure(d);
  d.Read("center", center_);
  d.Read("radius", radius_);
}

}  // namespace pl
