#include "platform/render/gl/GlMesh.h"

#include <algorithm>
#include <cstring>

#include "platform/render/Mesh.h"
#include "platform/render/gl/GlContextEpoch.h"

namespace pl {
namespace {
// Red lands in the lowest byte, which little-endian memory stores first, as attribute 3 reads it.
// Adding 0.5 rounds: (1, 0.5, 0, 1) gives bytes 255, 128, 0, 255, or 0xFF0080FF.
uint32_t PackColor(const Color& c) {
  auto b = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return b(c.r) | (b(c.g) << 8) | (b(c.b) << 16) | (b(c.a) << 24);
}
}  // namespace

GlMesh::~GlMesh() {
  // Names from another context could now belong to unrelated objects, so they are dropped without
  // a GL call.
  if (epoch_ != GlContextEpoch::current() || !vao_) return;
  glDeleteVertexArrays(1, &vao_);
  glDeleteBuffers(1, &vbo_);
  glDeleteBuffers(1, &ibo_);
}

void GlMesh::SetMissingAttributes() {
  // What a mesh without normals or texture coordinates reads instead: GL
  // keeps these values per context, outside the vertex arrays, and nothing
  // else sets them, so once a context is enough.
  glVertexAttrib3f(1, 0.0f, 1.0f, 0.0f);
  glVertexAttrib2f(2, 0.0f, 0.0f);
}

GlMesh& GlMesh::Sync(const Mesh& mesh, std::vector<uint8_t>& staging) {
  auto* gl = static_cast<GlMesh*>(mesh.gpu());
  if (!gl || gl->epoch_ != GlContextEpoch::current()) {
    auto fresh = std::make_unique<GlMesh>();
    gl = fresh.get();
    mesh.SetGpu(std::move(fresh));
    gl->epoch_ = GlContextEpoch::current();
    glGenVertexArrays(1, &gl->vao_);
    glGenBuffers(1, &gl->vbo_);
    glGenBuffers(1, &gl->ibo_);
    glBindVertexArray(gl->vao_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl->ibo_);
    for (GLuint i = 4; i < 8; ++i) {
      glEnableVertexAttribArray(i);
      glVertexAttribDivisor(i, 1);
    }
    glBindVertexArray(0);
  }
  if (gl->version_ != mesh.version()) gl->Upload(mesh, staging);
  return *gl;
}

void GlMesh::Upload(const Mesh& mesh, std::vector<uint8_t>& staging) {
  version_ = mesh.version();
  const MeshData& d = mesh.data();
  const size_t n = d.vertices.size();
  // Position, normal, texture coordinate, colour; a mesh without normals or
  // without texture coordinates sends none (an unlit or untextured course
  // piece), and its vertices read the up vector and (0, 0) instead.
  normals_ = !d.normals.empty();
  uvs_ = !d.uv.empty();
  const size_t uvAt = normals_ ? 24 : 12, colorAt = uvAt + (uvs_ ? 8 : 0), stride = colorAt + 4;
  staging.resize(n * stride);
  uint8_t* out = staging.data();
  const uint32_t white = 0xFFFFFFFFu;
  for (size_t i = 0; i < n; ++i, out += stride) {
    const Vector3 nrm = i < d.normals.size() ? d.normals[i] : Vector3::up();
    const Vector2 uv = i < d.uv.size() ? d.uv[i] : Vector2{};
    const uint32_t col = i < d.colors.size() ? PackColor(d.colors[i]) : white;
    std::memcpy(out, &d.vertices[i], 12);
    if (normals_) std::memcpy(out + 12, &nrm, 12);
    if (uvs_) std::memcpy(out + uvAt, &uv, 8);
    std::memcpy(out + colorAt, &col, 4);
  }
  // Static meshes small enough for 16-bit indices send those.
  const bool shortIndices = !mesh.dynamic() && n <= 65536;
  const size_t vbytes = staging.size(), ibytes = d.indices.size() * (shortIndices ? sizeof(uint16_t) : sizeof(uint32_t));
  // Dynamic meshes keep half as much again in reserve.
  auto capacityFor = [&](size_t need) { return mesh.dynamic() ? need + need / 2 : need; };
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  const auto at = [](size_t offset) { return reinterpret_cast<void*>(offset); };
  const auto s = static_cast<GLsizei>(stride);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, s, at(0));
  if (normals_) {
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, s, at(12));
  } else {
    glDisableVertexAttribArray(1);
  }
  if (uvs_) {
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, s, at(uvAt));
  } else {
    glDisableVertexAttribArray(2);
  }
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, s, at(colorAt));
  if (vbytes > vboCapacity_) {
    vboCapacity_ = capacityFor(vbytes);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vboCapacity_), nullptr,
                 mesh.dynamic() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
    ++allocations_;
  }
  if (vbytes) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vbytes), staging.data());
  if (ibytes > iboCapacity_) {
    iboCapacity_ = capacityFor(ibytes);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(iboCapacity_), nullptr,
                 mesh.dynamic() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
    ++allocations_;
  }
  if (ibytes && shortIndices) {
    staging.resize(ibytes);  // the vertices are sent: the scratch buffer takes the indices
    auto* out16 = reinterpret_cast<uint16_t*>(staging.data());
    for (size_t i = 0; i < d.indices.size(); ++i) out16[i] = static_cast<uint16_t>(d.indices[i]);
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(ibytes), staging.data());
  } else if (ibytes) {
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(ibytes), d.indices.data());
  }
  indexType_ = shortIndices ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
  glBindVertexArray(0);
  indexCount_ = static_cast<GLsizei>(d.indices.size());
  mesh.Uploaded();
}

}  // namespace pl
