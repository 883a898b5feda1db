/*
 * Groups renderers in one pass by material pointer, layer and grid cell, appending their geometry
 * to one MeshData per group, then turns each group into a Mesh in a second pass. The index map
 * holds a position that is valid in both batches_ and data, so the two vectors must grow together.
 */
#include "platform/render/StaticBatcher.h"

#include <cmath>
#include <map>
#include <tuple>

#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"

namespace pl {

void StaticBatcher::Rebuild(const std::vector<MeshRenderer*>& statics) {
  dirty_ = false;
  batches_.clear();
  using Key = std::tuple<const Material*, int, int, int>;
  std::map<Key, size_t> index;
  std::vector<MeshData> data;
  for (MeshRenderer* r : statics) {
    const Mesh* mesh = r->mesh();
    if (!mesh || mesh->triangleCount() == 0) continue;
    const Bounds b = r->worldBounds();
    // floor keeps cells equal in size across zero: a centre at x = -1 gives cell -1, where a plain
    // cast would give 0.
    const Key key{r->sharedMaterial().get(), r->gameObject().layer(),
                  static_cast<int>(std::floor(b.center.x / kCellSize)),
                  static_cast<int>(std::floor(b.center.z / kCellSize))};
    auto [it, fresh] = index.emplace(key, batches_.size());
    if (fresh) {
      batches_.push_back({r->sharedMaterial(), r->gameObject().layer(), nullptr, b});
      data.emplace_back();
    }
    MeshBuilder::Append(data[it->second], mesh->data(), r->transform().localToWorldMatrix());
  }
  for (size_t i = 0; i < batches_.size(); ++i) {
    batches_[i].mesh = std::make_shared<Mesh>(std::move(data[i]));
    batches_[i].bounds = batches_[i].mesh->bounds();
  }
}

}  // namespace pl
