// The sky dome: it covers the sky from its lowest ring to the zenith, the
// panorama's picture maps evenly onto its band and nowhere else, and the
// ring round the horizon closes on itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/render/SkyDome.h"

namespace {

struct DomeCase {
  float panoramaHeight;
  float lowest;
};

class SkyDomeTest : public ::testing::TestWithParam<DomeCase> {};

TEST_P(SkyDomeTest, CoversTheSkyAndMapsThePanoramaOntoItsBand) {
  const DomeCase c = GetParam();
  const std::vector<pl::SkyDomeVertex> dome = pl::BuildSkyDome(c.panoramaHeight, c.lowest);
  ASSERT_FALSE(dome.empty());
  ASSERT_EQ(dome.size() % 3, 0u);
  float low = 2, high = -2;
  size_t inBand = 0;
  for (const pl::SkyDomeVertex& v : dome) {
    const float e = v.dir[1];
    EXPECT_NEAR(v.dir[0] * v.dir[0] + e * e + v.dir[2] * v.dir[2], 1.0f, 1e-4f);
    low = std::min(low, e);
    high = std::max(high, e);
    // u runs once round the horizon, from behind the eye (-z) back to it.
    EXPECT_GE(v.panorama[0], 0.0f);
    EXPECT_LE(v.panorama[0], 1.0f);
    if (v.panorama[0] > 1e-4f && v.panorama[0] < 1 - 1e-4f && std::abs(e) < 0.999f)
      EXPECT_NEAR(std::atan2(v.dir[0], v.dir[2]) / 6.2831853f + 0.5f, v.panorama[0], 1e-4f);
    if (v.panorama[2] > 0) {
      ++inBand;
      EXPECT_GE(e, -1e-6f);
      EXPECT_LE(e, c.panoramaHeight + 1e-4f);
      EXPECT_NEAR(v.panorama[1], std::clamp(1.0f - e / c.panoramaHeight, 0.004f, 0.996f), 1e-5f);
    }
  }
  EXPECT_NEAR(low, c.lowest, 1e-6f);
  EXPECT_NEAR(high, 1.0f, 1e-6f);
  if (c.panoramaHeight > 0) EXPECT_GT(inBand, dome.size() / 4);
  else EXPECT_EQ(inBand, 0u);
}

INSTANTIATE_TEST_SUITE_P(Skies, SkyDomeTest,
                         ::testing::Values(DomeCase{0.62f, -1.0f}, DomeCase{0.62f, pl::kSkyFogLine},
                                           DomeCase{0.25f, pl::kSkyFogLine}, DomeCase{0.0f, -1.0f}),
                         [](const auto& info) {
                           return std::string(info.param.panoramaHeight > 0 ? "Panorama" : "Plain") +
                                  (info.param.lowest > -1 ? "AboveTheFog" : "WholeSphere") + std::to_string(info.index);
                         });

}  // namespace
