/*
 * Draws a frame with OpenGL: meshes, sky and particles for each camera, then the 2D sprites on
 * top. BeginFrame() must come first, because it picks the target (the window, or a smaller scene
 * buffer when the render scale is below one) and resets the cached GL state. Each DrawCamera()
 * then goes through opaque items, sky, transparent items and particles, and DrawSprites() copies a
 * scaled scene to the window before drawing at full size. The cached program, material, blend and
 * cull values let the draw methods skip repeated GL calls, so code that changes that state
 * directly must also reset the cache.
 */
#include "platform/render/gl/GlBackend.h"

#include "platform/render/gl/GlErrors.h"

#include <algorithm>
#include <cstring>

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SkyDome.h"
#include "platform/render/SpriteBatch.h"
#include "platform/render/Texture.h"
#include "platform/render/gl/GlContextEpoch.h"
#include "platform/render/gl/GlMesh.h"
#include "platform/render/gl/GlShaders.h"
#include "platform/render/gl/GlTexture.h"

namespace pl {
namespace {
constexpr size_t kParticleStride = 24;  // position, uv, colour (4 bytes)

// Rounds each channel to a byte, red lowest: 0.5 becomes 0.5 * 255 + 0.5 = 128. Values outside 0
// to 1 are clamped first, as an overflow would spill into the next channel. On a little-endian
// machine the bytes lie in memory as r, g, b, a, the order in which the particle attribute reads
// them.
uint32_t Pack(const Color& c) {
  auto b = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return b(c.r) | (b(c.g) << 8) | (b(c.b) << 16) | (b(c.a) << 24);
}
void Uniform(GLint loc, const Color& c) { glUniform3f(loc, c.r, c.g, c.b); }
void Uniform(GLint loc, const Vector3& v) { glUniform3f(loc, v.x, v.y, v.z); }
}  // namespace

std::unique_ptr<GlBackend> GlBackend::Create(bool es, std::string* error) {
  std::unique_ptr<GlBackend> b(new GlBackend());
  // When a shader fails to build, the half-built backend is destroyed here and the caller gets
  // null, with the reason left to Init() to pass on through `error`.
  if (!b->Init(es, error)) return nullptr;
  return b;
}

// Needs a current GL context. Builds every program first and returns at the first failure, then
// looks up the uniform locations and creates the vertex arrays and buffers that the draw methods
// fill later.
bool GlBackend::Init(bool es, std::string* error) {
  for (int k = 0; k < kWorldPrograms; ++k) {
    const bool picture = k == kTextured || k == kTexturedUnlit, lit = k == kTextured || k == kPainted;
    if (!world_[k].Build(GlShaders::WorldVertex(picture, lit).c_str(),
                         picture ? GlShaders::kWorldFragment : GlShaders::kPaintedFragment, es, error))
      return false;
  }
  if (!sky_.Build(GlShaders::kSkyVertex, GlShaders::kSkyFragment, es, error) ||
      !particle_.Build(GlShaders::kParticleVertex, GlShaders::kParticleFragment, es, error) ||
      !sprite_.Build(GlShaders::kSpriteVertex, GlShaders::kSpriteFragment, es, error))
    return false;
  for (int k = 0; k < kWorldPrograms; ++k) {
    const GlProgram& w = world_[k];
    // Filled by position, so this order must match the fields of WorldUniforms; a swapped pair
    // would still compile, as all of them are plain locations. The same holds for su_ and pu_
    // below.
    wu_[k] = {w.Uniform("uViewProj"), w.Uniform("uTexST"),        w.Uniform("uTexture"),  w.Uniform("uColor"),
              w.Uniform("uSunDirection"), w.Uniform("uSunColor"), w.Uniform("uAmbient"),
              w.Uniform("uFog"),      w.Uniform("uFogColor"),     w.Uniform("uFogToBlack"), w.Uniform("uEye"),
              w.Uniform("uTwoSided")};
  }
  su_ = {sky_.Uniform("uViewProj"), sky_.Uniform("uEye"),    sky_.Uniform("uTop"),     sky_.Uniform("uHorizon"),
         sky_.Uniform("uBottom"),   sky_.Uniform("uFogSky"), sky_.Uniform("uPanorama")};
  pu_ = {particle_.Uniform("uViewProj"), particle_.Uniform("uTexture"),    particle_.Uniform("uColor"),
         particle_.Uniform("uFog"),      particle_.Uniform("uFogColor"),   particle_.Uniform("uFogToBlack"),
         particle_.Uniform("uEye")};
  spriteScreen_ = sprite_.Uniform("uScreen");
  spriteTexture_ = sprite_.Uniform("uTexture");

  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // These are Mesa's software rasterisers. DrawItems() uses the answer to decide whether to flush
  // the opaque pass in parts.
  cpuRasteriser_ = renderer && (std::strstr(renderer, "llvmpipe") || std::strstr(renderer, "softpipe"));
  GlMesh::SetMissingAttributes();
  glGenVertexArrays(1, &emptyVao_);
  glGenVertexArrays(1, &skyVao_);
  glGenBuffers(1, &skyVbo_);
  glBindVertexArray(skyVao_);
  // glVertexAttribPointer records whichever array buffer is bound at that moment, so each buffer
  // is bound before its attributes are described.
  glBindBuffer(GL_ARRAY_BUFFER, skyVbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(SkyDomeVertex), reinterpret_cast<void*>(0));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(SkyDomeVertex), reinterpret_cast<void*>(12));
  glGenBuffers(1, &instanceVbo_);

