/*
 * Builds brushes that compute a fabric colour for a pixel from its position alone. Make picks a
 * lambda by kind; the lambda moves the pixel into the rectangle's coordinates, then layers colours
 * with Mix, using Band, shape distances, noise or cell hashes as weights. Later layers cover
 * earlier ones, so their order is part of each design. Randomness comes from the style's seed,
 * which makes a pattern repeatable. Lightning is the one kind that prepares geometry before
 * returning its brush.
 */
#include "Patterns.h"

#include <memory>

#include "Noise.h"
#include "Rng.h"
#include "Strokes.h"

namespace {

// Soft threshold: 0.5 where n equals threshold, clamped to 0 and 1 either side. The slope grows
// with scale because the camouflage noise is sampled at position / scale, which keeps the edges
// about equally sharp in pixels. At scale 24 the ramp spans 1 / 14.4, about 0.07 of noise.
float CamoLayer(float n, float threshold, float scale) { return Clamp01((n - threshold) * scale * 0.6f + 0.5f); }

// Lightning bolts spread across the rectangle (one per column, jittered), each a zigzag
// with a short fork, as stroke centre lines.
std::shared_ptr<Strokes> Bolts(Vec2 size, float scale, std::uint32_t seed) {
  // Shared ownership lets copies of the finished Brush use one set of strokes and keeps it alive
  // as long as any of them.
  auto strokes = std::make_shared<Strokes>();
  Rng rng(seed);
  // At least two columns, however narrow the rectangle. With size 128 x 128 and scale 24, 128 /
  // 40.8 gives 3 columns and ceil(128 / 60) gives 3 rows, the last running past the bottom edge.
  const int columns = std::max(2, static_cast<int>(size.x / (scale * 1.7f)));
  const float height = scale * 2.5f;  // a bolt is five steps of half a scale
  const int rows = std::max(1, static_cast<int>(std::ceil(size.y / height)));
  for (int row = 0; row < rows; ++row) {
    for (int i = 0; i < columns; ++i) {
      // Odd rows sit half a column further right, so bolts do not line up vertically.
      const float shift = (row % 2 == 0) ? 0.25f : 0.75f;
      // Braces evaluate their parts left to right, which fixes the order of the random draws.
      // Adding or moving a draw changes the later bolts for the same seed.
      Vec2 p{(static_cast<float>(i) + shift + 0.2f * rng.Signed()) * size.x / static_cast<float>(columns),
             static_cast<float>(row) * height + rng.Range(-0.3f, 0.1f) * scale};
      // One lean per bolt. The five steps alone drift 3 * 0.4 - 2 * 0.35 = 0.5 scales to the
      // right; the lean adds between -1 and 0.5 scales to that.
      const float lean = rng.Range(-0.2f, 0.1f);
      for (int k = 0; k < 5; ++k) {
        const Vec2 q = p + Vec2{((k % 2 == 0) ? 0.4f : -0.35f) * scale + lean * scale, scale * 0.5f};
        strokes->Line(p, q);
        p = q;
      }
    }
  }
  return strokes;
}

}  // namespace

// Finds the distance from coord to the nearest band edge, negative inside, and lets Coverage
// soften it. With period 24 and duty 0.5 the band is 12 wide: u = 3 gives -3 (inside), u = 20
// gives min(8, 4) = 4 (outside). The distance is in units of coord, so callers pass pixels to get
// pixel-sharp edges.
float Patterns::Band(float coord, float period, float duty) {
  const float u = WrapFloat(coord, period);
  const float w = duty * period;
  const float d = u < w ? -std::min(u, w - u) : std::min(u - w, period - u);
  return Coverage(d);
}

