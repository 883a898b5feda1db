/*
 * Builds the sky's triangles in two stages: first a sorted list of ring heights, then a strip of
 * quads between each pair of neighbouring rings. A height is the y of a unit view direction, from
 * -1 straight down to 1 straight up.
 */
#include "platform/render/SkyDome.h"

#include <algorithm>
#include <cmath>

namespace pl {

std::vector<SkyDomeVertex> BuildSkyDome(float panoramaHeight, float lowest, int segments) {
  std::vector<float> rings = {-1.0f, -0.5f, -0.25f, -0.12f, -0.05f, kSkyFogLine, 0.0f, 0.01f, 0.025f,
                              0.05f, 0.08f, 0.12f, 0.2f,  0.3f,   0.45f,  0.6f,  0.75f, 0.88f, 1.0f};
  const float band = std::clamp(panoramaHeight, 0.0f, 1.0f);
  constexpr int kBandRings = 16;
  if (band > 0) {
    // Inside the band the panorama's rows alone decide the rings.
    rings.erase(std::remove_if(rings.begin(), rings.end(), [&](float e) { return e > 0.12f && e < band; }),
                rings.end());
    // A band of 0.25 gets rings 0.015625 apart, the last exactly on its top edge.
    for (int i = 1; i <= kBandRings; ++i) rings.push_back(band * static_cast<float>(i) / kBandRings);
  }
  // Adding `lowest` itself makes the dome start exactly there, and guarantees at least one ring
  // for the size() - 1 below.
  rings.push_back(lowest);
  rings.erase(std::remove_if(rings.begin(), rings.end(), [&](float e) { return e < lowest; }), rings.end());
  std::sort(rings.begin(), rings.end());
  // Needs the sorted order, as only neighbours are compared; near-equal heights would give sliver
  // strips.
  rings.erase(std::unique(rings.begin(), rings.end(), [](float a, float b) { return std::abs(a - b) < 1e-4f; }),
              rings.end());

  constexpr float kTwoPi = 6.2831853f;
  auto vertex = [&](float e, int i, bool inBand) {
    const float u = static_cast<float>(i) / static_cast<float>(segments);
    const float az = (u - 0.5f) * kTwoPi;
    // Keeps the direction at unit length: a height of 0.6 gives a radius of 0.8.
    const float r = std::sqrt(std::max(0.0f, 1.0f - e * e));
    SkyDomeVertex v{{r * std::sin(az), e, r * std::cos(az)}, {u, 0.0f, inBand ? 1.0f : 0.0f}};
    // Kept off the picture's edge rows so the band does not wrap onto its top.
    if (inBand) v.panorama[1] = std::clamp(1.0f - e / band, 0.004f, 0.996f);
    return v;
  };
  std::vector<SkyDomeVertex> out;
  out.reserve((rings.size() - 1) * static_cast<size_t>(segments) * 6);
  for (size_t k = 0; k + 1 < rings.size(); ++k) {
    const float lo = rings[k], hi = rings[k + 1];
    // Each strip has its own vertices: the band starts and ends sharply.
    const bool inBand = band > 0 && lo >= 0.0f && hi <= band + 1e-4f;
    for (int i = 0; i < segments; ++i) {
      // The last step ends at u = 1 rather than returning to 0, so the picture does not run
      // backwards across the seam.
      const SkyDomeVertex a = vertex(lo, i, inBand), b = vertex(lo, i + 1, inBand);
      const SkyDomeVertex c = vertex(hi, i, inBand), d = vertex(hi, i + 1, inBand);
      out.insert(out.end(), {a, c, b, b, c, d});
    }
  }
  return out;
}

}  // namespace pl