  glGenVertexArrays(1, &particleVao_);
  glGenBuffers(1, &particleVbo_);
  glGenBuffers(1, &particleIbo_);
  glBindVertexArray(particleVao_);
  glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
  // The index buffer binding is stored in the bound vertex array, so a later draw gets it back by
  // binding particleVao_ alone.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, particleIbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kParticleStride, reinterpret_cast<void*>(0));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, kParticleStride, reinterpret_cast<void*>(12));
  glEnableVertexAttribArray(2);
  // GL_TRUE maps each byte from 0..255 to 0..1, which undoes the scaling of Pack(). The offset 20
  // is 12 bytes of position plus 8 of uv.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, kParticleStride, reinterpret_cast<void*>(20));

  glGenVertexArrays(1, &spriteVao_);
  glGenBuffers(1, &spriteVbo_);
  glGenBuffers(1, &spriteIbo_);
  glBindVertexArray(spriteVao_);
  glBindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, spriteIbo_);
  const auto stride = static_cast<GLsizei>(sizeof(SpriteVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SpriteVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SpriteVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SpriteVertex, color)));
  // Unbound so that a later index buffer binding can't change the sprite array by accident.
  glBindVertexArray(0);
  return true;
}

GlBackend::~GlBackend() {
  // Deleting GL objects needs a live context, so without one the names are left alone.
  if (!GlContextEpoch::current()) return;
  const GLuint vaos[] = {emptyVao_, particleVao_, spriteVao_, skyVao_};
  const GLuint buffers[] = {instanceVbo_, particleVbo_, particleIbo_, spriteVbo_, spriteIbo_, skyVbo_};
  glDeleteVertexArrays(4, vaos);
  glDeleteBuffers(6, buffers);
  // The scene buffer is created on the first scaled frame, so it may not exist.
  if (sceneFbo_) {
    glDeleteFramebuffers(1, &sceneFbo_);
    glDeleteTextures(1, &sceneColor_);
    glDeleteRenderbuffers(1, &sceneDepth_);
  }
}

