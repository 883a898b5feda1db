// The sample screen drawn by the real renderer in a window (Xvfb on the test
// machines): a label in each of the fifteen languages, every character found
// in a font, saved as a screenshot to look at.
#include <gtest/gtest.h>

#include "platform/render/gl/GlErrors.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "app/GameModule.h"
#include "platform/app/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/render/ImageCodec.h"
#include "platform/ui/UISystem.h"

namespace {

TEST(CanvasRenderTest, FifteenLanguagesDrawWithNoMissingGlyph) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
  const std::string shot = "/tmp/powderline_ui_languages.png";
  std::filesystem::remove(shot);
  int missing = -1;
  size_t quads = 0;
  {
    pl::Log::SetSink([](std::string_view) {});
    pl::GlErrors::SetEnabled(true);  // any GL error fails the test
    pl::GlErrors::Reset();
    pl::Runtime runtime(pl::Runtime::Options{false, 1});
    pl::EngineOptions opt;
    opt.headless = false;
    opt.screenshotPath = shot;
    std::string error;
    ASSERT_TRUE(pl::Engine::Setup(runtime, opt, &error)) << error;
    powderline::GameModule::Register(runtime.registry());
    ASSERT_TRUE(runtime.scenes().LoadSceneNow("ui_sample")) << runtime.scenes().lastError();
    for (int i = 0; i < 30; ++i) runtime.RunFrame();
    missing = runtime.Get<pl::UISystem>()->missingGlyphs();
    quads = runtime.Get<pl::UISystem>()->drawList().size();
    EXPECT_EQ(pl::GlErrors::count(), 0) << pl::GlErrors::last();
  }
  pl::Log::SetSink(nullptr);
  EXPECT_EQ(missing, 0);
  EXPECT_GT(quads, 500u);  // every label's glyphs, the panels and buttons
  std::ifstream f(shot, std::ifstream::binary);
  ASSERT_TRUE(f) << "no screenshot";
  std::vector<uint8_t> file((std::istreambuf_iterator<char>(f)), {});
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  ASSERT_TRUE(pl::ImageCodec::Decode(file, rgba, w, h, nullptr));
  // Text on the panels gives many shades, not a flat backdrop.
  std::set<uint32_t> shades;
  for (size_t i = 0; i + 3 < rgba.size(); i += 4 * 7) shades.insert(rgba[i] << 16 | rgba[i + 1] << 8 | rgba[i + 2]);
  EXPECT_GT(shades.size(), 50u);
}

}  // namespace
