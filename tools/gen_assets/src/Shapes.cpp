/*
 * Measures points against polygon, star and heart outlines and shades the rim of a raised shape.
 * The functions hold no state, so each call stands alone and can be made for any pixel in any
 * order. Heart builds a triangle and passes it to Polygon, while Bevel takes any distance function
 * and samples it around the point.
 */
#include "Shapes.h"

namespace shape {

// Needs at least one vertex, since v[0] is read at once. Squared distances are compared so that
// one square root at the end is enough.
float Polygon(Vec2 p, const std::vector<Vec2>& v) {
  const size_t n = v.size();
  float d = Dot(p - v[0], p - v[0]);
  float s = 1.0f;
  for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
    const Vec2 e = v[j] - v[i];
    const Vec2 w = p - v[i];
    const float len2 = Dot(e, e);
    const float h = len2 > 0.0f ? Clamp01(Dot(w, e) / len2) : 0.0f;
    const Vec2 b = w - e * h;
    d = std::min(d, Dot(b, b));
    // The half-open test (>= at one end, < at the other) counts a vertex level with p once, not
    // twice. Each edge crossed on the tested side flips the sign, so an odd number means inside.
    const bool c1 = p.y >= v[i].y;
    const bool c2 = p.y < v[j].y;
    const bool c3 = e.x * w.y > e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}

std::vector<Vec2> StarPoints(Vec2 centre, float outer, float inner, int tips, float rotation) {
  std::vector<Vec2> points;
  for (int i = 0; i < tips * 2; ++i) {
    const float angle = -kPi / 2.0f + rotation + static_cast<float>(i) * kPi / static_cast<float>(tips);
    points.push_back(Polar(centre, (i % 2 == 0) ? outer : inner, angle));
  }
  return points;
}

float Star(Vec2 p, Vec2 centre, float outer, int tips, float sharpness, float rotation) {
  // Fold the point into one half-sector, then measure to the straight edge of that arm.
  Vec2 q = Rotate(p - centre, -rotation);
  q = {std::fabs(q.x), -q.y};
  const float an = kPi / static_cast<float>(tips);
  const float en = kPi / sharpness;
  const Vec2 acs{std::cos(an), std::sin(an)};
  const Vec2 ecs{std::cos(en), std::sin(en)};
  const float bn = WrapFloat(std::atan2(q.x, q.y), 2.0f * an) - an;
  q = Vec2{std::cos(bn), std::fabs(std::sin(bn))} * Length(q);
  q = q - acs * outer;
  q = q + ecs * Clamp(-Dot(q, ecs), 0.0f, outer * acs.y / ecs.y);
  return Length(q) * (q.x < 0.0f ? -1.0f : 1.0f);
}

float Heart(Vec2 p, Vec2 centre, float size) {
  // Two round lobes over a rotated square.
  const float r = size * 0.3f;
  const float lobes = std::min(Circle(p, centre + Vec2{-r * 0.95f, -size * 0.12f}, r),
                               Circle(p, centre + Vec2{r * 0.95f, -size * 0.12f}, r));
  // With size 100, r is 30: the triangle reaches 57 pixels to each side and ends 55 below the
  // centre.
  const std::vector<Vec2> tip{centre + Vec2{-r * 1.9f, -size * 0.02f}, centre + Vec2{r * 1.9f, -size * 0.02f},
                              centre + Vec2{0.0f, size * 0.55f}};
  return std::min(lobes, Polygon(p, tip));
}

}  // namespace shape

float Bevel(const Sdf& shape, Vec2 p, float width, Vec2 light) {
  const float d = shape(p);
  if (d > 1.0f || -d > width) return 0.0f;
  const float e = 0.75f;
  const Vec2 g = Normalize({shape(p + Vec2{e, 0.0f}) - shape(p - Vec2{e, 0.0f}),
                            shape(p + Vec2{0.0f, e}) - shape(p - Vec2{0.0f, e})});
  // The slope is 1 at the edge and 0 at full width; 4 pixels inside a width of 8 gives 0.5.
  const float slope = 1.0f - Clamp01(-d / width);
  return Dot(g, Normalize(light)) * std::sqrt(slope);
}
