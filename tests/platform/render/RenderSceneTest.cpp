// The render service headless: culling, particles, the GUI pass and the
// canvas batch run through the real runtime with nothing drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/GUI.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteBatch.h"
#include "platform/render/Texture.h"
#include "support/TestRuntime.h"

namespace {

// Scene JSON for one box. The extra text is spliced in between the position and the components, so
// it has to bring its own leading comma, as the inactive cube's does.
std::string Cube(const std::string& name, float z, int layer = 0, float x = 0, const std::string& extra = "") {
  return R"({"name": ")" + name + R"(", "layer": )" + std::to_string(layer) + R"(, "position": [)" +
         std::to_string(x) + ", 0, " + std::to_string(z) + "]" + extra +
         R"(, "components": [{"type": "MeshFilter", "shape": "box"}, {"type": "MeshRenderer"}]})";
}

TEST(RenderCulling, CameraSeesItsLayersWithinTheirCullDistances) {
  pltest::TestRuntime t;
  std::vector<float> distances(32, 0.0f);
  // One entry per layer, where 0 leaves the layer to the far plane. Layer 14 ends at 50, so its
  // cube at 40 is seen and its cube at 60 is not, while the layer 0 cube at 60 stays visible up to
  // the far plane at 100.
  distances[14] = 50;
  std::string d;
  for (float v : distances) d += (d.empty() ? "" : ",") + std::to_string(v);
  const std::string scene = R"({"objects": [
    {"name": "Cam", "components": [{"type": "Camera", "farClipPlane": 100, "cullingMask": [0, 14],
      "layerCullDistances": [)" + d + R"(]}]},)" +
                            Cube("Ahead", 10) + "," + Cube("Behind", -10) + "," + Cube("BeyondFarPlane", 150) + "," +
                            Cube("OutOfMask", 10, 3) + "," + Cube("Layer14Near", 40, 14) + "," +
                            Cube("Layer14BeyondItsDistance", 60, 14) + "," + Cube("Layer0AtSameDistance", 60, 0) +
                            "," + Cube("OutOfViewLeft", 10, 0, -50) + "," +
                            Cube("Inactive", 10, 0, 0, R"(, "active": false)") + "]}";
  ASSERT_TRUE(t.Scene(scene));
  t.Frames(1);
  auto* rs = pl::RenderSystem::Get();
  ASSERT_TRUE(rs);
  std::vector<pl::Renderer*> seen;
  rs->CollectVisible(*t.Find("Cam")->GetComponent<pl::Camera>(), seen);
  std::set<std::string> names;
  for (auto* r : seen) names.insert(r->gameObject().name);
  EXPECT_EQ(names, (std::set<std::string>{"Ahead", "Layer14Near", "Layer0AtSameDistance"}));

  // A disabled renderer is not drawn; enabling it again brings it back.
  auto* ahead = t.Find("Ahead")->GetComponent<pl::Renderer>();
  ahead->setEnabled(false);
  // The same vector is passed again without being emptied. The count of 0 here, and of 1 after the
  // renderer is enabled again, hold only because CollectVisible replaces the old contents instead
  // of adding to them.
  rs->CollectVisible(*t.Find("Cam")->GetComponent<pl::Camera>(), seen);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), ahead), 0);
  ahead->setEnabled(true);
  rs->CollectVisible(*t.Find("Cam")->GetComponent<pl::Camera>(), seen);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), ahead), 1);
}

