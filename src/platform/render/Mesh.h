#pragma once
// A triangle mesh the renderer draws. Static meshes are built once; dynamic
// ones (the board trail's ribbon) are rebuilt from arrays every frame. A
// rebuild that fits the arrays' capacity reallocates neither the CPU arrays
// nor the GPU buffers.
//
// Triangles are wound clockwise seen from the front (left-handed), as in
// MeshData.
//
// A mesh that can be made again (a generated course's pieces) may drop its
// arrays once they are on the GPU, where a software renderer keeps them in
// our memory as well: counts and bounds stay, and anything that reads or
// edits the arrays later (a new GL context, the static batcher) gets them
// back from the mesh's source first.
#include <cstdint>
#include <functional>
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
  MeshData& Edit() {
    Own();
    return data_;
  }
  void MarkChanged();

  const MeshData& data() const {
    if (released_) Restore();
    return data_;
  }
  int vertexCount() const { return released_ ? vertexCount_ : static_cast<int>(data_.vertices.size()); }
  int triangleCount() const { return released_ ? triangleCount_ : static_cast<int>(data_.indices.size() / 3); }

  // `source` makes these same arrays again: once uploaded, the mesh keeps
  // them only on the GPU. A change through a setter or Edit() ends this.
  void ReleaseAfterUpload(std::function<MeshData()> source);
  bool released() const { return released_; }
  // The backend's word that the arrays are on the GPU.
  void Uploaded() const;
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
  // The arrays become the mesh's own, made again first if they were dropped.
  void Own();
  // Every array is about to be replaced: nothing to make again.
  void Drop();
  void Restore() const;

  mutable MeshData data_;  // dropped and made again behind const access
  std::function<MeshData()> source_;
  mutable bool released_ = false;
  mutable int vertexCount_ = 0, triangleCount_ = 0;
  bool dynamic_ = false;
  uint64_t version_ = 1;
  mutable bool boundsDirty_ = true;
  mutable Bounds bounds_;
  mutable std::unique_ptr<GpuResource> gpu_;
};

}  // namespace pl
