#pragma once
// A triangle mesh the renderer draws. Static meshes are built once; dynamic
// ones (the board trail's ribbon) are rebuilt from arrays every frame. A
// rebuild that fits the arrays' capacity reallocates neither the CPU arrays
// nor the GPU buffers.
//
// Triangles are wound clockwise seen from the front (left-handed), as in
// MeshData.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/MeshData.h"
#include "platform/render/GpuResource.h"

namespace pl {

class Mesh {
 public:
  Mesh() = default;
  explicit Mesh(MeshData data);
  ~Mesh();
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;

  // Empties every array, keeping their capacity.
  void Clear();
  // Each setter copies into the mesh's own array (no reallocation when it fits).
  void SetVertices(const std::vector<Vector3>& v);
  void SetNormals(const std::vector<Vector3>& n);
  void SetUVs(const std::vector<Vector2>& uv);
  void SetColors(const std::vector<Color>& c);
  void SetTriangles(const std::vector<uint32_t>& indices);
  void SetTriangles(const std::vector<int>& indices);
  void SetData(const MeshData& d);
  // Direct access for builders; call MarkChanged() after editing.
  MeshData& Edit() { return data_; }
  void MarkChanged();

  const MeshData& data() const { return data_; }
  int vertexCount() const { return static_cast<int>(data_.vertices.size()); }
  int triangleCount() const { return static_cast<int>(data_.indices.size() / 3); }
  // Bounds in the mesh's own space, recomputed lazily after a change.
  const Bounds& bounds() const;
  // Smooth normals from the triangles (area weighted).
  void RecalculateNormals();

  // A hint that the mesh changes often: the GPU buffers are sized with room
  // to grow and updated in place.
  void MarkDynamic() { dynamic_ = true; }
  bool dynamic() const { return dynamic_; }
  // Bumped by every change; the backend re-uploads when it differs from its copy.
  uint64_t version() const { return version_; }

  // Backend slot (empty headless).
  GpuResource* gpu() const { return gpu_.get(); }
  void SetGpu(std::unique_ptr<GpuResource> g) const { gpu_ = std::move(g); }

 private:
  MeshData data_;
  bool dynamic_ = false;
  uint64_t version_ = 1;
  mutable bool boundsDirty_ = true;
  mutable Bounds bounds_;
  mutable std::unique_ptr<GpuResource> gpu_;
};

}  // namespace pl
