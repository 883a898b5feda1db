/*
 * Keeps a box's centre and edge lengths, reports each setter's change through ShapeChanged, and
 * hands both values on unscaled as a ColliderShape, since BulletShape applies the scale.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/core/SceneData.h"

namespace pl {

void BoxCollider::setCenter(Vector3 c) {
  center_ = c;
  ShapeChanged();
}

void BoxCollider::setSize(Vector3 s) {
  size_ = s;
  ShapeChanged();
}

ColliderShape BoxCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  s.center = center_;
  s.size = size_;
  return s;
}

void BoxCollider::Configure(ComponentData& d) {
  Collider::Configure(d);
  d.Read("center", center_);
  d.Read("size", size_);
}

}  // namespace pl
