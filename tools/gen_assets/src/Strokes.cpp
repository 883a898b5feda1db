/*
 * Collects line pieces and measures the distance to the nearest one. Points pass through the
 * current transform as they are added and are stored in pixels, so SetTransform affects later
 * pieces only. Curves and dots are reduced to Line calls.
 */
#include "Strokes.h"

#include "Shapes.h"

void Strokes::SetTransform(Vec2 o, float s, float k) {
  origin = o;
  scale = s;
  skew = k;
}

Vec2 Strokes::Map(Vec2 p) const { return origin + Vec2{p.x + skew * (1.0f - p.y), p.y} * scale; }

void Strokes::Line(Vec2 a, Vec2 b) { pieces.push_back({Map(a), Map(b)}); }

void Strokes::Polyline(std::initializer_list<Vec2> points) {
  const Vec2* previous = nullptr;
  for (const Vec2& p : points) {
    if (previous) Line(*previous, p);
    previous = &p;
  }
}

void Strokes::Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees) {
  EllipseArc(centre, {radius, radius}, fromDegrees, toDegrees);
}

void Strokes::EllipseArc(Vec2 centre, Vec2 radii, float fromDegrees, float toDegrees) {
  // About one piece per 6 degrees, at least 4: a half circle becomes 30. The sweep keeps its sign,
  // so arcs can run either way.
  const int steps = std::max(4, static_cast<int>(std::fabs(toDegrees - fromDegrees) / 6.0f));
  Vec2 previous{};
  for (int i = 0; i <= steps; ++i) {
    const float t = (fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / static_cast<float>(steps)) *
                    (kPi / 180.0f);
    const Vec2 p{centre.x + radii.x * std::cos(t), centre.y + radii.y * std::sin(t)};
    if (i > 0) Line(previous, p);
    previous = p;
  }
}

void Strokes::Dot(Vec2 p) { Line(p, p); }

float Strokes::Distance(Vec2 p) const {
  // Also the result when there are no pieces.
  float best = 1e9f;
  for (const Piece& piece : pieces) {
    // Cheap reject by bounding box before the exact distance.
    const float dx = std::max({std::min(piece.a.x, piece.b.x) - p.x, 0.0f, p.x - std::max(piece.a.x, piece.b.x)});
    const float dy = std::max({std::min(piece.a.y, piece.b.y) - p.y, 0.0f, p.y - std::max(piece.a.y, piece.b.y)});
    // Neither gap can exceed the true distance, so a skipped piece could not have been nearer.
    if (dx >= best || dy >= best) continue;
    best = std::min(best, shape::Segment(p, piece.a, piece.b));
  }
  return best;
}
