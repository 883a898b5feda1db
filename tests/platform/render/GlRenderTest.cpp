// The OpenGL renderer in a real window (under Xvfb with Mesa's llvmpipe when
// there is no display): known scenes, checked pixel by pixel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/DisplaySettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/sdl/SdlWindow.h"
#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/GlBackend.h"
#include "platform/render/gl/GlErrors.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/Texture.h"
#include "platform/render/gl/GlMesh.h"
#include "platform/render/gl/GlTexture.h"

namespace {

struct Pixel {
  int r, g, b;
};

class GlRender : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    pl::Log::SetSink([](std::string_view) {});
    // Every GL error fails the test that caused it.
    pl::GlErrors::SetEnabled(true);
    pl::GlErrors::Reset();
    runtime_ = std::make_unique<pl::Runtime>(pl::Runtime::Options{false, 1});
    pl::EngineOptions o;
    o.headless = false;
    o.windowWidth = 320;
    o.windowHeight = 240;
    std::string error;
    if (!pl::Engine::Setup(*runtime_, o, &error)) {
      runtime_.reset();
      GTEST_SKIP() << "no window: " << error;
    }
  }
  void TearDown() override {
    if (runtime_) EXPECT_EQ(pl::GlErrors::count(), 0) << pl::GlErrors::last();
    runtime_.reset();
    pl::Log::SetSink(nullptr);
  }
  void Load(const std::string& json) {
    ASSERT_TRUE(runtime_->scenes().LoadSceneFromText("gl", json, "gl.json")) << runtime_->scenes().lastError();
  }
  // Draws one more frame and reads it back before it is shown.
  void Capture() {
    runtime_->RunFrame();
    auto* rs = pl::RenderSystem::Get();
    rs->Render();
    rs->Present();
    ASSERT_TRUE(rs->backend()->ReadPixels(pixels_, w_, h_));
  }
  // Screen point with the origin at the bottom-left, as cameras give them.
  Pixel At(float x, float y) const {
    const size_t i = (static_cast<size_t>(h_ - 1 - static_cast<int>(y)) * w_ + static_cast<int>(x)) * 4;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
  }
  Pixel AtWorld(pl::Vector3 p) const {
    const pl::Vector3 s = pl::Camera::main()->WorldToScreenPoint(p);
    return At(s.x, s.y);
  }

  std::unique_ptr<pl::Runtime> runtime_;
  std::vector<uint8_t> pixels_;
  int w_ = 0, h_ = 0;
};

TEST_F(GlRender, SkyAboveALitRedCube) {
  Load(R"({"objects": [
    {"name": "Env", "components": [{"type": "Environment", "skyTopColor": [0.1, 0.3, 0.9],
      "skyHorizonColor": [0.7, 0.8, 0.95], "ambientLight": [0.3, 0.3, 0.3]}]},
    {"name": "Sun", "rotation": [40, 20, 0], "components": [{"type": "Light", "intensity": 0.8}]},
    {"name": "Cam", "position": [0, 1, -6], "components": [{"type": "Camera"}]},
    {"name": "Cube", "position": [0, 1, 0], "scale": [2, 2, 2], "components": [
      {"type": "MeshFilter", "shape": "box"}, {"type": "MeshRenderer", "material": {"color": [0.9, 0.1, 0.1]}}]}
  ]})");
  Capture();
  // Three pixels below the top edge, well clear of the cube. Both sky colours of the scene satisfy
  // the two checks: blue exceeds red by 0.8 at the top and by 0.25, about 64 of 255, at the
  // horizon, so the exact blend does not matter.
  const Pixel sky = At(w_ / 2.0f, h_ - 3.0f);
  EXPECT_GT(sky.b, 180);
  EXPECT_GT(sky.b, sky.r + 40);
  const Pixel cube = AtWorld({0, 1, -1});  // the middle of the face towards the camera
  EXPECT_GT(cube.r, 150);
  EXPECT_LT(cube.g, 60);
  EXPECT_LT(cube.b, 60);
  // Lit: brighter than ambient alone (0.3 x 0.9 x 255 = 69).
  EXPECT_GT(cube.r, 100);
  EXPECT_EQ(pl::RenderSystem::Get()->lastFrame().drawCalls, 2);  // sky, cube
}

