// Anchored rectangles under the canvas scaler, for two screen sizes and each
// scale mode; layout groups.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/TestRuntime.h"

namespace {

using pltest::TestRuntime;

// Loads small JSON scenes into a test runtime, runs frames so that layout takes place, then
// compares world corners with positions worked out by hand. The parameterized test pastes a case's
// scaler settings into one scene and derives its expected corners from the case's screen size and
// scale. The other tests have no scaler, so one canvas unit is one pixel. Corners are indexed 0
// lower left, 1 upper left, 2 upper right, 3 lower right.
struct ScalerCase {
  // Bare JSON members without braces, pasted after the comma that follows the component's type; an
  // empty string or a trailing comma would spoil the scene.
  const char* scaler;  // CanvasScaler fields
  int width, height;   // screen
  float scale;         // expected pixels per canvas unit
};

class CanvasScalerTest : public ::testing::TestWithParam<ScalerCase> {};

// A 200x100 panel anchored to the top-right corner, 10 units in from both
// edges, and a bar stretched along the bottom with 20-unit margins.
TEST_P(CanvasScalerTest, AnchoredRectsFollowTheScreenAndTheScale) {
  const ScalerCase& c = GetParam();
  TestRuntime rt;
  // Set before the scene loads, so that the first layout already uses this screen.
  rt.runtime.SetScreenSize(c.width, c.height);
  rt.Scene(std::string(R"({"objects": [{"name": "UI", "components": [{"type": "Canvas"},
      {"type": "CanvasScaler", )") + c.scaler + R"(}],
    "children": [
      {"name": "Panel", "components": [{"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1],
        "pivot": [1, 1], "sizeDelta": [200, 100], "anchoredPosition": [-10, -10]}]},
      {"name": "Bar", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0],
        "pivot": [0.5, 0], "offsetMin": [20, 0], "offsetMax": [-20, 40]}]}]}]})");
  rt.Frames(1);
  EXPECT_NEAR(rt.Find("UI")->GetComponent<pl::Canvas>()->scaleFactor(), c.scale, 1e-3f);

  pl::Vector3 k[4];
  rt.Find("Panel")->GetComponent<pl::RectTransform>()->GetWorldCorners(k);
  const float s = c.scale, w = static_cast<float>(c.width), h = static_cast<float>(c.height);
  // Anchor and pivot are both the top-right corner, so the margin alone places this corner and the
  // size adds to it for the opposite one. At 1280x720 and scale 1.5 the panel spans x 965 to 1265
  // and y 555 to 705.
  EXPECT_NEAR(k[2].x, w - 10 * s, 0.01f);  // upper-right corner
  EXPECT_NEAR(k[2].y, h - 10 * s, 0.01f);
  EXPECT_NEAR(k[0].x, w - 210 * s, 0.01f);  // lower-left corner
  EXPECT_NEAR(k[0].y, h - 110 * s, 0.01f);

  rt.Find("Bar")->GetComponent<pl::RectTransform>()->GetWorldCorners(k);
  // The bar's anchors span the screen, so its width follows the screen while its margins and
  // height follow the scale: at 1920 wide and scale 1.5 it runs from 30 to 1890 and is 60 high.
  EXPECT_NEAR(k[0].x, 20 * s, 0.01f);
  EXPECT_NEAR(k[0].y, 0, 0.01f);
  EXPECT_NEAR(k[2].x, w - 20 * s, 0.01f);
  EXPECT_NEAR(k[2].y, 40 * s, 0.01f);
}

// At 1920x1080 both ratios to the reference are 1.5, so the match settings cannot be told apart
// there. At 640x960 they are 0.5 and 1.3333, which separates width, height, blend, expand and
// shrink.
INSTANTIATE_TEST_SUITE_P(
    ScreensAndModes, CanvasScalerTest,
    ::testing::Values(
        ScalerCase{R"("uiScaleMode": "constantPixelSize", "scaleFactor": 1.5)", 1280, 720, 1.5f},
        ScalerCase{R"("uiScaleMode": "constantPixelSize", "scaleFactor": 1.5)", 800, 1200, 1.5f},
        // Match width (0): the width ratio.
        ScalerCase{R"("referenceResolution": [1280, 720], "matchWidthOrHeight": 0)", 1920, 1080, 1.5f},
        ScalerCase{R"("referenceResolution": [1280, 720], "matchWidthOrHeight": 0)", 640, 960, 0.5f},
        // Halfway, blended in log space: sqrt(0.5 * (960 / 720)).
        ScalerCase{R"("referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5)", 640, 960, 0.8165f},
        ScalerCase{R"("referenceResolution": [1280, 720], "matchWidthOrHeight": 1)", 640, 960, 1.3333f},
        // Expand: the smaller ratio keeps the whole design on screen.
        ScalerCase{R"("referenceResolution": [1280, 720], "screenMatchMode": "expand")", 1920, 1080, 1.5f},
        ScalerCase{R"("referenceResolution": [1280, 720], "screenMatchMode": "expand")", 640, 960, 0.5f},
        ScalerCase{R"("referenceResolution": [1280, 720], "screenMatchMode": "shrink")", 640, 960, 1.3333f}));

