/*
 * Holds a capsule's unscaled dimensions and copies them into a ColliderShape on request; its
 * setters report through ShapeChanged so that a shape built from the old values is not kept.
 */
#include "platform/physics/CapsuleCollider.h"

#include "platform/core/SceneData.h"

namespace pl {

void CapsuleCollider::setCenter(Vector3 c) {
  center_ = c;
  ShapeChanged();
}

void CapsuleCollider::setRadius(float r) {
  radius_ = r;
  ShapeChanged();
}

void CapsuleCollider::setHeight(float h) {
  height_ = h;
  ShapeChanged();
}

ColliderShape CapsuleCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Capsule;
  s.center = center_;
  s.radius = radius_;
  s.height = height_;
  s.direction = direction_;
  return s;
}

void CapsuleCollider::Configure(ComponentData& d) {
  Collider::Configure(d);
  d.Read("center", center_);
  d.Read("radius", radius_);
  d.Read("height", height_);
  d.Read("direction", direction_);
  // Collider::bounds() turns this value into an index into the scale, clamped there to 0..2.
  if (direction_ < 0 || direction_ > 2) d.Fail("direction", "must be 0 (x), 1 (y) or 2 (z)");
}

}  // namespace pl