// Binds the off-screen target at the scaled size, rounded to the nearest pixel and at least 1: a
// width of 1281 at scale 0.5 gives 641. The storage is allocated again when that size changes, and
// otherwise reused from frame to frame.
void GlBackend::BindScene() {
  const int w = std::max(1, static_cast<int>(width_ * renderScale_ + 0.5f));
  const int h = std::max(1, static_cast<int>(height_ * renderScale_ + 0.5f));
  if (!sceneFbo_) {
    glGenFramebuffers(1, &sceneFbo_);
    glGenTextures(1, &sceneColor_);
    glGenRenderbuffers(1, &sceneDepth_);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo_);
  if (w != sceneW_ || h != sceneH_) {
    sceneW_ = w;
    sceneH_ = h;
    glBindTexture(GL_TEXTURE_2D, sceneColor_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sceneColor_, 0);
    glBindRenderbuffer(GL_RENDERBUFFER, sceneDepth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, sceneDepth_);
  }
  // If the driver refuses this framebuffer, the frame goes straight to the window at full size.
  // sceneBound_ tells the later steps which of the two was chosen.
  sceneBound_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (!sceneBound_) glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Stretches the scene's colour over the whole window and leaves the window bound. Clearing
// sceneBound_ makes a second call in the same frame do nothing, so both DrawSprites() and
// ReadPixels() can call it.
void GlBackend::ResolveScene() {
  if (!sceneBound_) return;
  sceneBound_ = false;
  // A blit is cut by the scissor test, so a rectangle left enabled would copy just part of the
  // picture.
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneFbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, sceneW_, sceneH_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Takes effect at the next BeginFrame(), which is where the target is chosen.
void GlBackend::SetRenderScale(float scale) { renderScale_ = std::clamp(scale, 0.25f, 1.0f); }

void GlBackend::BeginFrame(int width, int height, RenderStats&) {
  width_ = width;
  height_ = height;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  sceneBound_ = false;
  // The small margin lets a scale that is 1 but for rounding skip the extra buffer and its copy.
  if (renderScale_ < 0.999f) BindScene();
  glViewport(0, 0, sceneBound_ ? sceneW_ : width, sceneBound_ ? sceneH_ : height);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  // Cleared once, by the first camera's own clear or before the sprites
  // when no camera draws.
  cleared_ = false;
  glFrontFace(GL_CW);  // our triangles are clockwise seen from the front
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  currentMaterial_ = nullptr;
  // Neither value is one that SetBlend() or SetCull() can be asked for, so the first call of the
  // frame reaches GL. Blend uses -2 because DrawSky() passes -1 to mean no blending.
  blend_ = -2;
  cull_ = -1;
  // A fresh instance buffer each frame: the GPU may still read last frame's.
  if (instanceCapacity_) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr, GL_STREAM_DRAW);
  }
  instanceOffset_ = 0;
}

