/*
 * Draws nothing itself: it looks up the mesh of the MeshFilter on the same object and answers the
 * render service's questions about it. RenderSystem asks whether there is content and where its
 * bounds lie, then takes the mesh and material. For a static renderer, a material change also
 * tells the service that its merged meshes are stale.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneData.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/RenderSystem.h"

namespace pl {

const Mesh* MeshRenderer::mesh() const {
  auto* f = gameObject().GetComponent<MeshFilter>();
  return f ? f->sharedMesh.get() : nullptr;
}

bool MeshRenderer::HasContent() const {
  const Mesh* m = mesh();
  return m && m->triangleCount() > 0;
}

// With no mesh this is a zero-size box at the object's position. The absolute matrix entries keep
// the box large enough under rotation: extents of 1 turned 45 degrees about y give 0.707 + 0.707 =
// 1.414 in x and z.
Bounds MeshRenderer::worldBounds() const {
  const Mesh* m = mesh();
  if (!m) return {transform().position(), {}};
  const Bounds& local = m->bounds();
  const Matrix4x4& w = transform().localToWorldMatrix();
  // The box of the transformed box: centre moved, extents through |M|.
  Bounds out{w.MultiplyPoint3x4(local.center), {}};
  for (int i = 0; i < 3; ++i)
    out.extents[i] = std::abs(w.at(i, 0)) * local.extents.x + std::abs(w.at(i, 1)) * local.extents.y +
                     std::abs(w.at(i, 2)) * local.extents.z;
  return out;
}

void MeshRenderer::MaterialChanged() {
  if (!isStatic) return;
  if (auto* rs = RenderSystem::Get()) rs->StaticsChanged();
}

void MeshRenderer::Configure(ComponentData& data) {
  Renderer::Configure(data);
  data.Read("static", isStatic);
}

}  // namespace pl
