#pragma once
// Triangle geometry as plain arrays, shared by the renderer (drawing) and the
// physics (static triangle-mesh colliders). Indices are triangles, three per
// face, wound clockwise seen from the front (left-handed).
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace pl {

struct MeshData {
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector2> uv;
  std::vector<Color> colors;
  std::vector<uint32_t> indices;

  size_t triangleCount() const { return indices.size() / 3; }
  void Clear() {
    // Keeps the capacity: meshes rebuilt every frame do not reallocate.
    vertices.clear();
    normals.clear();
    uv.clear();
    colors.clear();
    indices.clear();
  }
  Bounds bounds() const {
    if (vertices.empty()) return {};
    Bounds b{vertices[0], {}};
    for (auto& v : vertices) b.Encapsulate(v);
    return b;
  }
};

}  // namespace pl
