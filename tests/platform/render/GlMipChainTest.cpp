// A picture's smaller levels, made on the CPU: each pixel the mean of the
// 2 x 2 below it, and every level down to 1 x 1 on the GPU.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/render/Texture.h"
#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/GlMipChain.h"
#include "platform/render/gl/GlTexture.h"

namespace {

// Checks the halving step alone on small byte arrays, then the finished chain in a real GL
// context. A HalveCase holds the size, the bytes per pixel and the bytes before and after one
// step. The GPU test needs a display and a window and is skipped without them.
struct HalveCase {
  const char* name;
  int w, h, bpp;
  std::vector<uint8_t> in, out;
};

class Halve : public ::testing::TestWithParam<HalveCase> {};

TEST_P(Halve, EachPixelIsTheRoundedMeanOfTheTwoByTwoBelow) {
  const HalveCase& c = GetParam();
  std::vector<uint8_t> out;
  pl::GlMipChain::Halve(c.in.data(), c.w, c.h, c.bpp, out);
  EXPECT_EQ(out, c.out);
}

// Square: 510 / 4 = 127.5 rounds up to 128. In the 3 x 1 case the single row serves twice, (10 +
// 20 + 10 + 20) / 4 = 15, and the 90 is left out. The 1 x 3 case averages its first two rows, 1
// with 3 and 2 with 4.
INSTANTIATE_TEST_SUITE_P(
    Sizes, Halve,
    ::testing::Values(HalveCase{"Square", 2, 2, 1, {0, 255, 255, 0}, {128}},
                      HalveCase{"TwoWide", 4, 2, 1, {0, 4, 8, 12, 4, 8, 12, 16}, {4, 12}},
                      HalveCase{"OddWidthDropsTheLastColumn", 3, 1, 1, {10, 20, 90}, {15}},
                      HalveCase{"OneWideRepeatsTheColumn", 1, 3, 2, {1, 2, 3, 4, 5, 6}, {2, 3}},
                      HalveCase{"ChannelsStaySeparate", 2, 1, 4, {0, 100, 200, 255, 100, 0, 200, 255},
                                {50, 50, 200, 255}}),
    [](const ::testing::TestParamInfo<HalveCase>& i) { return std::string(i.param.name); });

TEST(GlMipChain, EveryLevelDownToOnePixelIsOnTheGpu) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  pl::Log::SetSink([](std::string_view) {});
  auto runtime = std::make_unique<pl::Runtime>(pl::Runtime::Options{false, 1});
  pl::EngineOptions o;
  o.headless = false;
  o.windowWidth = 160;
  o.windowHeight = 120;
  std::string error;
  if (!pl::Engine::Setup(*runtime, o, &error)) GTEST_SKIP() << "no window: " << error;
  // 8 x 4: left half black, right half white, so every level below 4 x 2
  // is mid grey.
  std::vector<uint8_t> pixels(8 * 4 * 4);
  for (int i = 0; i < 8 * 4; ++i)
    for (int c = 0; c < 4; ++c) pixels[static_cast<size_t>(i) * 4 + static_cast<size_t>(c)] = (i % 8) >= 4 ? 255 : 0;
  auto texture = pl::Texture::FromPixels(8, 4, pixels.data());
  pl::GlTexture::Bind(*texture, 0);
  const int sizes[][2] = {{8, 4}, {4, 2}, {2, 1}, {1, 1}};
  for (int level = 0; level < 4; ++level) {
    // GL reports a width and height of 0 for a level that was never defined, so a missing level
    // fails here.
    GLint w = 0, h = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &w);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_HEIGHT, &h);
    EXPECT_EQ(w, sizes[level][0]) << "level " << level;
    EXPECT_EQ(h, sizes[level][1]) << "level " << level;
  }
  // Level 3 is a single RGBA pixel, so four bytes hold it. It averages the black and the white
  // pixel of the 2 x 1 level: 127.5, rounded to 128.
  uint8_t last[4] = {};
  glGetTexImage(GL_TEXTURE_2D, 3, GL_RGBA, GL_UNSIGNED_BYTE, last);
  EXPECT_NEAR(last[0], 128, 1);
  EXPECT_EQ(last[3], 128);
  // The texture is released while the runtime and its window still exist.
  texture.reset();
  runtime.reset();
  pl::Log::SetSink(nullptr);
}

}  // namespace
