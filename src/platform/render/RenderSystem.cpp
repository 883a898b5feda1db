#include "platform/render/RenderSystem.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Report.h"
#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/GUI.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/StaticBatcher.h"
#include "platform/render/TextMesh.h"

namespace pl {
namespace {
template <class T>
void Erase(std::vector<T*>& v, T* x) {
  v.erase(std::remove(v.begin(), v.end(), x), v.end());
}
template <class T>
void AddOnce(std::vector<T*>& v, T* x) {
  if (std::find(v.begin(), v.end(), x) == v.end()) v.push_back(x);
}
bool IsStatic(const Renderer* r) {
  auto* m = dynamic_cast<const MeshRenderer*>(r);
  return m && m->isStatic;
}
}  // namespace

RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<NullRenderBackend>()),
      statics_(std::make_unique<StaticBatcher>()) {}

RenderSystem::~RenderSystem() = default;

RenderSystem* RenderSystem::Get() {
  Runtime* rt = Runtime::TryCurrent();
  return rt ? rt->Get<RenderSystem>() : nullptr;
}

Light* RenderSystem::sun() const {
  for (Light* l : lights_)
    if (l->isActiveAndEnabled()) return l;
  return nullptr;
}

void RenderSystem::Add(Camera* c) { AddOnce(cameras_, c); }
void RenderSystem::Remove(Camera* c) { Erase(cameras_, c); }
void RenderSystem::Add(Light* l) { AddOnce(lights_, l); }
void RenderSystem::Remove(Light* l) { Erase(lights_, l); }
void RenderSystem::Add(Renderer* r) {
  AddOnce(renderers_, r);
  if (IsStatic(r)) StaticsChanged();
}
void RenderSystem::Remove(Renderer* r) {
  Erase(renderers_, r);
  if (IsStatic(r)) StaticsChanged();
}
void RenderSystem::StaticsChanged() { statics_->MarkDirty(); }

void RenderSystem::CollectVisible(const Camera& camera, std::vector<Renderer*>& out) const {
  out.clear();
  for (Renderer* r : renderers_)
    if (r->visible() && camera.Sees(r->gameObject().layer(), r->worldBounds())) out.push_back(r);
}

void RenderSystem::RecordGui(const Vector2 corners[4], const Texture* texture, Color color, int depth) {
  GuiQuad q{{corners[0], corners[1], corners[2], corners[3]}, texture, color, depth, static_cast<int>(gui_.size())};
  gui_.push_back(q);
}

void RenderSystem::Render() {
  canvas_.Clear();
  gui_.clear();
  GUI::ResetState();
  if (!drawing()) return;
  stats_ = {};
  Runtime& rt = Runtime::Current();
  backend_->BeginFrame(rt.screenWidth(), rt.screenHeight(), stats_);

  if (statics_->dirty()) {
    staticList_.clear();
    for (Renderer* r : renderers_)
      if (IsStatic(r) && r->visible()) staticList_.push_back(static_cast<MeshRenderer*>(r));
    statics_->Rebuild(staticList_);
  }

  sortedCameras_.assign(cameras_.begin(), cameras_.end());
  std::stable_sort(sortedCameras_.begin(), sortedCameras_.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  const Light* light = sun();
  for (const Camera* cam : sortedCameras_) {
    if (!cam->isActiveAndEnabled()) continue;
    ++stats_.cameras;
    opaque_.clear();
    transparent_.clear();
    particles_.clear();
    const Vector3 eye = cam->transform().position();
    auto add = [&](const Mesh* mesh, const Material* mat, const Matrix4x4& model, const Bounds& b) {
      const float d = (b.center - eye).magnitude();
      (mat->transparent() ? transparent_ : opaque_).push_back({mesh, mat, model, d});
    };
    for (const auto& batch : statics_->batches())
      if (cam->Sees(batch.layer, batch.bounds)) add(batch.mesh.get(), batch.material.get(), Matrix4x4::Identity(), batch.bounds);
    for (Renderer* r : renderers_) {
      if (!r->visible() || IsStatic(r)) continue;
      const Bounds b = r->worldBounds();
      if (!cam->Sees(r->gameObject().layer(), b)) continue;
      ++stats_.visibleRenderers;
      if (auto* ps = dynamic_cast<const ParticleSystem*>(r)) {
        particles_.push_back(ps);
      } else if (auto* mr = dynamic_cast<const MeshRenderer*>(r)) {
        add(mr->mesh(), r->sharedMaterial().get(), r->transform().localToWorldMatrix(), b);
      } else if (auto* tm = dynamic_cast<const TextMesh*>(r)) {
        add(&tm->mesh(), r->sharedMaterial().get(), r->transform().localToWorldMatrix(), b);
      }
    }
    // Opaque grouped by material and mesh (so equal pairs draw as one
    // instanced call); transparent far to near.
    std::sort(opaque_.begin(), opaque_.end(), [](const DrawItem& a, const DrawItem& b) {
      return a.material != b.material ? a.material < b.material : a.mesh < b.mesh;
    });
    std::stable_sort(transparent_.begin(), transparent_.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });
    CameraPass pass{cam, &settings_, light, &opaque_, &transparent_, &particles_};
    backend_->DrawCamera(pass, stats_);
  }
}

void RenderSystem::Present() {
  if (!drawing()) return;
  backend_->DrawSprites(canvas_, stats_);
  if (gui_.empty()) return;
  // Higher depth first, so lower depth ends on top; ties keep call order.
  std::stable_sort(gui_.begin(), gui_.end(), [](const GuiQuad& a, const GuiQuad& b) { return a.depth > b.depth; });
  guiBatch_.Clear();
  for (const GuiQuad& q : gui_) {
    const SpriteVertex v[4] = {{q.corners[0], {0, 0}, q.color},
                               {q.corners[1], {1, 0}, q.color},
                               {q.corners[2], {1, 1}, q.color},
                               {q.corners[3], {0, 1}, q.color}};
    guiBatch_.DrawQuad(v, q.texture);
  }
  backend_->DrawSprites(guiBatch_, stats_);
}

void RenderSystem::Report(ReportObject& out) {
  out.Set("drawCalls", stats_.drawCalls);
  out.Set("triangles", stats_.triangles);
}

}  // namespace pl
