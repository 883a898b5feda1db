#pragma once
// Merges static mesh renderers that share a material and layer into a few
// large world-space meshes, one per cell of a coarse grid so that culling by
// distance still works. Rebuilt only when the set of static renderers changes.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Math.h"

namespace pl {

class Material;
class Mesh;
class MeshRenderer;

class StaticBatcher {
 public:
  struct Batch {
    std::shared_ptr<Material> material;
    int layer;
    std::shared_ptr<Mesh> mesh;  // world space
    Bounds bounds;
  };

  // World units per side of a merge cell.
  static constexpr float kCellSize = 64.0f;

  void MarkDirty() { dirty_ = true; }
  bool dirty() const { return dirty_; }
  void Rebuild(const std::vector<MeshRenderer*>& statics);
  const std::vector<Batch>& batches() const { return batches_; }

 private:
  std::vector<Batch> batches_;
  bool dirty_ = true;
};

}  // namespace pl
