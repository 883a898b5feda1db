#pragma once
// Scene-wide look: sky ambient, distance fog and the sky gradient. One set
// per runtime, written by a scene's Environment component.
#include <memory>
#include <string>

#include "platform/core/Math.h"

namespace pl {

class Texture;

enum class FogMode { Linear, Exponential, ExponentialSquared };

struct RenderSettings {
  // Light from the sky, added to every lit surface.
  Color ambientLight{0.45f, 0.5f, 0.6f, 1.0f};
  bool fog = false;
  FogMode fogMode = FogMode::Linear;
  Color fogColor{0.75f, 0.82f, 0.9f, 1.0f};
  float fogDensity = 0.01f;          // exponential modes, per world unit
  float fogStartDistance = 30.0f;    // linear mode, world units
  float fogEndDistance = 300.0f;
  // Sky gradient: zenith, horizon and below the horizon.
  Color skyTopColor{0.25f, 0.45f, 0.8f, 1.0f};
  Color skyHorizonColor{0.78f, 0.86f, 0.95f, 1.0f};
  Color skyBottomColor{0.85f, 0.88f, 0.92f, 1.0f};
  // Optional panorama band drawn around the horizon (mountains), its bottom
  // at the horizon and `skyPanoramaHeight` (fraction of the upper half) tall.
  std::shared_ptr<Texture> skyPanorama;
  float skyPanoramaHeight = 0.25f;

  // How far away a surface is wholly fog-coloured (to within one step of
  // 8-bit colour); a very large number without fog. Beyond it nothing is
  // drawn: the sky behind turns to the fog colour at the horizon.
  float FogHiddenDistance() const;

  // The running renderer's settings (a fallback set when there is none).
  static RenderSettings& Current();
};

}  // namespace pl