// The lambdas capture by value, so the brush does not depend on the style or on these locals after
// Make returns. Many kinds divide by scale or by size, so both must be above zero.
Brush Patterns::Make(const PatternStyle& s, Vec2 origin, Vec2 size) {
  const Noise noise(s.seed);
  const float k = s.scale;
  auto local = [origin](Vec2 p) { return p - origin; };
  switch (s.kind) {
    case PatternKind::Solid:
      return [=](Vec2) { return s.base; };
    case PatternKind::Stripes:
      return [=](Vec2 p) {
        // Turning the point back by the angle leaves a plain one-dimensional band along q.y.
        const Vec2 q = Rotate(local(p), -s.angle);
        const Color c = Mix(s.base, s.alt, Band(q.y, k, 0.5f));
        // The accent runs from -0.06 to 0.02 periods, straddling the edge where base turns into
        // alt.
        return Mix(c, s.accent, Band(q.y + k * 0.06f, k, 0.08f));
      };
    case PatternKind::Pinstripes:
      return [=](Vec2 p) { return Mix(s.base, s.alt, 0.85f * Band(local(p).x, k, 0.1f)); };
    case PatternKind::Checks:
      return [=](Vec2 p) {
        const Vec2 q = Rotate(local(p), -s.angle);
        const float a = Band(q.x, 2.0f * k, 0.5f);
        const float b = Band(q.y, 2.0f * k, 0.5f);
        // A soft exclusive-or: alt shows where exactly one of the two bands is on. Half of a 2k
        // period makes each square k wide.
        return Mix(s.base, s.alt, a * (1.0f - b) + (1.0f - a) * b);
      };
    case PatternKind::Plaid:
      return [=](Vec2 p) {
        const Vec2 q = local(p);
        Color c = s.base;
        // The vertical bands are slightly darker than the horizontal ones. Both are partly
        // transparent, so the base shows through and crossings come out stronger than either band
        // alone.
        c = Mix(c, Shade(s.alt, 0.9f), 0.55f * Band(q.x, k, 0.34f));
        c = Mix(c, s.alt, 0.55f * Band(q.y, k, 0.34f));
        c = Mix(c, s.accent, 0.8f * Band(q.x + k * 0.62f, k, 0.05f));
        c = Mix(c, s.accent, 0.8f * Band(q.y + k * 0.62f, k, 0.05f));
        // Woven look: fine diagonal twill.
        return Shade(c, 0.94f + 0.06f * Band(q.x + q.y, 4.0f, 0.5f));
      };
    case PatternKind::Gradient:
      return [=](Vec2 p) {
        const Vec2 q = local(p);
        // Runs from 0 at the top to 1 at the bottom, tilted by 0.075 up or down at the side edges
        // and made uneven by the noise.
        const float t = Clamp01(q.y / size.y + 0.15f * (q.x / size.x - 0.5f) + 0.04f * noise.Perlin(q.x / 50.0f, q.y / 50.0f));
        return Ramp(s.base, s.alt, s.accent, t);
      };
    case PatternKind::Stars:
      return [=](Vec2 p) {
        const Vec2 q = local(p);
        Color c = Mix(s.base, Shade(s.base, 0.8f), Clamp01(q.y / size.y));
        float d = 1e9f;
        const int cx = static_cast<int>(std::floor(q.x / k));
        const int cy = static_cast<int>(std::floor(q.y / k));
        // A star can reach out of its cell, so the neighbours are tested too. Its centre lies at
        // 0.2 to 0.8 of the cell and its radius is below 0.42k, so it never extends beyond the
        // adjacent cell and 3 x 3 is enough. The hash gives the same star whichever pixel asks.
        for (int j = -1; j <= 1; ++j) {
          for (int i = -1; i <= 1; ++i) {
            const int x = cx + i;
            const int y = cy + j;
            const float h = HashUnit(x, y, s.seed);
            // Leaves about a quarter of the cells empty. The seed offsets below give position,
            // size and rotation their own values.
            if (h > 0.75f) continue;
            const Vec2 centre{(static_cast<float>(x) + 0.2f + 0.6f * HashUnit(x, y, s.seed + 7)) * k,
                              (static_cast<float>(y) + 0.2f + 0.6f * HashUnit(x, y, s.seed + 9)) * k};
            const float r = k * (0.2f + 0.22f * HashUnit(x, y, s.seed + 3));
            d = std::min(d, shape::Star(q, centre, r, 5, 2.6f, HashUnit(x, y, s.seed + 5) * 1.2f));
          }
        }
        c = Mix(c, s.alt, Coverage(d));
        return c;
      };
    case PatternKind::Flames:
      return [=](Vec2 p) {
        const Vec2 q = local(p);
        const float rise = size.y - q.y;
        // Bending x before it is split into tongues makes their sides sway with height.
        const float wx = q.x + 10.0f * noise.Fbm(q.x / 30.0f, q.y / 24.0f, 0, 0, 3);
        const int tongue = static_cast<int>(std::floor(wx / k));
        const float t = WrapFloat(wx, k) / k;
        // 0 at both borders of a tongue and 1 in its middle. Neighbours with different random
        // heights therefore meet at the same 0.18 of the rectangle, without a step; the tallest
        // tip stays below 0.88.
        const float shapeT = std::pow(1.0f - std::fabs(2.0f * t - 1.0f), 1.6f);
        const float height = size.y * (0.18f + (0.35f + 0.35f * HashUnit(tongue, 0, s.seed)) * shapeT);
        Color c = s.base;
        const float outer = rise - height;
        const float inner = rise - height * 0.55f;
        const Color flame = Mix(s.alt, s.accent, Clamp01(rise / std::max(height, 1.0f)));
        c = Mix(c, flame, Coverage(outer * 0.7f));
        c = Mix(c, Hex(0xFFE45C), Coverage(inner * 0.7f));
        return c;
      };
    case PatternKind::Dots:
      return [=](Vec2 p) {
        const Vec2 q = local(p);
        const float row = std::floor(q.y / k);
        // An odd negative row gives -1 here, which still counts as odd, so the stagger continues
        // above the origin.
        const float shift = (static_cast<int>(row) % 2 == 0) ? 0.0f : 0.5f * k;
        const Vec2 centre{(std::floor((q.x - shift) / k) + 0.5f) * k + shift, (row + 0.5f) * k};
        // A radius of 0.28k keeps each dot within its own cell, so no neighbours need testing.
        return Mix(s.base, s.alt, Coverage(shape::Circle(q, centre, k * 0.28f)));
      };
    case PatternKind::Chevrons:
      return [=](Vec2 p) {
        const Vec2 q = local(p);
        // Folds x into a triangle wave 2k long and adds it to y, which bends straight bands into
        // zigzags 0.9k high.
        const float coord = q.y + std::fabs(WrapFloat(q.x, 2.0f * k) - k) * 0.9f;
        Color c = Mix(s.base, s.alt, Band(coord, k, 0.45f));
        return Mix(c, s.accent, Band(coord + k * 0.6f, k, 0.1f));
      };
    case PatternKind::Argyle:
      return [=](Vec2 p) {
        const Vec2 q = local(p);
        // u and v run along two slanted axes, so bands in both cross as diamonds. Half a period in
        // each gives a diamond 0.45k wide and 0.7k tall, 10.8 by 16.8 pixels for k = 24.
        const float u = q.x / (k * 0.9f) + q.y / (k * 1.4f);
        const float v = q.x / (k * 0.9f) - q.y / (k * 1.4f);
        const float a = Band(u * k, k, 0.5f);
        const float b = Band(v * k, k, 0.5f);
        Color c = Mix(s.base, s.alt, a * b + (1.0f - a) * (1.0f - b));
        // One thin line per period of u and of v, starting at 0.75, the middle of the half where
        // the band is off. Taking the maximum keeps crossings from being blended twice.
        const float line = std::max(Band(u * k * 2.0f + k * 0.5f, k * 2.0f, 0.04f), Band(v * k * 2.0f + k * 0.5f, k * 2.0f, 0.04f));
        return Mix(c, s.accent, 0.9f * line);
      };
    case PatternKind::ColorBlock:
      return [=](Vec2 p) {
        const Vec2 q = local(p);
        const float t = q.y / size.y + 0.25f * (q.x / size.x - 0.5f);
        Color c = t < 0.36f ? s.base : (t < 0.64f ? s.alt : s.accent);
        // Converts the gap in t back to pixels. The pale seam reaches 2 pixels either side and
        // hides the hard colour switch above.
        const float edge = std::min(std::fabs(t - 0.36f), std::fabs(t - 0.64f)) * size.y;
        return Mix(c, Grey(0.97f), Coverage(edge - 2.0f));
      };
    case PatternKind::Leopard:
      return [=](Vec2 p) {
        const Vec2 q = local(p) / k;
        const Vec2 w{q.x + 0.25f * noise.Perlin(q.x * 2.0f, q.y * 2.0f), q.y + 0.25f * noise.Perlin(q.x * 2.0f + 7.0f, q.y * 2.0f)};
        const float f = noise.Cells(w.x, w.y);
        Color c = s.base;
        // Accent goes down first and alt then covers the lower values, leaving accent as a ring
        // between 0.22 and 0.36. The factor k turns cell units into pixels for the edge.
        c = Mix(c, s.accent, Clamp01((0.36f - f) * k * 0.8f));
        c = Mix(c, s.alt, Clamp01((0.22f - f) * k * 0.8f));
        return c;
      };
    case PatternKind::Lightning: {
      // Built once here, so a pixel pays only for the distance query.
      auto bolts = Bolts(size, k, s.seed);
      return [=](Vec2 p) {
        const Vec2 q = local(p);
        const float d = bolts->Distance(q);
        Color c = Mix(s.base, Shade(s.base, 0.75f), Clamp01(q.y / size.y));
        // The glow is strongest up to the core's half width of 3 and is gone at distance 10.
        c = Mix(c, s.alt, 0.6f * Clamp01(1.0f - (d - 3.0f) / 7.0f));
        return Mix(c, s.accent, Coverage(d - 3.0f));
      };
    }
    case PatternKind::Hexagons:
      return [=](Vec2 p) {
        const Vec2 q = local(p) / k;
        // Hexagons one unit wide have centres on two rectangular grids, 1 by the square root of 3,
        // offset by half a cell. The pixel belongs to whichever grid has the nearer centre, and g
        // is its offset from that centre.
        const Vec2 r{1.0f, 1.7320508f};
        const Vec2 h = r * 0.5f;
        const Vec2 a{WrapFloat(q.x, r.x) - h.x, WrapFloat(q.y, r.y) - h.y};
        const Vec2 b{WrapFloat(q.x - h.x, r.x) - h.x, WrapFloat(q.y - h.y, r.y) - h.y};
        const Vec2 g = Dot(a, a) < Dot(b, b) ? a : b;
        const Vec2 id = q - g;
        const Vec2 ag{std::fabs(g.x), std::fabs(g.y)};
        // Folding into one quadrant leaves two sides to test, the slanted and the upright one. The
        // result is 0.5 on the border, so edge is the distance inward in pixels; each cell draws
        // 1.6 of the shared line.
        const float hexDist = std::max(Dot(ag, Normalize({1.0f, 1.7320508f})), ag.x);
        const float edge = (0.5f - hexDist) * k;
        const float shade = HashUnit(static_cast<int>(std::floor(id.x * 2.0f)), static_cast<int>(std::floor(id.y)), s.seed);
        Color c = Mix(s.base, s.alt, shade < 0.3f ? 1.0f : 0.0f);
        return Mix(c, s.accent, Coverage(edge - 1.6f));
      };
    case PatternKind::Waves:
      return [=](Vec2 p) {
        const Vec2 q = local(p);
        const float coord = q.y + std::sin(q.x * kTau / (k * 3.0f)) * k * 0.3f;
        Color c = Mix(s.base, s.alt, Band(coord, k, 0.5f));
        // Moves the accent just inside the alt band, from 0.05 to 0.13 periods.
        return Mix(c, s.accent, Band(coord - k * 0.05f, k, 0.08f));
      };
    case PatternKind::Pixels:
      return [=](Vec2 p) {
        const Vec2 q = local(p);
        // Squares are whole pixels and at least 4 wide: k = 24 gives 6, k = 10 gives 4. Noise is
        // read at the square's centre, so the whole square takes one colour with no softened
        // edges.
        const float cell = std::max(4.0f, std::floor(k / 4.0f));
        const float x = (std::floor(q.x / cell) + 0.5f) * cell / k;
        const float y = (std::floor(q.y / cell) + 0.5f) * cell / k;
        Color c = s.base;
        if (noise.Fbm(x, y, 0, 0, 2) > 0.05f) c = s.alt;
        if (Noise(s.seed + 17).Fbm(x, y, 0, 0, 2) > 0.2f) c = s.accent;
        if (Noise(s.seed + 29).Fbm(x * 1.3f, y * 1.3f, 0, 0, 2) > 0.35f) c = Shade(s.alt, 0.6f);
        return c;
      };
    case PatternKind::Camo:
      return [=](Vec2 p) {
        const Vec2 q = local(p) / k;
        Color c = s.base;
        c = Mix(c, s.alt, CamoLayer(noise.Fbm(q.x, q.y, 0, 0, 3), 0.0f, k));
        // Different seeds make the blotches of each layer independent, and the rising thresholds
        // make the later ones sparser.
        c = Mix(c, s.accent, CamoLayer(Noise(s.seed + 17).Fbm(q.x, q.y, 0, 0, 3), 0.18f, k));
        c = Mix(c, Shade(s.alt, 0.55f), CamoLayer(Noise(s.seed + 29).Fbm(q.x * 1.2f, q.y * 1.2f, 0, 0, 3), 0.3f, k));
        return c;
      };
    case PatternKind::Galaxy:
      return [=](Vec2 p) {
        const Vec2 q = local(p);
        const float n1 = noise.Fbm(q.x / k, q.y / k, 0, 0, 5);
        const float n2 = Noise(s.seed + 3).Fbm(q.x / k + 4.0f, q.y / k, 0, 0, 5);
        Color c = s.base;
        c = Mix(c, s.alt, Smoothstep(-0.1f, 0.6f, n1));
        c = Mix(c, s.accent, 0.7f * Smoothstep(0.1f, 0.7f, n2));
        const int cx = static_cast<int>(std::floor(q.x / 3.0f));
        const int cy = static_cast<int>(std::floor(q.y / 3.0f));
        const float h = HashUnit(cx, cy, s.seed);
        // About one 3-pixel cell in forty becomes a star. The excess over 0.975 is stretched to
        // 0..1 as brightness, so h = 0.9875 gives a half-strength star.
        if (h > 0.975f) c = Mix(c, Grey(1.0f), (h - 0.975f) * 40.0f);
        return c;
      };
    case PatternKind::Hearts:
      return [=](Vec2 p) {
        const Vec2 q = local(p);
        const float row = std::floor(q.y / k);
        const float shift = (static_cast<int>(row) % 2 == 0) ? 0.0f : 0.5f * k;
        // Same staggered grid as Dots, with odd rows moved by half a cell.
        const Vec2 centre{(std::floor((q.x - shift) / k) + 0.5f) * k + shift, (row + 0.5f) * k};
        return Mix(s.base, s.alt, Coverage(shape::Heart(q, centre, k * 0.62f)));
      };
    case PatternKind::Circuit:
      return [=](Vec2 p) {
        const Vec2 q = local(p);
        const int cx = static_cast<int>(std::floor(q.x / k));
        const int cy = static_cast<int>(std::floor(q.y / k));
        float d = 1e9f;
        float pads = 1e9f;
        // Traces start at a cell's centre and run into the next cell, so those of the neighbours
        // must be tested as well. If none is present d stays huge and nothing is drawn.
        for (int j = -1; j <= 1; ++j) {
          for (int i = -1; i <= 1; ++i) {
            const int x = cx + i;
            const int y = cy + j;
            const std::uint32_t h = HashCell(x, y, s.seed);
            const Vec2 a{(static_cast<float>(x) + 0.5f) * k, (static_cast<float>(y) + 0.5f) * k};
            // The trace is one cell long, to the right or down, and ends on the neighbour's
            // centre, where it can join that cell's own trace.
            const Vec2 b = a + ((h & 1u) ? Vec2{k, 0.0f} : Vec2{0.0f, k});
            const Vec2 m = (h & 2u) ? Vec2{b.x, a.y} : Vec2{a.x, b.y};
            if (h & 4u) {
              d = std::min({d, shape::Segment(q, a, m), shape::Segment(q, m, b)});
              pads = std::min(pads, shape::Ring(q, a, 3.5f, 1.2f));
            }
          }
        }
        Color c = Mix(s.base, s.alt, 0.35f * Clamp01(1.0f - (d - 1.5f) / 5.0f));
        c = Mix(c, s.alt, Coverage(d - 1.5f));
        return Mix(c, s.accent, Coverage(pads));
      };
    case PatternKind::Gold:
      return [=](Vec2 p) {
        const Vec2 q = local(p);
        const float n = noise.Fbm(q.x / 90.0f, q.y / 90.0f, 0, 0, 3);
        const float wave = std::sin(q.y * 0.05f + q.x * 0.012f + 2.6f * n);
        // Gold ignores the style's three colours; only scale and seed affect it.
        Color c = Ramp(Hex(0x8A5A0E), Hex(0xE0A82E), Hex(0xFFF0A0), 0.5f + 0.5f * wave);
        // Same phase as the wave but 0.9 radians behind, so the shine follows the bands. The high
        // power narrows it to a thin streak. Clamping at 0 matters: an even power would turn the
        // negative half into a second streak.
        const float highlight = std::pow(std::max(0.0f, std::sin(q.y * 0.05f + q.x * 0.012f + 2.6f * n - 0.9f)), 24.0f);
        c = Mix(c, Hex(0xFFFBE6), 0.75f * highlight);
        // Glints: small four-point sparkles.
        const int cx = static_cast<int>(std::floor(q.x / k));
        const int cy = static_cast<int>(std::floor(q.y / k));
        if (HashUnit(cx, cy, s.seed) < 0.35f) {
          const Vec2 centre{(static_cast<float>(cx) + 0.2f + 0.6f * HashUnit(cx, cy, s.seed + 1)) * k,
                            (static_cast<float>(cy) + 0.2f + 0.6f * HashUnit(cx, cy, s.seed + 2)) * k};
          const float r = k * (0.15f + 0.15f * HashUnit(cx, cy, s.seed + 3));
          const float star = shape::Star(q, centre, r, 4, 3.6f);
          c = Mix(c, Grey(1.0f), 0.9f * Coverage(star));
          c = Mix(c, Hex(0xFFF6C8), 0.35f * Clamp01(1.0f - Length(q - centre) / (r * 1.6f)));
        }
        return c;
      };
    case PatternKind::TieDye:
      return [=](Vec2 p) {
        const Vec2 q = local(p) - size * 0.5f;
        // In turns, -0.5 to 0.5. Doubled below, the jump at the cut is two whole turns of hue, so
        // the spiral closes without a seam. The style's colours are not used.
        const float angle = std::atan2(q.y, q.x) / kTau;
        const float radius = Length(q) / size.x;
        const float h = angle * 2.0f + radius * 3.0f + 0.15f * noise.Fbm(q.x / 40.0f, q.y / 40.0f, 0, 0, 3);
        return Hsv(h, 0.5f, 0.98f);
      };
  }
  // Reached only by a kind outside the enum, as each named one returns above.
  return [=](Vec2) { return s.base; };
}
