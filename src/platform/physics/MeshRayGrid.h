#pragma once
// Private to the physics backend: a ray index for big triangle meshes. The
// triangles are binned on a grid over the ground plane (x, z); a ray walks
// the cells under its path, nearest first, and stops at the first cell that
// holds a hit nearer than the cell's far side. Course meshes are mostly
// height-field-like, so a ground-check ray touches one or two cells.
// Works in the mesh's own (scaled) frame; both triangle faces are hit.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace pl {

class MeshRayGrid {
 public:
  // `xyz`: three floats per vertex; `indices`: three per triangle.
  MeshRayGrid(const float* xyz, size_t vertexCount, const std::vector<int>& indices);

  // Nearest hit within maxDistance along a unit `direction`.
  bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, float& distance, Vector3& normal) const;

 private:
  bool HitTriangle(int tri, Vector3 o, Vector3 d, float maxT, float& t) const;

  const float* xyz_;
  const std::vector<int>& indices_;
  Vector3 lo_, hi_;
  float cellX_ = 1, cellZ_ = 1;
  int nx_ = 1, nz_ = 1;
  std::vector<uint32_t> cellStart_;  // nx * nz + 1 offsets into cellTris_
  std::vector<uint32_t> cellTris_;
};

}  // namespace pl
