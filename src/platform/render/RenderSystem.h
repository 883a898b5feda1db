#pragma once
// The render service: knows every camera, renderer and light of the running
// world, culls per camera and hands the visible work to a backend (OpenGL in
// a window; none headless, where nothing is drawn).
//
// Per frame (Runtime frame step 6):
//  1. Render(): empty the canvas batch and the GUI list, reset the GUI state;
//     draw each enabled camera in increasing depth (sky, opaque, transparent,
//     particles). The canvas service fills canvas() in its own Render().
//  2. The OnGUI passes record GUI::DrawTexture calls.
//  3. Present(): draw the canvas batch, then the GUI list (by depth).
#include <memory>
#include <vector>

#include "platform/core/Service.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderStats.h"
#include "platform/render/SpriteBatch.h"

namespace pl {

class Camera;
class Light;
class Renderer;
class RenderBackend;
class StaticBatcher;
class MeshRenderer;
class ParticleSystem;
class Texture;

class RenderSystem : public Service {
 public:
  // A null backend is taken as the NullRenderBackend (headless).
  explicit RenderSystem(std::unique_ptr<RenderBackend> backend);
  ~RenderSystem() override;

  // The running one, or null.
  static RenderSystem* Get();

  bool drawing() const { return backend_->drawsFrames(); }
  RenderSettings& settings() { return settings_; }
  SpriteBatch& canvas() { return canvas_; }
  const RenderStats& lastFrame() const { return stats_; }
  RenderBackend* backend() const { return backend_.get(); }  // never null

  // The renderers `camera` draws this frame (enabled, in its mask, within
  // its layer's cull distance, inside its view, not wholly hidden by fog),
  // static ones included individually. Works headless.
  void CollectVisible(const Camera& camera, std::vector<Renderer*>& out) const;

  const std::vector<Camera*>& cameras() const { return cameras_; }
  Light* sun() const;

  // Registration by the components themselves.
  void Add(Camera* c);
  void Remove(Camera* c);
  void Add(Light* l);
  void Remove(Light* l);
  void Add(Renderer* r);
  void Remove(Renderer* r);
  // A static renderer was added, removed or switched: merge again.
  void StaticsChanged();

  // GUI::DrawTexture lands here (screen pixels, corners already transformed).
  void RecordGui(const Vector2 corners[4], const Texture* texture, Color color, int depth);

  void Render() override;
  void Present() override;
  const char* reportName() const override { return "render"; }
  void Report(ReportObject& out) override;

 private:
  struct GuiQuad {
    Vector2 corners[4];
    const Texture* texture;
    Color color;
    int depth;
    int order;
  };

  struct Run {
    float nearest;
    size_t begin, end;
  };
  // A fogged surface whose every point lies beyond the fog's full depth.
  bool FogHides(const Material* m, const Bounds& b, Vector3 eye) const;
  // Opaque items in drawing order: instanced runs, near to far.
  void SortOpaque(std::vector<DrawItem>& items);

  std::unique_ptr<RenderBackend> backend_;
  RenderSettings settings_;
  SpriteBatch canvas_;
  SpriteBatch guiBatch_;
  std::vector<GuiQuad> gui_;
  std::vector<Camera*> cameras_;
  std::vector<Light*> lights_;
  std::vector<Renderer*> renderers_;
  std::unique_ptr<StaticBatcher> statics_;
  RenderStats stats_;
  // Per-frame lists, kept to reuse their storage.
  std::vector<Camera*> sortedCameras_;
  std::vector<DrawItem> opaque_, transparent_, sorted_;
  std::vector<Run> runs_;
  std::vector<const ParticleSystem*> particles_;
  std::vector<MeshRenderer*> staticList_;
};

}  // namespace pl