TEST(CanvasLayoutTest, MovingTheTransformMovesTheAnchoredPosition) {
  TestRuntime rt;
  rt.Scene(R"({"objects": [{"name": "UI", "components": [{"type": "Canvas"}],
    "children": [{"name": "Grid", "components": [{"type": "RectTransform", "anchoredPosition": [5, 0]}]}]}]})");
  rt.Frames(1);
  auto* rect = rt.Find("Grid")->GetComponent<pl::RectTransform>();
  rect->transform().Translate({-20, 0, 0});
  // Layout runs again after the move; if it put back the stored 5, the checks below would fail.
  rt.Frames(2);
  EXPECT_FLOAT_EQ(rect->anchoredPosition().x, -15);
  // The default anchor is the parent's centre, x 640 on a 1280-wide screen, and 5 - 20 leaves the
  // offset at -15.
  EXPECT_FLOAT_EQ(rect->transform().position().x, 640 - 15);
}

TEST(CanvasLayoutTest, GridPlacesCopiesRowByRowAndVerticalStacksDown) {
  TestRuntime rt;
  std::string cells;
  // The comma goes before each cell but the first, which keeps the joined list valid JSON.
  for (int i = 0; i < 5; ++i)
    cells += std::string(i ? "," : "") + R"({"name": "Cell)" + std::to_string(i) + R"(", "components": [{"type": "RectTransform"}]})";
  rt.Scene(R"({"objects": [{"name": "UI", "components": [{"type": "Canvas"}], "children": [
    {"name": "Grid", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
       "sizeDelta": [400, 300]},
      {"type": "GridLayoutGroup", "cellSize": [100, 50], "spacing": [10, 5], "constraintCount": 3, "padding": [4, 0, 6, 0]}],
     "children": [)" + cells + R"(]},
    {"name": "List", "components": [{"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
       "sizeDelta": [200, 300]}, {"type": "VerticalLayoutGroup", "spacing": 8}],
     "children": [{"name": "Row0", "components": [{"type": "RectTransform", "sizeDelta": [10, 30]}]},
                  {"name": "Row1", "components": [{"type": "RectTransform", "sizeDelta": [10, 40]}]}]}]}]})");
  rt.Frames(1);
  auto corner = [&](const char* name, int i) {
    pl::Vector3 k[4];
    rt.Find(name)->GetComponent<pl::RectTransform>()->GetWorldCorners(k);
    return k[i];
  };
  // Screen 1280x720, the grid's upper-left corner at (0, 720).
  EXPECT_EQ(corner("Cell0", 1), (pl::Vector3{4, 714, 0}));
  // Columns step by cell width plus spacing, 110, from the left padding of 4: 4 + 2 * 110 = 224.
  EXPECT_EQ(corner("Cell2", 1), (pl::Vector3{224, 714, 0}));
  // Three cells fill a row, so the fourth wraps to the left edge, one step of 50 + 5 down: 714 -
  // 55 = 659.
  EXPECT_EQ(corner("Cell3", 1), (pl::Vector3{4, 659, 0}));
  // Lower-right corner in the second column: 4 + 110 + 100 = 214 across, 659 - 50 = 609 up.
  EXPECT_EQ(corner("Cell4", 3), (pl::Vector3{214, 609, 0}));
  // The list takes the rows' own heights and its full width.
  EXPECT_EQ(corner("Row0", 1), (pl::Vector3{1080, 720, 0}));
  // Row0's height of 30 and the spacing of 8 come off the top: 720 - 38 = 682.
  EXPECT_EQ(corner("Row1", 1), (pl::Vector3{1080, 682, 0}));
  // The right edge at 1280 shows the row widened from its own 10 units to the list's 200, while
  // its height stays 40: 682 - 40 = 642.
  EXPECT_EQ(corner("Row1", 3), (pl::Vector3{1280, 642, 0}));
}

}  // namespace
