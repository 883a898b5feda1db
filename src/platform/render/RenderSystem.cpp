/*
 * Keeps the lists of live cameras, lights and renderers and turns them into sorted draw lists for
 * the backend, once per enabled camera. Components add and remove themselves through plain
 * pointers the service does not own. Render first clears last frame's canvas and GUI, merges
 * static meshes again if they changed, then culls, sorts and draws; Present later adds the sprites
 * gathered in between. Both share one set of counters, so the frame's figures are complete only
 * after Present.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Report.h"
#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/GUI.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/StaticBatcher.h"
#include "platform/render/TextMesh.h"

namespace pl {
namespace {
template <class T>
void Erase(std::vector<T*>& v, T* x) {
  // An entry that is not in the list leaves it unchanged, and the order of the others is kept.
  v.erase(std::remove(v.begin(), v.end(), x), v.end());
}
template <class T>
void AddOnce(std::vector<T*>& v, T* x) {
  // A second registration is ignored, so nothing is drawn twice.
  if (std::find(v.begin(), v.end(), x) == v.end()) v.push_back(x);
}
// Distance from `p` to the nearest point of `b` (0 inside).
float NearestDistance(const Bounds& b, Vector3 p) {
  const Vector3 d = p - b.center;
  // Each axis counts only the part outside the box. With extents of 1 and an offset of (4, 5, 0),
  // the excess is (3, 4, 0) and the distance 5.
  const Vector3 out{std::max(std::abs(d.x) - b.extents.x, 0.0f), std::max(std::abs(d.y) - b.extents.y, 0.0f),
                    std::max(std::abs(d.z) - b.extents.z, 0.0f)};
  return out.magnitude();
}
bool IsStatic(const Renderer* r) {
  auto* m = dynamic_cast<const MeshRenderer*>(r);
  // A draw band depends on a renderer's own distance from the camera, which a merged batch cannot
  // test per object, so banded renderers stay out.
  return m && m->isStatic && !m->hasDrawBand();
}
}  // namespace

RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<NullRenderBackend>()),
      statics_(std::make_unique<StaticBatcher>()) {}

// Defined here, where StaticBatcher is a complete type; the header only declares it, and
// unique_ptr could not delete it there.
RenderSystem::~RenderSystem() = default;

RenderSystem* RenderSystem::Get() {
  Runtime* rt = Runtime::TryCurrent();
  return rt ? rt->Get<RenderSystem>() : nullptr;
}

// Takes the first enabled light in order of registration, or null if there is none.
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

// Measures to the nearest point, not the centre, so a large object reaching out of the fog is
// kept. With linear fog ending at 300, a box centred 320 ahead with a half-depth of 30 starts at
// 290 and is still drawn.
bool RenderSystem::FogHides(const Material* m, const Bounds& b, Vector3 eye) const {
  return m && m->fog && settings_.fog && NearestDistance(b, eye) > settings_.FogHiddenDistance();
}

// Tests each static renderer by its own bounds, whereas Render tests the bounds of the whole
// merged batch, so a static one left out here may still be drawn as part of its batch.
void RenderSystem::CollectVisible(const Camera& camera, std::vector<Renderer*>& out) const {
  out.clear();
  const Vector3 eye = camera.transform().position();
  for (Renderer* r : renderers_) {
    if (!r->visible()) continue;
    const Bounds b = r->worldBounds();
    if (camera.Sees(r->gameObject().layer(), b) && r->InDrawBand((b.center - eye).magnitude()) &&
        !FogHides(r->sharedMaterial().get(), b, eye))
      out.push_back(r);
  }
}

void RenderSystem::RecordGui(const Vector2 corners[4], const Texture* texture, Color color, int depth) {
  if (color.a <= 0.0f) return;  // a fully transparent quad changes no pixel
  GuiQuad q{{corners[0], corners[1], corners[2], corners[3]}, texture, color, depth, static_cast<int>(gui_.size())};
  gui_.push_back(q);
}

void RenderSystem::Render() {
  // Cleared before the headless return: GUI calls are recorded in a headless run too and would
  // otherwise pile up frame after frame.
  canvas_.Clear();
  gui_.clear();
  GUI::ResetState();
  if (!drawing()) return;
  stats_ = {};
  Runtime& rt = Runtime::Current();
  backend_->BeginFrame(rt.screenWidth(), rt.screenHeight(), stats_);

  // Registration only marks the batches dirty, so a scene adding hundreds of static objects at
  // once pays for one merge here. IsStatic has already established the type, which is what allows
  // the static_cast.
  if (statics_->dirty()) {
    staticList_.clear();
    for (Renderer* r : renderers_)
      if (IsStatic(r) && r->visible()) staticList_.push_back(static_cast<MeshRenderer*>(r));
    statics_->Rebuild(staticList_);
  }

  // Sorts a copy, so cameras_ keeps its registration order, which also decides between cameras of
  // equal depth.
  sortedCameras_.assign(cameras_.begin(), cameras_.end());
  std::stable_sort(sortedCameras_.begin(), sortedCameras_.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  const Light* light = sun();
  for (const Camera* cam : sortedCameras_) {
    if (!cam->isActiveAndEnabled()) continue;
    ++stats_.cameras;
    // These lists are refilled for every enabled camera and the pass only points at them, so a
    // backend must finish with them before DrawCamera returns.
    opaque_.clear();
    transparent_.clear();
    particles_.clear();
    const Vector3 eye = cam->transform().position();
    auto add = [&](const Mesh* mesh, const Material* mat, const Matrix4x4& model, const Bounds& b) {
      if (FogHides(mat, b, eye)) {
        ++stats_.fogHidden;
        return;
      }
      // Sorting goes by the centre of the bounds, unlike the fog test above, which goes by the
      // nearest point.
      const float d = (b.center - eye).magnitude();
      (mat->transparent() ? transparent_ : opaque_).push_back({mesh, mat, model, d});
    };
    // Batches are drawn with the identity matrix, so their vertices must already be in world
    // space. They do not count towards visibleRenderers.
    for (const auto& batch : statics_->batches())
      if (cam->Sees(batch.layer, batch.bounds)) add(batch.mesh.get(), batch.material.get(), Matrix4x4::Identity(), batch.bounds);
    for (Renderer* r : renderers_) {
      if (!r->visible() || IsStatic(r)) continue;
      const Bounds b = r->worldBounds();
      if (!cam->Sees(r->gameObject().layer(), b) || !r->InDrawBand((b.center - eye).magnitude())) continue;
      // Counted before the fog test in add: ten meshes in view with three lost in fog give 10 here
      // and 3 in fogHidden.
      ++stats_.visibleRenderers;
      if (auto* ps = dynamic_cast<const ParticleSystem*>(r)) {
        // Particle systems bypass add, so they are neither tested against the fog nor sorted by
        // distance here.
        particles_.push_back(ps);
      } else if (auto* mr = dynamic_cast<const MeshRenderer*>(r)) {
        add(mr->mesh(), r->sharedMaterial().get(), r->transform().localToWorldMatrix(), b);
      } else if (auto* tm = dynamic_cast<const TextMesh*>(r)) {
        add(&tm->mesh(), r->sharedMaterial().get(), r->transform().localToWorldMatrix(), b);
      }
    }
    SortOpaque(opaque_);
    // Transparent far to near.
    std::stable_sort(transparent_.begin(), transparent_.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });
    CameraPass pass{cam, &settings_, light, &opaque_, &transparent_, &particles_};
    backend_->DrawCamera(pass, stats_);
  }
}

void RenderSystem::SortOpaque(std::vector<DrawItem>& items) {
  // Equal material and mesh pairs side by side (one instanced call each),
  // then those runs near to far by their nearest item, so the depth test
  // rejects hidden pixels before they are shaded.
  std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
    // The pointer order means nothing in itself; it only brings equal pairs together.
    if (a.material != b.material) return a.material < b.material;
    if (a.mesh != b.mesh) return a.mesh < b.mesh;
    // Puts the nearest item of a pair first, which lets the run below take its distance from its
    // first item.
    return a.distance < b.distance;
  });
  runs_.clear();
  for (size_t i = 0; i < items.size();) {
    size_t j = i + 1;
    while (j < items.size() && items[j].material == items[i].material && items[j].mesh == items[i].mesh) ++j;
    // Say pair A has items at 20 and 40 and pair B at 5 and 90. The runs are A from 0 to 2 with
    // nearest 20, and B from 2 to 4 with nearest 5, so the drawing order becomes B5, B90, A20,
    // A40.
    runs_.push_back({items[i].distance, i, j});
    i = j;
  }
  std::stable_sort(runs_.begin(), runs_.end(), [](const Run& a, const Run& b) { return a.nearest < b.nearest; });
  sorted_.clear();
  for (const Run& r : runs_) sorted_.insert(sorted_.end(), items.begin() + static_cast<long>(r.begin),
                                            items.begin() + static_cast<long>(r.end));
  // The swap leaves the old storage in sorted_ for the next camera to reuse.
  items.swap(sorted_);
}

void RenderSystem::Present() {
  if (!drawing()) return;
  // The canvas goes first, so the GUI lands on top of it.
  backend_->DrawSprites(canvas_, stats_);
  if (gui_.empty()) return;
  // Higher depth first, so lower depth ends on top; ties keep call order.
  std::stable_sort(gui_.begin(), gui_.end(), [](const GuiQuad& a, const GuiQuad& b) { return a.depth > b.depth; });
  // The batch is built only after sorting, because it draws in the order quads are added.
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

// Headless these stay at zero, since Render returns before it counts anything.
void RenderSystem::Report(ReportObject& out) {
  out.Set("drawCalls", stats_.drawCalls);
  out.Set("triangles", stats_.triangles);
  out.Set("visibleRenderers", stats_.visibleRenderers);
  out.Set("fogHidden", stats_.fogHidden);
}

}  // namespace pl
