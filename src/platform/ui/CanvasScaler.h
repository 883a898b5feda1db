#pragma once
// Decides the canvas scale factor from the screen size. Constant pixel size:
// `scaleFactor` as set. Scale with screen size: the reference resolution is
// the design size; MatchWidthOrHeight blends the width and height ratios
// logarithmically by `matchWidthOrHeight` (0 = width, 1 = height); Expand
// takes the smaller ratio (the whole design stays visible), Shrink the larger.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace pl {

class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution{1280, 720};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0.0f;
  float scaleFactor = 1.0f;  // ConstantPixelSize

  float ScaleFor(float screenWidth, float screenHeight) const;
  void Configure(ComponentData& d) override;
};

}  // namespace pl