TEST_F(GlRender, FogTakesFarSurfacesTowardsTheFogColour) {
  Load(R"({"objects": [
    {"name": "Env", "components": [{"type": "Environment", "fog": true, "fogColor": [1, 1, 1],
      "fogStartDistance": 0, "fogEndDistance": 60}]},
    {"name": "Cam", "components": [{"type": "Camera", "clearFlags": "color", "backgroundColor": [0, 0, 0]}]},
    {"name": "Near", "position": [-1.5, 0, 5], "components": [
      {"type": "MeshFilter", "shape": "box"}, {"type": "MeshRenderer", "material": {"shader": "unlit", "color": [0, 0, 0]}}]},
    {"name": "Far", "position": [8, 0, 40], "scale": [4, 4, 4], "components": [
      {"type": "MeshFilter", "shape": "box"}, {"type": "MeshRenderer", "material": {"shader": "unlit", "color": [0, 0, 0]}}]}
  ]})");
  Capture();
  // Both points lie in the middle of the face towards the camera: the unit box at z = 5 starts at
  // 4.5, the one scaled by 4 at z = 40 starts at 38.
  const Pixel near = AtWorld({-1.5f, 0, 4.5f}), far = AtWorld({8, 0, 38});
  const Pixel background = At(5, 5);
  EXPECT_LT(near.r, 50);          // about 1/12 of the way to white
  // The boxes are unlit black and the fog is white, so the red channel shows the share of fog
  // directly. A linear ramp from 0 to 60 gives 38 / 60 * 255, about 161, at this depth, inside the
  // allowed 155 to 215.
  EXPECT_NEAR(far.r, 185, 30);    // about 2/3 of the way
  EXPECT_EQ(background.r, 0);     // the clear colour has no fog
}

TEST_F(GlRender, RibbonRebuiltEveryFrameReusesItsGpuBuffers) {
  Load(R"({"objects": [{"name": "Cam", "position": [0, 5, -5], "rotation": [45, 0, 0],
    "components": [{"type": "Camera"}]}]})");
  pl::GameObject* trail = runtime_->world().CreateObject("Trail");
  trail->AddComponent<pl::MeshFilter>();
  trail->AddComponent<pl::MeshRenderer>();
  pl::Mesh* mesh = trail->GetComponent<pl::MeshFilter>()->mesh();
  // Set before the first data arrives, so the very first upload already treats the mesh as one
  // that will change.
  mesh->MarkDynamic();
  std::vector<pl::Vector3> path(513);
  auto rebuild = [&](float t) {
    // The time shifts the sine, so the positions differ in each rebuild while the number of
    // points, and with it the size of the data, stays the same.
    for (size_t i = 0; i < path.size(); ++i) path[i] = {std::sin(t + i * 0.05f), 0, i * 0.02f};
    mesh->SetData(pl::MeshBuilder::Strip(path, 0.3f));
  };
  rebuild(0);
  runtime_->RunFrame();
  // Taken after a first frame has drawn the ribbon, so its initial buffers are already counted and
  // any rise from here on is a new allocation.
  const uint64_t allocations = pl::GlMesh::allocations();
  for (int f = 1; f <= 20; ++f) {
    rebuild(f * 0.1f);
    runtime_->RunFrame();
  }
  EXPECT_EQ(pl::GlMesh::allocations(), allocations);
  // 513 points make 512 segments of two triangles each. It shows that the ribbon really was drawn,
  // without which the allocation check would mean nothing.
  EXPECT_GE(pl::RenderSystem::Get()->lastFrame().triangles, 1024);
}

}  // namespace

namespace {

// A GL call the driver refuses is counted and named, not lost.
TEST_F(GlRender, AGlErrorIsCaughtAndNamed) {
  Load(R"({"objects": [{"name": "Cam", "components": [{"type": "Camera", "clearFlags": "color", "backgroundColor": [0, 0, 0]}]}]})");
  Capture();
  ASSERT_EQ(pl::GlErrors::count(), 0) << pl::GlErrors::last();
  glEnable(0xFFFF);  // no such capability
  pl::GlErrors::AfterPass("test");
  EXPECT_EQ(pl::GlErrors::count(), 1);
  EXPECT_NE(pl::GlErrors::last().find("INVALID_ENUM"), std::string::npos) << pl::GlErrors::last();
  pl::GlErrors::Reset();
}

TEST_F(GlRender, ShadersAlsoBuildAsGlslEs300) {
  // Desktop GL 4.3 and later (llvmpipe gives 4.5) accept ES 3.00 sources.
  std::string error;
  // Only the creation is tested and nothing is drawn with this backend; the error text is printed
  // if it fails.
  EXPECT_TRUE(pl::GlBackend::Create(true, &error)) << error;
}

}  // namespace

