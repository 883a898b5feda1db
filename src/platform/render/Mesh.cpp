/*
 * Holds a mesh's CPU arrays and lets them be dropped after upload and made again on demand. A
 * partial edit calls Own() first, a full replacement calls Drop(), and both end in MarkChanged(),
 * which makes the GPU copy and bounds stale. Uploaded() frees the arrays only when a source is set
 * and the mesh isn't dynamic.
 */
#include "platform/render/Mesh.h"

#include "platform/render/MeshBuilder.h"

namespace pl {

Mesh::Mesh(MeshData data) : data_(std::move(data)) {}
Mesh::~Mesh() = default;

void Mesh::MarkChanged() {
  ++version_;
  boundsDirty_ = true;
}

void Mesh::Clear() {
  Drop();
  data_.Clear();
  MarkChanged();
}

void Mesh::SetVertices(const std::vector<Vector3>& v) {
  Own();
  data_.vertices.assign(v.begin(), v.end());
  MarkChanged();
}
void Mesh::SetNormals(const std::vector<Vector3>& n) {
  Own();
  data_.normals.assign(n.begin(), n.end());
  MarkChanged();
}
void Mesh::SetUVs(const std::vector<Vector2>& uv) {
  Own();
  data_.uv.assign(uv.begin(), uv.end());
  MarkChanged();
}
void Mesh::SetColors(const std::vector<Color>& c) {
  Own();
  data_.colors.assign(c.begin(), c.end());
  MarkChanged();
}
void Mesh::SetTriangles(const std::vector<uint32_t>& indices) {
  Own();
  data_.indices.assign(indices.begin(), indices.end());
  MarkChanged();
}
void Mesh::SetTriangles(const std::vector<int>& indices) {
  Own();
  data_.indices.resize(indices.size());
  for (size_t i = 0; i < indices.size(); ++i) data_.indices[i] = static_cast<uint32_t>(indices[i]);
  MarkChanged();
}
void Mesh::SetData(const MeshData& d) {
  Drop();
  data_.vertices.assign(d.vertices.begin(), d.vertices.end());
  data_.normals.assign(d.normals.begin(), d.normals.end());
  data_.uv.assign(d.uv.begin(), d.uv.end());
  data_.colors.assign(d.colors.begin(), d.colors.end());
  data_.indices.assign(d.indices.begin(), d.indices.end());
  MarkChanged();
}

void Mesh::ReleaseAfterUpload(std::function<MeshData()> source) { source_ = std::move(source); }

void Mesh::Uploaded() const {
  if (!source_ || dynamic_ || released_) return;
  // Bounds and counts are taken while the arrays still exist; afterwards bounds() serves the
  // cached box.
  bounds();
  vertexCount_ = static_cast<int>(data_.vertices.size());
  triangleCount_ = static_cast<int>(data_.indices.size() / 3);
  data_ = MeshData();
  released_ = true;
}

void Mesh::Restore() const {
  if (!released_) return;
  // The version stays as it was, since the source makes the same arrays; source_ is kept, so a
  // later Uploaded() can drop them again.
  data_ = source_();
  released_ = false;
}

void Mesh::Drop() {
  released_ = false;
  source_ = nullptr;
}

void Mesh::Own() {
  // Restoring comes first because it calls source_, which the next line clears.
  Restore();
  source_ = nullptr;
}

const Bounds& Mesh::bounds() const {
  if (boundsDirty_) {
    bounds_ = data_.bounds();
    boundsDirty_ = false;
  }
  return bounds_;
}

void Mesh::RecalculateNormals() {
  Own();
  MeshBuilder::RecalculateNormals(data_);
  MarkChanged();
}

}  // namespace pl
