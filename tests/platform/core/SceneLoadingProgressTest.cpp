// How far a scene load has got, as the window's loading bar hears it.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/SceneManager.h"
#include "support/TestRuntime.h"

namespace {

TEST(SceneLoadingProgress, StartsAtZeroAndRisesWithEachTopLevelObjectBuiltAndBroughtToLifeToOne) {
  pltest::TestRuntime rt;
  std::vector<float> heard;
  rt.runtime.scenes().SetLoadingProgress([&](float share) { heard.push_back(share); });
  ASSERT_TRUE(rt.runtime.scenes().LoadSceneFromText(
      "three", R"({"objects": [{"name": "A", "children": [{"name": "A1"}]}, {"name": "B"}, {"name": "C"}]})",
      "three.json"));
  // The start, three objects built, three brought to life (A1 with A).
  ASSERT_EQ(heard.size(), 7u);
  EXPECT_FLOAT_EQ(heard.front(), 0.0f);
  for (size_t i = 1; i < heard.size(); ++i) EXPECT_GT(heard[i], heard[i - 1]) << i;
  EXPECT_FLOAT_EQ(heard.back(), 1.0f);
}

TEST(SceneLoadingProgress, CheckingASceneWithoutLoadingItShowsNoProgress) {
  pltest::TestRuntime rt;
  int heard = 0;
  rt.runtime.scenes().SetLoadingProgress([&](float) { ++heard; });
  ASSERT_TRUE(rt.runtime.scenes().CheckScene("startup")) << rt.runtime.scenes().lastError();
  EXPECT_EQ(heard, 0);
}

}  // namespace
