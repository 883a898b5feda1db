/*
 * Handles what all drawn components share: their materials and their registration with the render
 * service. A renderer starts on a shared material and gets its own copy only when material() is
 * first called; setting a new material ends that ownership, so the next call copies again.
 * Enabling registers the renderer and disabling removes it, with registered_ keeping the two
 * paired.
 */
#include "platform/render/Renderer.h"

#include "platform/core/SceneData.h"
#include "platform/render/RenderSystem.h"

namespace pl {
namespace {
const std::shared_ptr<Material>& DefaultMaterial() {
  static const std::shared_ptr<Material> m = Material::Create();
  return m;
}
}  // namespace

Renderer::~Renderer() {
  if (registered_)
    if (auto* rs = RenderSystem::Get()) rs->Remove(this);
}

Material* Renderer::material() {
  if (ownsMaterial_ && !materials_.empty()) return materials_[0].get();
  // With no material set, the copy is made from the default, so a caller's changes never reach the
  // other renderers using it.
  if (materials_.empty()) materials_.push_back(DefaultMaterial()->Clone());
  else materials_[0] = materials_[0]->Clone();
  ownsMaterial_ = true;
  MaterialChanged();
  return materials_[0].get();
}

const std::shared_ptr<Material>& Renderer::sharedMaterial() const {
  return materials_.empty() ? DefaultMaterial() : materials_[0];
}

void Renderer::setMaterial(std::shared_ptr<Material> m) {
  if (!m) m = DefaultMaterial();
  if (materials_.empty()) materials_.push_back(std::move(m));
  else materials_[0] = std::move(m);
  ownsMaterial_ = false;
  MaterialChanged();
}

void Renderer::Configure(ComponentData& data) {
  data.Read("drawFrom", drawFrom);
  data.Read("drawUntil", drawUntil);
  if (auto m = Material::Read(data, "material")) setMaterial(std::move(m));
  const size_t n = data.ArraySize("materials");
  for (size_t i = 0; i < n; ++i) {
    ComponentData e = data.Element("materials", i);
    auto m = Material::FromData(e);
    // Entry 0 replaces whatever "material" set above; later entries are appended for the other
    // sub-meshes.
    if (i == 0) setMaterial(std::move(m));
    else materials_.push_back(std::move(m));
  }
}

void Renderer::OnEnable() {
  if (auto* rs = RenderSystem::Get(); rs && !registered_) {
    rs->Add(this);
    registered_ = true;
  }
}

void Renderer::OnDisable() {
  if (auto* rs = RenderSystem::Get(); rs && registered_) rs->Remove(this);
  // Cleared even when no service is running, so a later OnEnable can register again.
  registered_ = false;
}

}  // namespace pl
