/*
 * Turns the screen size into a canvas scale factor. Configure fills the public fields from scene
 * data, and ScaleFor reads them without changing anything, so it can be called again whenever the
 * screen size changes.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneData.h"

namespace pl {

float CanvasScaler::ScaleFor(float w, float h) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
  // A zero or negative reference side would break the divisions and logarithms below, so the scale
  // falls back to 1.
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
  float rw = w / referenceResolution.x, rh = h / referenceResolution.y;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
      return std::min(rw, rh);
    case ScreenMatchMode::Shrink:
      return std::max(rw, rh);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  // Blend in log space so that matching halfway between a screen twice as
  // wide and one twice as tall gives 1.
  float m = Mathf::Clamp01(matchWidthOrHeight);
  // With reference 1280x720 and screen 2560x720, rw is 2 and rh is 1: m = 0 gives 2, m = 1 gives 1
  // and m = 0.5 gives 2^0.5, about 1.41.
  return std::exp2(Mathf::LerpUnclamped(std::log2(rw), std::log2(rh), m));
}

void CanvasScaler::Configure(ComponentData& d) {
  std::string mode;
  d.Read("uiScaleMode", mode);
  // An empty name selects the default mode. An unknown one goes to Fail and assigns nothing here.
  if (mode == "constantPixelSize")
    uiScaleMode = ScaleMode::ConstantPixelSize;
  else if (mode == "scaleWithScreenSize" || mode.empty())
    uiScaleMode = ScaleMode::ScaleWithScreenSize;
  else
    d.Fail("uiScaleMode", "expected \"constantPixelSize\" or \"scaleWithScreenSize\"");
  std::string match;
  d.Read("screenMatchMode", match);
  if (match == "matchWidthOrHeight" || match.empty())
    screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  else if (match == "expand")
    screenMatchMode = ScreenMatchMode::Expand;
  else if (match == "shrink")
    screenMatchMode = ScreenMatchMode::Shrink;
  else
    d.Fail("screenMatchMode", "expected \"matchWidthOrHeight\", \"expand\" or \"shrink\"");
  d.Read("referenceResolution", referenceResolution);
  d.Read("matchWidthOrHeight", matchWidthOrHeight);
  d.Read("scaleFactor", scaleFactor);
}

}  // namespace pl
