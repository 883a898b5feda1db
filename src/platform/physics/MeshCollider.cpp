/*
 * Shares ownership of a mesh and describes it to the physics world through a raw pointer.
 */
#include "platform/physics/MeshCollider.h"

namespace pl {

void MeshCollider::SetMesh(std::shared_ptr<const MeshData> mesh) {
  mesh_ = std::move(mesh);
  ShapeChanged();
}

ColliderShape MeshCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Mesh;
  s.mesh = mesh_.get();
  return s;
}

}  // namespace pl