TEST(RenderCulling, SurfacesWhollyInsideTheFogAreLeftOut) {
  struct Mode {
    const char* fog;
    float hiddenFrom;  // metres where the fog factor stops changing a pixel
  };
  // Linear fog is complete at its end distance, 100. The other two never quite reach full fog, so
  // their limit is where the share of the surface's own colour falls to about 1/510, half a step
  // of an 8 bit channel: exp(-0.05 * 124.7) and exp(-(0.02 * 124.8)^2) both come to about 0.00196.
  for (const Mode& m : {Mode{R"("fogMode": "linear", "fogStartDistance": 20, "fogEndDistance": 100)", 100.0f},
                        Mode{R"("fogMode": "exp", "fogDensity": 0.05)", 124.7f},
                        Mode{R"("fogMode": "exp2", "fogDensity": 0.02)", 124.8f}}) {
    SCOPED_TRACE(m.fog);
    pltest::TestRuntime t;
    auto at = [](const std::string& name, float nearest, const std::string& material = "") {
      // A unit cube: its nearest face is half a metre before its centre.
      return R"({"name": ")" + name + R"(", "position": [0, 0, )" + std::to_string(nearest + 0.5f) +
             R"(], "components": [{"type": "MeshFilter", "shape": "box"}, {"type": "MeshRenderer")" + material + "}]}";
    };
    // The far plane at 1000 is well behind every cube, so only fog can hide one. For linear fog
    // the nearest faces are at 99 and 101, which puts the cube centres at 99.5 and 101.5. The
    // unfogged cube shares the place of the hidden one and differs only in its material.
    const std::string scene = R"({"objects": [
      {"name": "Env", "components": [{"type": "Environment", "fog": true, )" + std::string(m.fog) + R"(}]},
      {"name": "Cam", "components": [{"type": "Camera", "farClipPlane": 1000}]},)" +
                              at("JustInside", m.hiddenFrom - 1) + "," + at("Beyond", m.hiddenFrom + 1) + "," +
                              at("BeyondUnfogged", m.hiddenFrom + 1, R"(, "material": {"fog": false})") + "]}";
    ASSERT_TRUE(t.Scene(scene));
    t.Frames(1);
    std::vector<pl::Renderer*> seen;
    pl::RenderSystem::Get()->CollectVisible(*t.Find("Cam")->GetComponent<pl::Camera>(), seen);
    std::set<std::string> names;
    for (auto* r : seen) names.insert(r->gameObject().name);
    EXPECT_EQ(names, (std::set<std::string>{"JustInside", "BeyondUnfogged"}));
  }
}

TEST(RenderCulling, RenderersShowOnlyWithinTheirDrawBand) {
  pltest::TestRuntime t;
  auto at = [](const std::string& name, float z, const std::string& band) {
    return R"({"name": ")" + name + R"(", "position": [0, 0, )" + std::to_string(z) +
           R"(], "components": [{"type": "MeshFilter", "shape": "box"}, {"type": "MeshRenderer", )" + band + "}]}";
  };
  // The two bands meet at 60, so a detailed model hands over to its billboard there. At 30 only
  // the first may show and at 80 only the second. The billboard is also marked static, so the band
  // has to hold for static renderers as well.
  const std::string detailed = R"("drawUntil": 60)", billboard = R"("drawFrom": 60, "static": true)";
  ASSERT_TRUE(t.Scene(R"({"objects": [{"name": "Cam", "components": [{"type": "Camera", "farClipPlane": 500}]},)" +
                      at("DetailedNear", 30, detailed) + "," + at("DetailedFar", 80, detailed) + "," +
                      at("BillboardNear", 30, billboard) + "," + at("BillboardFar", 80, billboard) + "]}"));
  t.Frames(1);
  std::vector<pl::Renderer*> seen;
  pl::RenderSystem::Get()->CollectVisible(*t.Find("Cam")->GetComponent<pl::Camera>(), seen);
  std::set<std::string> names;
  for (auto* r : seen) names.insert(r->gameObject().name);
  EXPECT_EQ(names, (std::set<std::string>{"DetailedNear", "BillboardFar"}));
}

