#pragma once
// Signed distances (pixels, negative inside) of the shapes the pictures are built from.
// Shapes combine with std::min (union), std::max (intersection) and max(a, -b) (cut).

#include <functional>
#include <vector>

#include "Geometry.h"

using Sdf = std::function<float(Vec2)>;

namespace shape {

inline float Circle(Vec2 p, Vec2 centre, float radius) { return Length(p - centre) - radius; }

// A ring of the given mid radius and half thickness.
inline float Ring(Vec2 p, Vec2 centre, float radius, float halfWidth) {
  return std::fabs(Length(p - centre) - radius) - halfWidth;
}

// Box of half extents `half`, corners rounded by `radius`.
inline float RoundBox(Vec2 p, Vec2 centre, Vec2 half, float radius) {
  const Vec2 q{std::fabs(p.x - centre.x) - half.x + radius, std::fabs(p.y - centre.y) - half.y + radius};
  const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
  return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// Unsigned distance to the segment a-b.
inline float Segment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 pa = p - a;
  const Vec2 ba = b - a;
  const float len2 = Dot(ba, ba);
  const float h = len2 > 0.0f ? Clamp01(Dot(pa, ba) / len2) : 0.0f;
  return Length(pa - ba * h);
}

// A stroke from a to b with round ends.
inline float Capsule(Vec2 p, Vec2 a, Vec2 b, float halfWidth) { return Segment(p, a, b) - halfWidth; }

// Ellipse; the distance is approximate away from the outline, exact enough for edges.
inline float Ellipse(Vec2 p, Vec2 centre, Vec2 radii) {
  const Vec2 q{(p.x - centre.x) / radii.x, (p.y - centre.y) / radii.y};
  const float k = Length(q);
  if (k <= 0.0f) return -std::min(radii.x, radii.y);
  const Vec2 grad{q.x / radii.x, q.y / radii.y};
  return (k - 1.0f) * k / std::max(Length(grad), 1e-6f);
}

// Exact distance to a closed polygon (any winding).
float Polygon(Vec2 p, const std::vector<Vec2>& points);

// Points of an n-pointed star, the first tip straight up.
std::vector<Vec2> StarPoints(Vec2 centre, float outer, float inner, int tips, float rotation = 0.0f);

// Star with n tips, the first straight up; `outer` is the tip radius and sharpness 2..n
// bends the edges (2 = flat-sided polygon, larger = thinner arms).
float Star(Vec2 p, Vec2 centre, float outer, int tips, float sharpness, float rotation = 0.0f);

// Heart of about the given height, its point downwards.
float Heart(Vec2 p, Vec2 centre, float size);

}  // namespace shape

// Shading of a raised shape: positive where the rim faces the light, negative on the far
// side, fading to 0 once `width` pixels inside. light points from the surface to the light.
float Bevel(const Sdf& shape, Vec2 p, float width, Vec2 light);