namespace {

TEST_F(GlRender, ParticlesDrawAsCameraFacingQuads) {
  Load(R"({"objects": [
    {"name": "Cam", "components": [{"type": "Camera", "clearFlags": "color", "backgroundColor": [0, 0, 0]}]},
    {"name": "Puff", "position": [0, 0, 5], "components": [{"type": "ParticleSystem", "emission": {"rateOverTime": 60},
      "startSpeed": 0, "startLifetime": 5, "startSize": 1, "startColor": [1, 1, 1, 1], "endColor": [1, 1, 1, 1],
      "material": {"shader": "unlit", "blend": "alpha"}}]}
  ]})");
  // Gives the emitter time to release particles before the capture. With a speed of 0 and a life
  // of 5 they stay at the emitter.
  for (int i = 0; i < 10; ++i) runtime_->RunFrame();
  Capture();
  EXPECT_GT(AtWorld({0, 0, 5}).g, 240);
  // A quad of size 1 reaches 0.5 up from its centre, so 0.8 must show the black background.
  EXPECT_EQ(AtWorld({0, 0.8f, 5}).g, 0);  // outside the quad
}

}  // namespace

// The player's display choices in a real window: resizing moves the screen
// and camera along and is kept; a lower render scale draws the same picture
// into the same-sized frame.
const char* kRedCubeScene = R"({"objects": [
    {"name": "Cam", "position": [0, 1, -6], "components": [{"type": "Camera", "clearFlags": "color", "backgroundColor": [0, 0, 1]}]},
    {"name": "Cube", "position": [0, 1, 0], "scale": [2, 2, 2], "components": [
      {"type": "MeshFilter", "shape": "box"}, {"type": "MeshRenderer", "material": {"shader": "unlit", "color": [1, 0, 0]}}]}
  ]})";

TEST_F(GlRender, AResizedWindowIsFollowedAndKept) {
  Load(kRedCubeScene);
  auto* window = runtime_->Get<pl::SdlWindow>();
  ASSERT_NE(window, nullptr);
  window->SetSize(480, 200);
  Capture();
  EXPECT_EQ(runtime_->screenWidth(), 480);
  EXPECT_EQ(runtime_->screenHeight(), 200);
  EXPECT_EQ(w_, 480);
  EXPECT_NEAR(pl::Camera::main()->aspect(), 2.4f, 1e-3f);
  const Pixel cube = AtWorld({0, 1, -1});
  EXPECT_GT(cube.r, 200);
  EXPECT_LT(cube.b, 50);
  EXPECT_EQ(pl::DisplaySettings::Get()->windowWidth(), 480);
  EXPECT_EQ(runtime_->settings().GetInt("displayHeight", 0), 200);
}

TEST_F(GlRender, HalfRenderScaleFillsTheWholeFrame) {
  Load(kRedCubeScene);
  pl::DisplaySettings::Get()->SetRenderScale(50);
  Capture();
  EXPECT_EQ(w_, 320);
  EXPECT_EQ(h_, 240);
  const Pixel cube = AtWorld({0, 1, -1}), corner = At(w_ - 3.0f, h_ - 3.0f), origin = At(2, 2);
  EXPECT_GT(cube.r, 200);
  EXPECT_GT(corner.b, 200);  // the stretched scene reaches the far corner
  EXPECT_GT(origin.b, 200);
  EXPECT_LT(corner.r, 50);
}

namespace {

TEST_F(GlRender, PicturesFromTheResourcesGoToTheGpuAsTheyLoadAndFreeTheirCopy) {
  auto loaded = pl::Texture::Load("blob_shadow");
  ASSERT_TRUE(loaded);
  EXPECT_FALSE(loaded->hasPixelCopy());  // uploaded by the load itself
  auto made = pl::Texture::FromPixels(2, 2, nullptr);  // made in code: kept, its owner may change it
  pl::GlTexture::Bind(*made, 0);
  EXPECT_TRUE(made->hasPixelCopy());
  // Decoded again when asked for.
  std::vector<uint8_t> file = *runtime_->resources().ReadBinary("textures/blob_shadow.png"), decoded;
  int w = 0, h = 0;
  ASSERT_TRUE(pl::ImageCodec::Decode(file, decoded, w, h, nullptr));
  EXPECT_EQ(loaded->pixels(), decoded);
}

TEST_F(GlRender, SkyFillsOnlyWhatTheOpaquePassLeftAndTheFrameStartsBlack) {
  Load(R"({"objects": [
    {"name": "Env", "components": [{"type": "Environment", "skyTopColor": [0, 0, 1],
      "skyHorizonColor": [0, 0, 1], "skyBottomColor": [0, 0, 1]}]},
    {"name": "Cam", "position": [0, 0, -5], "components": [{"type": "Camera", "rect": [0, 0, 0.5, 1]}]},
    {"name": "Wall", "components": [{"type": "MeshFilter", "shape": "box"},
      {"type": "MeshRenderer", "material": {"shader": "unlit", "color": [0, 1, 0]}}]}
  ]})");
  Capture();
  const Pixel wall = At(w_ * 0.25f, h_ * 0.5f), sky = At(4, h_ - 4.0f), outside = At(w_ * 0.75f, h_ * 0.5f);
  EXPECT_GT(wall.g, 240);
  EXPECT_EQ(wall.b, 0);
  EXPECT_GT(sky.b, 240);
  EXPECT_EQ(sky.g, 0);
  EXPECT_EQ(outside.r + outside.g + outside.b, 0);  // no camera covers the right half
}

}  // namespace