// Takes a BlendMode as an int, or a negative number for no blending. Nothing is sent when the mode
// is already set, which relies on blend_ matching the real GL state.
void GlBackend::SetBlend(int mode) {
  if (mode == blend_) return;
  blend_ = mode;
  if (mode < 0 || mode == static_cast<int>(BlendMode::Opaque)) {
    glDisable(GL_BLEND);
    return;
  }
  glEnable(GL_BLEND);
  if (mode == static_cast<int>(BlendMode::Additive)) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void GlBackend::SetCull(bool on) {
  if (static_cast<int>(on) == cull_) return;
  cull_ = on;
  if (on) glEnable(GL_CULL_FACE);
  else glDisable(GL_CULL_FACE);
}

// Untextured draws sample white, so multiplying by the texture leaves their colour as it is.
// Everything here uses texture unit 0, matching the 0 given to the sampler uniforms.
void GlBackend::BindTexture(const Texture* t) { GlTexture::Bind(t ? *t : *Texture::White(), 0); }

void GlBackend::DrawCamera(const CameraPass& pass, RenderStats& stats) {
  const Camera& cam = *pass.camera;
  Rect r = cam.pixelRect();
  // The camera's rectangle is in window pixels, so it is scaled to the smaller scene buffer. A
  // left half of 640 pixels in a 1280 window becomes 320 at scale 0.5.
  if (sceneBound_) {
    const float sx = static_cast<float>(sceneW_) / std::max(1, width_), sy = static_cast<float>(sceneH_) / std::max(1, height_);
    r = {r.x * sx, r.y * sy, r.width * sx, r.height * sy};
  }
  const GLint x = static_cast<GLint>(r.x), y = static_cast<GLint>(r.y);
  const GLsizei w = static_cast<GLsizei>(r.width), h = static_cast<GLsizei>(r.height);
  const bool wholeScreen = x <= 0 && y <= 0 && x + w >= width_ && y + h >= height_;
  // The screen starts the frame undefined: what no camera covers is black.
  const bool coversColour = cam.clearFlags == CameraClearFlags::Sky || cam.clearFlags == CameraClearFlags::SolidColor;
  if (!cleared_ && !(wholeScreen && coversColour)) ClearScreen();
  cleared_ = true;
  glViewport(x, y, w, h);
  // glClear ignores the viewport, so the scissor is what keeps this camera's clear inside its own
  // rectangle.
  glScissor(x, y, w, h);
  glEnable(GL_SCISSOR_TEST);
  // glClear leaves depth untouched while depth writes are off, and a previous pass may have turned
  // them off.
  glDepthMask(GL_TRUE);
  const Matrix4x4 viewProj = cam.projectionMatrix() * cam.glViewMatrix();
  switch (cam.clearFlags) {
    case CameraClearFlags::Sky:
      // The sky fills the rest after the opaque pass; in fog, what lies
      // below the fog line is the fog's colour, cleared with the depth.
      if (pass.settings->fog) {
        const Color& f = pass.settings->fogColor;
        glClearColor(f.r, f.g, f.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      } else {
        // The colour needs no clear here, since DrawSky() paints the pixels that the opaque pass
        // leaves empty.
        glClear(GL_DEPTH_BUFFER_BIT);
      }
      break;
    case CameraClearFlags::SolidColor:
      glClearColor(cam.backgroundColor.r, cam.backgroundColor.g, cam.backgroundColor.b, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClearFlags::Depth:
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClearFlags::Nothing:
      break;
  }
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_DEPTH_TEST);

  // Uniform values belong to a program, so the camera, sun and fog go to every world program now.
  // UseMaterial() can then switch between them without sending these again.
  for (int k = 0; k < kWorldPrograms; ++k) {
    glUseProgram(world_[k].id());
    SetWorldUniforms(pass, viewProj, wu_[k]);
  }
  // The loop left the last world program in use, and the cache has to say so.
  program_ = kWorldPrograms - 1;
  currentMaterial_ = nullptr;
  glDepthMask(GL_TRUE);
  DrawItems(*pass.opaque, false, stats);
  if (cam.clearFlags == CameraClearFlags::Sky) {
    DrawSky(pass, viewProj, stats);
    // DrawSky() switched to its own program and texture behind the cache, so the next
    // UseMaterial() must set everything again.
    program_ = -1;
    currentMaterial_ = nullptr;
  }
  // Transparent surfaces and particles are still tested against the opaque depth but don't write
  // their own, so one can't hide another drawn after it.
  glDepthMask(GL_FALSE);
  DrawItems(*pass.transparent, true, stats);
  DrawParticles(pass, viewProj, stats);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
  GlErrors::AfterPass("camera");
}

void GlBackend::DrawSky(const CameraPass& pass, const Matrix4x4& viewProj, RenderStats& stats) {
  const RenderSettings& s = *pass.settings;
  const float band = s.skyPanorama ? s.skyPanoramaHeight : 0.0f;
  const float lowest = s.fog ? kSkyFogLine : -1.0f;
  // The dome depends on two numbers, the panorama's height and its lowest edge, so it is built
  // again when one of them changes. Turning fog on or off moves the lowest edge and so counts as a
  // change.
  if (band != skyBuiltFor_ || lowest != skyBuiltFrom_) {
    const std::vector<SkyDomeVertex> dome = BuildSkyDome(band, lowest);
    glBindBuffer(GL_ARRAY_BUFFER, skyVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(dome.size() * sizeof(SkyDomeVertex)), dome.data(),
                 GL_STATIC_DRAW);
    skyVertices_ = static_cast<GLsizei>(dome.size());
    skyBuiltFor_ = band;
    skyBuiltFrom_ = lowest;
  }
  glUseProgram(sky_.id());
  glUniformMatrix4fv(su_.viewProj, 1, GL_FALSE, viewProj.data());
  Uniform(su_.eye, pass.camera->transform().position());
  Uniform(su_.top, s.skyTopColor);
  Uniform(su_.horizon, s.skyHorizonColor);
  Uniform(su_.bottom, s.skyBottomColor);
  glUniform4f(su_.fogSky, s.fogColor.r, s.fogColor.g, s.fogColor.b, s.fog ? 1.0f : 0.0f);
  glUniform1i(su_.panorama, 0);
  BindTexture(s.skyPanorama.get());
  SetBlend(-1);
  SetCull(false);
  // Only where the opaque pass left the far plane.
  glEnable(GL_DEPTH_TEST);
  // The sky is tested against depth but doesn't write any.
  glDepthMask(GL_FALSE);
  glBindVertexArray(skyVao_);
  glDrawArrays(GL_TRIANGLES, 0, skyVertices_);
  ++stats.drawCalls;
  stats.triangles += skyVertices_ / 3;
  glDepthMask(GL_TRUE);
}

// Fills the window with one colour, using opaque alpha whatever c.a holds. It also records the
// size, which ReadPixels() relies on.
void GlBackend::ClearScreenTo(int width, int height, const Color& c) {
  width_ = width;
  height_ = height;
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, width, height);
  glClearColor(c.r, c.g, c.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Paints the whole target black and resets its depth. The scissor must be off, or the clear would
// be cut to the last rectangle used.
void GlBackend::ClearScreen() {
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, width_, height_);
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  cleared_ = true;
}

void GlBackend::SetWorldUniforms(const CameraPass& pass, const Matrix4x4& viewProj, const WorldUniforms& wu) {
  const RenderSettings& s = *pass.settings;
  glUniformMatrix4fv(wu.viewProj, 1, GL_FALSE, viewProj.data());
  glUniform1i(wu.texture, 0);
  Uniform(wu.eye, pass.camera->transform().position());
  if (pass.sun) {
    // Negated, so the shader gets the vector pointing back towards the sun. With no sun, the
    // colour below is black and the upward vector just keeps the direction at unit length.
    Uniform(wu.sunDirection, -pass.sun->direction().normalized());
    Uniform(wu.sunColor, pass.sun->color * pass.sun->intensity);
  } else {
    glUniform3f(wu.sunDirection, 0, 1, 0);
    glUniform3f(wu.sunColor, 0, 0, 0);
  }
  Uniform(wu.ambient, s.ambientLight);
  Uniform(wu.fogColor, s.fogColor);
  fogOn_ = s.fog;
  // Zero is kept for no fog, so the fog modes are sent one higher: mode 0 goes out as 1.
  const float mode = s.fog ? 1.0f + static_cast<float>(s.fogMode) : 0.0f;
  glUniform4f(wu.fog, mode, s.fogDensity, s.fogStartDistance, s.fogEndDistance);
}

void GlBackend::UseMaterial(const Material& m) {
  // A material with no picture is drawn by a program that reads none, an
  // unlit one by a program that leaves out the sun.
  const int program = (m.mainTexture ? kTextured : kPainted) + (m.shader == ShaderKind::Lit ? 0 : kTexturedUnlit);
  if (program != program_) {
    glUseProgram(world_[program].id());
    program_ = program;
    // The new program holds the uniforms of whatever material it last drew, so the material has to
    // be sent again.
    currentMaterial_ = nullptr;
  }
  // Compared by address, so a change made to a material between two draws of the same run of items
  // isn't picked up here.
  if (currentMaterial_ == &m) return;
  currentMaterial_ = &m;
  const WorldUniforms& wu = wu_[program];
  glUniform4f(wu.color, m.color.r, m.color.g, m.color.b, m.color.a);
  if (m.mainTexture)
    glUniform4f(wu.texST, m.mainTextureOffset.x, m.mainTextureOffset.y, m.mainTextureScale.x, m.mainTextureScale.y);
  glUniform1i(wu.fogToBlack, m.blend == BlendMode::Additive ? 1 : 0);
  glUniform1i(wu.twoSided, m.doubleSided ? 1 : 0);
  // Uniforms persist between draws: a material without fog zeroes the value, and the next one with
  // fog has to put it back. When the scene has no fog the value is zero already and nothing is
  // sent.
  if (!m.fog) glUniform4f(wu.fog, 0, 0, 0, 0);
  else if (fogOn_) {
    const RenderSettings& s = RenderSettings::Current();
    glUniform4f(wu.fog, 1.0f + static_cast<float>(s.fogMode), s.fogDensity, s.fogStartDistance, s.fogEndDistance);
  }
  BindTexture(m.mainTexture.get());
  SetBlend(static_cast<int>(m.blend));
  SetCull(!m.doubleSided);
}

// Draws the items in the order given, joining neighbours with the same mesh and material into one
// instanced call. Equal items that are not next to each other are not joined, so the order of the
// list decides how many calls are made.
void GlBackend::DrawItems(const std::vector<DrawItem>& items, bool transparent, RenderStats& stats) {
  // A rasteriser on the CPU records a frame's draws on this thread while its
  // own threads wait for a flush, and the frame ends with them filling every
  // pixel. When the frame's time sets the rate, the opaque pass is flushed
  // in four parts by triangles, so they fill the nearer parts' pixels while
  // the farther ones are recorded. A paced frame goes whole: each part
  // costs them a little more work. A GPU needs none of this (and a tiled
  // phone GPU pays for each part in memory traffic).
  const int parts = !transparent && cpuRasteriser_ && frameTimeBound_ ? 4 : 1;
  long long total = 0, recorded = 0;
  int flushed = 0;
  if (parts > 1)
    for (const DrawItem& item : items) total += item.mesh->triangleCount();
  for (size_t i = 0; i < items.size();) {
    // A run of equal mesh and material is one instanced call.
    size_t j = i + 1;
    while (j < items.size() && items[j].mesh == items[i].mesh && items[j].material == items[i].material) ++j;
    const Mesh& mesh = *items[i].mesh;
    if (mesh.triangleCount() == 0) {
      i = j;
      continue;
    }
    GlMesh& gm = GlMesh::Sync(mesh, staging_);
    const size_t count = j - i;
    instances_.resize(count * 16);
    // One matrix is 16 floats, or 64 bytes.
    for (size_t k = 0; k < count; ++k) std::memcpy(&instances_[k * 16], items[i + k].model.data(), 64);
    const size_t bytes = count * 64;
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    // Each run is appended after the last, so matrices that earlier draws still need are not
    // overwritten. When the room runs out, glBufferData gives the buffer new storage, while draws
    // already issued keep the old one, so writing can restart at 0. The first allocation of at
    // least 64 KiB holds 1024 matrices.
    if (instanceOffset_ + bytes > instanceCapacity_) {
      instanceCapacity_ = std::max(instanceCapacity_ * 2, std::max<size_t>(bytes, 64 * 1024));
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr, GL_STREAM_DRAW);
      instanceOffset_ = 0;
    }
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(instanceOffset_), static_cast<GLsizeiptr>(bytes),
                    instances_.data());
    UseMaterial(*items[i].material);
    glBindVertexArray(gm.vao());
    // The matrix fills attributes 4 to 7, four floats each. GL 3.3 has no base instance for this
    // call, so the pointers are moved to the run's offset instead.
    for (GLuint c = 0; c < 4; ++c)
      glVertexAttribPointer(4 + c, 4, GL_FLOAT, GL_FALSE, 64, reinterpret_cast<void*>(instanceOffset_ + c * 16));
    instanceOffset_ += bytes;
    glDrawElementsInstanced(GL_TRIANGLES, gm.indexCount(), gm.indexType(), nullptr, static_cast<GLsizei>(count));
    ++stats.drawCalls;
    const long long triangles = static_cast<long long>(gm.indexCount() / 3) * static_cast<long long>(count);
    stats.triangles += triangles;
    recorded += triangles;
    // Flushes each time another quarter of the triangles is recorded: with 1000 in total, at the
    // first runs to reach 250, 500 and 750. The last quarter isn't flushed here but goes with the
    // work that follows.
    if (flushed + 1 < parts && recorded * parts >= total * (flushed + 1)) {
      glFlush();
      ++flushed;
    }
    i = j;
  }
}

