#pragma once
// What the render service hands a drawing backend each frame. Only the
// service and the backends include this.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/RenderStats.h"

namespace pl {

class Camera;
class Light;
class Material;
class Mesh;
class ParticleSystem;
class SpriteBatch;
struct RenderSettings;

struct DrawItem {
  const Mesh* mesh;
  const Material* material;
  Matrix4x4 model;
  float distance;  // from the camera, for sorting transparent items
};

struct CameraPass {
  const Camera* camera;
  const RenderSettings* settings;
  const Light* sun;  // may be null
  const std::vector<DrawItem>* opaque;
  const std::vector<DrawItem>* transparent;  // far to near
  const std::vector<const ParticleSystem*>* particles;
};

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  // False for the backend of a run without a window (NullRenderBackend).
  virtual bool drawsFrames() const { return true; }
  // Start of the frame: the drawable size in pixels.
  virtual void BeginFrame(int width, int height, RenderStats& stats) = 0;
  virtual void DrawCamera(const CameraPass& pass, RenderStats& stats) = 0;
  // Screen-pixel sprites (canvas, GUI) over the whole screen.
  virtual void DrawSprites(const SpriteBatch& batch, RenderStats& stats) = 0;
  // The 3D scene's resolution as a share of the screen's (0.5..1); the
  // sprites stay at full resolution so text stays sharp.
  virtual void SetRenderScale(float) {}
  // Whether the frame rate is set by how long a frame takes (no cap, or the
  // cap's interval nearly used up) rather than by pacing: a backend may
  // then spend some work in all on getting a frame done sooner.
  virtual void SetFrameTimeBound(bool) {}
  // The finished frame as RGBA rows, top row first.
  virtual bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) = 0;
  // Puts a mesh on the GPU before its first draw, so one that keeps its
  // arrays only there (see Mesh::ReleaseAfterUpload) frees them at once.
  virtual void Prepare(const Mesh& /*mesh*/) {}
};

}  // namespace pl