namespace {

// A mesh that can be made again keeps its arrays only on the GPU once drawn;
// in a new GL context (another window) it is made again from its source and
// drawn the same.
TEST_F(GlRender, AMeshThatCanBeMadeAgainKeepsOnlyItsGpuCopyAndComesBackInANewContext) {
  const std::string scene = R"({"objects": [
    {"name": "Env", "components": [{"type": "Environment", "ambientLight": [0.3, 0.3, 0.3]}]},
    {"name": "Sun", "rotation": [40, 20, 0], "components": [{"type": "Light", "intensity": 0.8}]},
    {"name": "Cam", "position": [0, 1, -6], "components": [{"type": "Camera"}]},
    {"name": "Cube", "position": [0, 1, 0], "scale": [2, 2, 2], "components": [
      {"type": "MeshFilter", "shape": "box"}, {"type": "MeshRenderer", "material": {"color": [0.9, 0.1, 0.1]}}]}
  ]})";
  Load(scene);
  auto* filter = runtime_->world().Find("Cube")->GetComponent<pl::MeshFilter>();
  std::shared_ptr<pl::Mesh> mesh = filter->sharedMesh;
  const pl::MeshData box = mesh->data();
  int made = 0;
  mesh->ReleaseAfterUpload([&] {
    ++made;
    return box;
  });
  Capture();
  EXPECT_GT(AtWorld({0, 1, -1}).r, 150);
  EXPECT_TRUE(mesh->released());
  EXPECT_FALSE(mesh->Edit().vertices.empty());  // edited: its own arrays again, for good
  mesh->MarkChanged();
  EXPECT_EQ(made, 1);
  EXPECT_FALSE(mesh->released());
  Capture();
  EXPECT_FALSE(mesh->released());

  mesh->ReleaseAfterUpload([&] {
    ++made;
    return box;
  });
  mesh->MarkChanged();
  Capture();
  ASSERT_TRUE(mesh->released());
  EXPECT_EQ(mesh->triangleCount(), static_cast<int>(box.indices.size() / 3));
  EXPECT_EQ(mesh->vertexCount(), static_cast<int>(box.vertices.size()));
  made = 0;

  TearDown();
  SetUp();  // another window: a new GL context
  if (!runtime_) return;
  Load(scene);
  runtime_->world().Find("Cube")->GetComponent<pl::MeshFilter>()->sharedMesh = mesh;
  Capture();
  EXPECT_GT(AtWorld({0, 1, -1}).r, 150);
  EXPECT_EQ(made, 1);
  EXPECT_TRUE(mesh->released());
}

}  // namespace

namespace {

// The width of mip level `level` of the texture bound to unit 0 (0 = none).
GLint BoundLevelWidth(GLint level) {
  GLint w = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &w);
  return w;
}

// Mip levels take a third more memory: pictures drawn bilinear (the menus'
// sprites) go to the GPU without them, and get them once a filter reads them.
TEST_F(GlRender, BilinearPicturesHaveNoMipLevelsUntilAFilterReadsThem) {
  auto sprite = pl::Texture::Load("ui/padlock", pl::TextureFilter::Bilinear);
  ASSERT_TRUE(sprite);
  pl::GlTexture::Bind(*sprite, 0);
  EXPECT_EQ(BoundLevelWidth(0), sprite->width());
  EXPECT_EQ(BoundLevelWidth(1), 0);
  sprite->filterMode = pl::TextureFilter::Trilinear;
  pl::GlTexture::Bind(*sprite, 0);
  EXPECT_EQ(BoundLevelWidth(1), sprite->width() / 2);

  auto picture = pl::Texture::Load("snow");  // a 3D surface: trilinear from the start
  ASSERT_TRUE(picture);
  pl::GlTexture::Bind(*picture, 0);
  EXPECT_EQ(BoundLevelWidth(1), picture->width() / 2);
}

}  // namespace
