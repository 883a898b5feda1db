#pragma once
// A static triangle mesh (the courses' snow and rails), set in code from mesh
// data. Bodies slide over shared triangle edges without bumping on them.
// Moving its object only moves the shape; a new mesh or a new scale rebuilds
// it (the scale is baked into the triangles).
#include <memory>

#include "platform/core/MeshData.h"
#include "platform/physics/Collider.h"

namespace pl {

class MeshCollider : public Collider {
 public:
  const MeshData* sharedMesh() const { return mesh_.get(); }
  void SetMesh(std::shared_ptr<const MeshData> mesh);
  void SetMesh(const MeshData& mesh) { SetMesh(std::make_shared<MeshData>(mesh)); }

  ColliderShape shape() const override;

 private:
  std::shared_ptr<const MeshData> mesh_;
};

}  // namespace pl