TEST(RenderParticles, EmissionRateAndActivationDriveTheCount) {
  pltest::TestRuntime t;
  ASSERT_TRUE(t.Scene(R"({"objects": [{"name": "Spray", "components": [{"type": "ParticleSystem",
    "emission": {"rateOverTime": 30}, "startLifetime": 10, "maxParticles": 100}]}]})"));
  auto* ps = t.Find("Spray")->GetComponent<pl::ParticleSystem>();
  t.Frames(60);  // one second of game time
  EXPECT_NEAR(ps->particleCount(), 30, 1);
  // With the rate at 0 the count can only stay or fall. It stays, because a lifetime of 10 seconds
  // outlasts the few seconds this test runs.
  ps->emission.rateOverTime = 0;
  t.Frames(60);
  EXPECT_NEAR(ps->particleCount(), 30, 1);
  ps->emission.rateOverTime = 1000;  // capped by maxParticles
  t.Frames(60);
  EXPECT_EQ(ps->particleCount(), 100);
  t.Find("Spray")->SetActive(false);  // an inactive emitter neither ages nor emits
  // Emptied while inactive and with the rate still at 1000, so a single frame of emission during
  // the next 30 would show up in the count.
  ps->Clear();
  t.Frames(30);
  EXPECT_EQ(ps->particleCount(), 0);
}

// Notes the depth it is handed, then leaves depth and colour changed on purpose, so that the next
// pass reveals whether that state was reset.
class GuiProbe : public pl::Component {
 public:
  int passes = 0;
  int depthSeen = -1;
  void OnGUI() override {
    ++passes;
    depthSeen = pl::GUI::depth;
    pl::GUI::depth = 5;
    pl::GUI::color = {1, 1, 1, 0.5f};
    pl::GUI::DrawTexture({-50, -20, 580, 360}, pl::Texture::White());
  }
};

TEST(RenderGui, PassRunsHeadlessAndStartsEachFrameFromTheDefaults) {
  pltest::TestRuntime t;
  ASSERT_TRUE(t.Scene(R"({"objects": [{"name": "Fade"}]})"));
  auto* probe = t.Find("Fade")->AddComponent<GuiProbe>();
  t.Frames(2);
  EXPECT_EQ(probe->passes, 2);
  // This is the value from the second pass. The first pass left the depth at 5, so 0 means the
  // default was restored in between.
  EXPECT_EQ(probe->depthSeen, 0);
  EXPECT_FALSE(pl::RenderSystem::Get()->drawing());
  // The probe called DrawTexture in both passes, yet without drawing none of it may be counted as
  // a draw call.
  EXPECT_EQ(pl::RenderSystem::Get()->lastFrame().drawCalls, 0);
}

// Each quad takes 4 vertices and 6 indices. The first two quads share a command of 12 indices, the
// scissored one adds 6, and so the last command starts at index 18. Four quads make 16 vertices in
// all.
TEST(SpriteBatch, MergesRunsOfTheSameTextureAndScissorInOrder) {
  pl::SpriteBatch b;
  auto a = pl::Texture::FromPixels(2, 2, nullptr);
  b.DrawQuad({0, 0, 10, 10}, a.get());
  b.DrawQuad({10, 0, 10, 10}, a.get());
  b.SetScissor({0, 0, 5, 5});
  b.DrawQuad({0, 0, 10, 10}, a.get());
  b.ClearScissor();
  b.DrawQuad({0, 0, 10, 10}, nullptr);
  ASSERT_EQ(b.commands().size(), 3u);
  EXPECT_EQ(b.commands()[0].indexCount, 12u);
  EXPECT_EQ(b.commands()[1].scissor, (pl::Rect{0, 0, 5, 5}));
  EXPECT_EQ(b.commands()[2].firstIndex, 18u);
  EXPECT_EQ(b.vertices().size(), 16u);
}

TEST(SpriteBatch, FullyTransparentShapesAreNotDrawn) {
  pl::SpriteBatch b;
  b.DrawQuad({0, 0, 480, 320}, nullptr, pl::Color{0, 0, 0, 0});  // a finished fade
  EXPECT_TRUE(b.empty());
  // The cut is at zero alpha, not at nearly zero: 0.01 is still between two and three steps of an
  // 8 bit channel, so the quad must be kept.
  b.DrawQuad({0, 0, 480, 320}, nullptr, pl::Color{0, 0, 0, 0.01f});
  EXPECT_EQ(b.vertices().size(), 4u);
}

}  // namespace
