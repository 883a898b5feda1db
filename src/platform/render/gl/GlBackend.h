#pragma once
// Draws the render service's frame with OpenGL 3.3 core (or ES 3.0) on the
// current context: per camera the sky, opaque meshes grouped into instanced
// calls, transparent meshes far to near, then particles batched per
// material; afterwards screen-pixel sprites.
#include <memory>
#include <string>
#include <vector>

#include "platform/render/RenderBackend.h"
#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/GlProgram.h"

namespace pl {

class Material;
class Texture;

class GlBackend : public RenderBackend {
 public:
  // Needs a current context. Null (with `error`) if a shader does not build.
  static std::unique_ptr<GlBackend> Create(bool es, std::string* error);
  ~GlBackend() override;

  void BeginFrame(int width, int height, RenderStats& stats) override;
  void DrawCamera(const CameraPass& pass, RenderStats& stats) override;
  void DrawSprites(const SpriteBatch& batch, RenderStats& stats) override;
  bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) override;
  void SetRenderScale(float scale) override;
  void SetFrameTimeBound(bool bound) override { frameTimeBound_ = bound; }
  void Prepare(const Mesh& mesh) override;
  // Fills the whole screen with one colour (the frame shown while loading).
  void ClearScreenTo(int width, int height, const Color& c);

 private:
  GlBackend() = default;
  bool Init(bool es, std::string* error);
  void DrawSky(const CameraPass& pass, const Matrix4x4& viewProj, RenderStats& stats);
  void ClearScreen();
  struct WorldUniforms;
  void SetWorldUniforms(const CameraPass& pass, const Matrix4x4& viewProj, const WorldUniforms& wu);
  void DrawItems(const std::vector<DrawItem>& items, bool transparent, RenderStats& stats);
  void DrawParticles(const CameraPass& pass, const Matrix4x4& viewProj, RenderStats& stats);
  void UseMaterial(const Material& m);
  void SetBlend(int mode);  // BlendMode as int; -1 = off
  void SetCull(bool on);
  void BindTexture(const Texture* t);
  void EnsureQuadIndices(GLuint ibo, size_t& capacityQuads, size_t quads);

  struct WorldUniforms {
    GLint viewProj, texST, texture, color, sunDirection, sunColor, ambient, fog, fogColor, fogToBlack, eye, twoSided;
  };
  struct SkyUniforms {
    GLint viewProj, eye, top, horizon, bottom, fogSky, panorama;
  };
  struct ParticleUniforms {
    GLint viewProj, texture, color, fog, fogColor, fogToBlack, eye;
  };

  // World programs: with a picture, and painted ones (vertex and material
  // colour only, no texture read); lit (first two) and unlit.
  enum { kTextured, kPainted, kTexturedUnlit, kPaintedUnlit, kWorldPrograms };
  GlProgram world_[kWorldPrograms], sky_, particle_, sprite_;
  WorldUniforms wu_[kWorldPrograms]{};
  int program_ = -1;  // the world program in use, -1 = another
  SkyUniforms su_{};
  ParticleUniforms pu_{};
  GLint spriteScreen_ = -1, spriteTexture_ = -1;

  GLuint emptyVao_ = 0;
  GLuint skyVao_ = 0, skyVbo_ = 0;
  GLsizei skyVertices_ = 0;
  float skyBuiltFor_ = -1, skyBuiltFrom_ = -2;  // the panorama height and lowest ring the dome was built for
  GLuint instanceVbo_ = 0;
  size_t instanceCapacity_ = 0, instanceOffset_ = 0;  // bytes
  std::vector<float> instances_;
  GLuint particleVao_ = 0, particleVbo_ = 0, particleIbo_ = 0;
  size_t particleVboBytes_ = 0, particleQuads_ = 0;
  std::vector<uint8_t> particleStaging_;
  std::vector<const class ParticleSystem*> particleOrder_;
  GLuint spriteVao_ = 0, spriteVbo_ = 0, spriteIbo_ = 0;
  size_t spriteVboBytes_ = 0, spriteIboBytes_ = 0;
  std::vector<uint8_t> staging_;

  int width_ = 0, height_ = 0;
  // A render scale below 1 draws the cameras into sceneFbo_ (sceneW_ x
  // sceneH_) and stretches it over the screen before the first sprites.
  float renderScale_ = 1;
  GLuint sceneFbo_ = 0, sceneColor_ = 0, sceneDepth_ = 0;
  int sceneW_ = 0, sceneH_ = 0;
  bool sceneBound_ = false;
  void BindScene();
  void ResolveScene();
  // Mesa's llvmpipe: see DrawItems.
  bool cpuRasteriser_ = false;
  bool frameTimeBound_ = true;
  const Material* currentMaterial_ = nullptr;
  int blend_ = -2;
  int cull_ = -1;
  bool fogOn_ = false;
  bool cleared_ = false;  // this frame's screen has been cleared or covered
};

}  // namespace pl
