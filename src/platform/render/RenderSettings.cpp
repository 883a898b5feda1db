#include "platform/render/RenderSettings.h"

#include "platform/render/RenderSystem.h"

#include <cmath>

namespace pl {

float RenderSettings::FogHiddenDistance() const {
  if (!fog) return 1e30f;
  // Below half a step of 8-bit colour (1/510) the fog factor changes no pixel.
  constexpr float kInvisible = 6.234f;  // ln 510
  switch (fogMode) {
    case FogMode::Linear:
      return fogEndDistance;
    case FogMode::Exponential:
      return fogDensity > 0 ? kInvisible / fogDensity : 1e30f;
    case FogMode::ExponentialSquared:
      return fogDensity > 0 ? std::sqrt(kInvisible) / fogDensity : 1e30f;
  }
  return 1e30f;
}

RenderSettings& RenderSettings::Current() {
  if (auto* rs = RenderSystem::Get()) return rs->settings();
  static RenderSettings fallback;
  return fallback;
}

}  // namespace pl
