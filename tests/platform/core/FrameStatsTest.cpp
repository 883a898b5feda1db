/*
 * Feeds lists of frame times in milliseconds to pl::FrameStats, one Add per frame, and checks what
 * Summarise returns against a table, where an empty run gives zeros. Helpers build the longer
 * runs. Peak memory is checked separately.
 */
#include "platform/core/FrameStats.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Case {
  const char* name;
  std::vector<double> ms;
  long long frames;
  double meanFps, medianMs, p99Ms, onePercentLowFps, worstSecondFps;
};

class FrameStatsCase : public ::testing::TestWithParam<Case> {};

TEST_P(FrameStatsCase, Summarises) {
  const Case& c = GetParam();
  pl::FrameStats stats;
  for (double m : c.ms) stats.Add(m);
  const auto s = stats.Summarise();
  EXPECT_EQ(s.frames, c.frames);
  EXPECT_NEAR(s.meanFps, c.meanFps, 0.01);
  EXPECT_NEAR(s.medianMs, c.medianMs, 0.001);
  EXPECT_NEAR(s.p99Ms, c.p99Ms, 0.001);
  EXPECT_NEAR(s.onePercentLowFps, c.onePercentLowFps, 0.01);
  EXPECT_NEAR(s.worstSecondFps, c.worstSecondFps, 0.01);
}

std::vector<double> Steady(int n, double ms) { return std::vector<double>(static_cast<size_t>(n), ms); }

std::vector<double> WithHitch() {
  // Two seconds at 10 ms a frame, then one 500 ms frame and 50 more at 10 ms:
  // the third second holds the hitch and 50 frames.
  std::vector<double> v = Steady(200, 10);
  v.push_back(500);
  for (int i = 0; i < 50; ++i) v.push_back(10);
  return v;
}

std::vector<double> Hitch() { return WithHitch(); }

// "short" shows the small-run rules: two frames in 30 ms make 66.67 fps, the median is the mean of
// 10 and 20, the slowest 1 % is at least one frame (1000 / 20 = 50), and a run under a second is
// rated over its own length. In "hitch" p99 stays at 10 because one slow frame in 251 is under 1
// %.
INSTANTIATE_TEST_SUITE_P(
    Runs, FrameStatsCase,
    ::testing::Values(Case{"empty", {}, 0, 0, 0, 0, 0, 0},
                      Case{"short", {10, 20}, 2, 1000.0 * 2 / 30, 15, 20, 50, 1000.0 * 2 / 30},
                      Case{"steady", Steady(300, 20), 300, 50, 20, 20, 50, 50},
                      // 251 frames in 3 s; the slowest 1 % (2 frames) are 500 and 10 ms.
                      Case{"hitch", Hitch(), 251, 251 / 3.0, 10, 10, 2000.0 / 510, 51}),
    [](const ::testing::TestParamInfo<Case>& i) { return i.param.name; });

TEST(PeakMemory, IsKnownOnLinux) { EXPECT_GT(pl::PeakMemoryMiB(), 1.0); }

}  // namespace