// Makes sure the buffer holds indices for at least `quads` quads. They depend on the quad's number
// alone, so they are written again only on growth; doubling keeps that rare. Quad 1 gets 4,5,6 and
// 4,6,7. The vertex array that owns `ibo` should be bound, since binding an index buffer changes
// the current array.
void GlBackend::EnsureQuadIndices(GLuint ibo, size_t& capacityQuads, size_t quads) {
  if (quads <= capacityQuads) return;
  capacityQuads = std::max(quads, capacityQuads * 2);
  std::vector<uint32_t> idx(capacityQuads * 6);
  for (uint32_t q = 0; q < capacityQuads; ++q) {
    const uint32_t b = q * 4;
    const uint32_t quad[6] = {b, b + 1, b + 2, b, b + 2, b + 3};
    std::memcpy(&idx[q * 6], quad, sizeof(quad));
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * 4), idx.data(), GL_STATIC_DRAW);
}

void GlBackend::DrawParticles(const CameraPass& pass, const Matrix4x4& viewProj, RenderStats& stats) {
  if (pass.particles->empty()) return;
  particleOrder_.assign(pass.particles->begin(), pass.particles->end());
  // Brings systems that share a material together, so each group takes one call. The sort is
  // stable, which keeps the given order within a group; the order between groups follows the
  // materials' addresses, not distance.
  std::stable_sort(particleOrder_.begin(), particleOrder_.end(), [](const ParticleSystem* a, const ParticleSystem* b) {
    return a->sharedMaterial().get() < b->sharedMaterial().get();
  });
  const Vector3 right = pass.camera->transform().right(), up = pass.camera->transform().up();
  const RenderSettings& s = *pass.settings;
  glUseProgram(particle_.id());
  glUniformMatrix4fv(pu_.viewProj, 1, GL_FALSE, viewProj.data());
  glUniform1i(pu_.texture, 0);
  Uniform(pu_.eye, pass.camera->transform().position());
  Uniform(pu_.fogColor, s.fogColor);
  SetCull(false);
  // Bound before EnsureQuadIndices(), whose index buffer binding is recorded in the current vertex
  // array.
  glBindVertexArray(particleVao_);
  for (size_t i = 0; i < particleOrder_.size();) {
    const Material& m = *particleOrder_[i]->sharedMaterial();
    size_t j = i;
    size_t quads = 0;
    particleStaging_.clear();
    // One call for every system sharing this material.
    for (; j < particleOrder_.size() && particleOrder_[j]->sharedMaterial().get() == &m; ++j) {
      const ParticleSystem& ps = *particleOrder_[j];
      for (const auto& p : ps.particles()) {
        const Vector3 c = ps.WorldPosition(p);
        const float half = ps.SizeOf(p) * 0.5f;
        const uint32_t col = Pack(ps.ColorOf(p));
        const Vector3 rx = right * half, uy = up * half;
        // Corners run clockwise from the top left, along the camera's right and up axes, so every
        // quad faces the camera's plane. uvs and the index pattern rely on this order.
        const Vector3 corners[4] = {c - rx + uy, c + rx + uy, c + rx - uy, c - rx - uy};
        const float uvs[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        const size_t at = particleStaging_.size();
        particleStaging_.resize(at + 4 * kParticleStride);
        uint8_t* out = particleStaging_.data() + at;
        for (int k = 0; k < 4; ++k, out += kParticleStride) {
          // Writes the 24 bytes that the attributes set up in Init() expect: position at 0, uv at
          // 12, colour at 20.
          std::memcpy(out, &corners[k], 12);
          std::memcpy(out + 12, uvs[k], 8);
          std::memcpy(out + 20, &col, 4);
        }
        ++quads;
      }
    }
    i = j;
    // Systems with no live particles still form a group, but there is nothing to draw for it.
    if (quads == 0) continue;
    EnsureQuadIndices(particleIbo_, particleQuads_, quads);
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
    if (particleStaging_.size() > particleVboBytes_) {
      // Allocates twice what is needed, so a slowly growing effect doesn't reallocate every frame:
      // 50 quads take 50 * 4 * 24 = 4800 bytes and get 9600.
      particleVboBytes_ = particleStaging_.size() * 2;
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particleVboBytes_), nullptr, GL_STREAM_DRAW);
    }
    // Each group starts again at offset 0. GL keeps commands in order, so draws already issued
    // still see the earlier data.
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(particleStaging_.size()), particleStaging_.data());
    glUniform4f(pu_.color, m.color.r, m.color.g, m.color.b, m.color.a);
    glUniform1i(pu_.fogToBlack, m.blend == BlendMode::Additive ? 1 : 0);
    const bool fog = s.fog && m.fog;
    glUniform4f(pu_.fog, fog ? 1.0f + static_cast<float>(s.fogMode) : 0.0f, s.fogDensity, s.fogStartDistance,
                s.fogEndDistance);
    BindTexture(m.mainTexture.get());
    // Opaque is drawn as Alpha here, so a particle's own alpha still fades it.
    SetBlend(static_cast<int>(m.blend == BlendMode::Opaque ? BlendMode::Alpha : m.blend));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
    ++stats.drawCalls;
    stats.triangles += static_cast<long long>(quads * 2);
  }
  currentMaterial_ = nullptr;
}

