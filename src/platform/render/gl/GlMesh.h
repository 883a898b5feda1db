#pragma once
// The GPU copy of a Mesh: one interleaved vertex buffer, one index buffer and
// their vertex array. Dynamic meshes get room to grow and are updated in
// place, so a rebuild of the same size allocates nothing.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/render/GpuResource.h"
#include "platform/render/gl/GlApi.h"

namespace pl {

class Mesh;

class GlMesh : public GpuResource {
 public:
  // Interleaved vertex: position, normal and uv (each when the mesh has
  // them), colour (4 bytes).

  ~GlMesh() override;

  // The mesh's GPU copy, created or brought up to date. `staging` is the
  // caller's reusable scratch buffer.
  static GlMesh& Sync(const Mesh& mesh, std::vector<uint8_t>& staging);
  // The values a mesh without normals or texture coordinates draws with;
  // once for each new context, before its first draw.
  static void SetMissingAttributes();
  // How many times any mesh buffer had to be (re)allocated (for tests).
  static uint64_t allocations() { return allocations_; }

  GLuint vao() const { return vao_; }
  GLsizei indexCount() const { return indexCount_; }
  // GL_UNSIGNED_SHORT for static meshes of up to 65536 vertices (half the
  // index memory), else GL_UNSIGNED_INT.
  GLenum indexType() const { return indexType_; }

 private:
  void Upload(const Mesh& mesh, std::vector<uint8_t>& staging);

  uint64_t epoch_ = 0;
  uint64_t version_ = 0;
  GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
  size_t vboCapacity_ = 0, iboCapacity_ = 0;  // bytes
  GLsizei indexCount_ = 0;
  GLenum indexType_ = GL_UNSIGNED_INT;
  bool normals_ = true, uvs_ = true;  // sent with the vertices
  static inline uint64_t allocations_ = 0;
};

}  // namespace pl