void GlBackend::DrawSprites(const SpriteBatch& batch, RenderStats& stats) {
  // Has to come before ResolveScene(), so that with no camera the black goes into the scaled scene
  // and is copied along with it.
  if (!cleared_) ClearScreen();
  // Done even for an empty batch, as otherwise a scaled scene would not reach the window. Sprites
  // are drawn after the copy and so keep full resolution.
  ResolveScene();
  if (batch.empty()) return;
  glViewport(0, 0, width_, height_);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  SetCull(false);
  SetBlend(static_cast<int>(BlendMode::Alpha));
  glUseProgram(sprite_.id());
  glUniform2f(spriteScreen_, static_cast<float>(width_), static_cast<float>(height_));
  glUniform1i(spriteTexture_, 0);
  // Must be bound before the index uploads below, which write to the index buffer of the current
  // vertex array.
  glBindVertexArray(spriteVao_);
  const size_t vbytes = batch.vertices().size() * sizeof(SpriteVertex), ibytes = batch.indices().size() * 4;
  glBindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
  if (vbytes > spriteVboBytes_) {
    spriteVboBytes_ = vbytes * 2;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(spriteVboBytes_), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vbytes), batch.vertices().data());
  if (ibytes > spriteIboBytes_) {
    spriteIboBytes_ = ibytes * 2;
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(spriteIboBytes_), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(ibytes), batch.indices().data());
  for (const auto& c : batch.commands()) {
    if (c.scissor.width > 0 && c.scissor.height > 0) {
      glEnable(GL_SCISSOR_TEST);
      // The batch measures y from the top, GL from the bottom. In a window 720 high, a rectangle
      // at y = 100 with height 50 starts at 720 - 100 - 50 = 570.
      glScissor(static_cast<GLint>(c.scissor.x), static_cast<GLint>(height_ - c.scissor.y - c.scissor.height),
                static_cast<GLsizei>(c.scissor.width), static_cast<GLsizei>(c.scissor.height));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    BindTexture(c.texture);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(c.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<uintptr_t>(c.firstIndex) * 4));
    ++stats.drawCalls;
    stats.triangles += c.indexCount / 3;
  }
  // Puts back depth testing and depth writes and drops the last scissor, so that later drawing
  // doesn't inherit the sprite state.
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
  GlErrors::AfterPass("sprites");
}

// Runs the same sync as DrawItems(), so this work can be done before the mesh is first drawn.
void GlBackend::Prepare(const Mesh& mesh) { GlMesh::Sync(mesh, staging_); }

// Returns the window's picture as RGBA, top row first, or false before any size is known. A scaled
// scene is copied to the window first, so the result has the window's size.
bool GlBackend::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) {
  ResolveScene();
  if (width_ <= 0 || height_ <= 0) return false;
  width = width_;
  height = height_;
  const size_t row = static_cast<size_t>(width) * 4;
  rgba.resize(row * height);
  staging_.resize(rgba.size());
  // Rows are packed without padding, which the copy below counts on.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, staging_.data());
  // GL's rows start at the bottom.
  for (int y = 0; y < height; ++y)
    std::memcpy(&rgba[static_cast<size_t>(y) * row], &staging_[static_cast<size_t>(height - 1 - y) * row], row);
  return true;
}

}  // namespace pl
