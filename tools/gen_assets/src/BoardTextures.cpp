/*
 * Paints the 256 by 64 snowboard textures. Write loops over the ids; Make asks Design for a brush,
 * a function from pixel position to colour that covers the whole rectangle, and then adds what the
 * boards share: outline mask, bolts, sheen and rim. Shapes are signed distances, negative inside,
 * and Coverage turns them into a blend weight, so negating a distance paints the outside. y grows
 * downward. Layers are mixed in order with later ones on top, so moving a line changes what is
 * hidden.
 */
#include "BoardTextures.h"

#include <string>

#include "AssetSink.h"
#include "Image.h"
#include "Noise.h"
#include "Painter.h"
#include "Patterns.h"
#include "Rng.h"
#include "StrokeFont.h"

namespace {

constexpr Vec2 kSize{256.0f, 64.0f};
constexpr Vec2 kMid{128.0f, 32.0f};

using K = PatternKind;

Brush Pattern(K kind, std::uint32_t base, std::uint32_t alt, std::uint32_t accent, float scale, std::uint32_t seed,
              float angle = 0.0f) {
  return Patterns::Make({kind, Hex(base), Hex(alt), Hex(accent), scale, angle, seed}, {0.0f, 0.0f}, kSize);
}

// The little round emblem several boards carry: a ring around a mountain peak.
float Emblem(Vec2 p, Vec2 c, float r) {
  const float ring = shape::Ring(p, c, r, r * 0.12f);
  // The points scale with r, and negative y is up: at r = 17 the summit sits 8.5 above the centre
  // and the base 6.5 below it.
  const std::vector<Vec2> peak{c + Vec2{-r * 0.62f, r * 0.38f}, c + Vec2{-r * 0.1f, -r * 0.5f},
                               c + Vec2{r * 0.18f, -r * 0.05f}, c + Vec2{r * 0.32f, -r * 0.26f},
                               c + Vec2{r * 0.66f, r * 0.38f}};
  return std::min(ring, shape::Polygon(p, peak));
}

// Six-armed snowflake as strokes.
Strokes Snowflake(Vec2 c, float r) {
  Strokes s;
  for (int i = 0; i < 6; ++i) {
    // Arms are 60 degrees apart, and the quarter turn back makes the first one point up.
    const float a = static_cast<float>(i) * kTau / 6.0f - kPi / 2.0f;
    const Vec2 tip = Polar(c, r, a);
    s.Line(c, tip);
    const Vec2 m = Polar(c, r * 0.55f, a);
    s.Line(m, Polar(m, r * 0.3f, a - 0.8f));
    s.Line(m, Polar(m, r * 0.3f, a + 0.8f));
  }
  return s;
}

// Brushes that need noise or strokes capture them by value, because they run after Design has
// returned.
Brush Design(int id) {
  switch (id) {
    case 0:
      return [](Vec2 p) {
        Color c = Hex(0xD62828);
        c = Mix(c, Hex(0xFFFFFF), Coverage(std::fabs(p.y - 32.0f) - 7.0f));
        c = Mix(c, Hex(0x1A1A1A), Coverage(std::fabs(std::fabs(p.y - 32.0f) - 9.5f) - 1.2f));
        const float e = Emblem(p, kMid, 17.0f);
        // Clears a red disc over the stripes first, so the white emblem stands on plain ground.
        c = Mix(c, Hex(0xD62828), Coverage(shape::Circle(p, kMid, 21.0f)));
        return Mix(c, Hex(0xFFFFFF), Coverage(e));
      };
    case 1:
      return [](Vec2 p) {
        Color c = Mix(Hex(0x1D4ED8), Hex(0x0B1F66), p.x / 256.0f);
        // Subtracting 0.9 per pixel off the centre line bends the bands into chevrons: at the rim
        // they lie 28.8 further right than in the middle.
        const float coord = p.x - std::fabs(p.y - 32.0f) * 0.9f;
        return Mix(c, Hex(0xF4F7FB), Patterns::Band(coord, 34.0f, 0.3f) * Coverage(std::fabs(p.x - 128.0f) - 100.0f));
      };
    case 2:
      return [](Vec2 p) {
        Color c = Hex(0x2A9D8F);
        const float r = Length(p - kMid);
        c = Mix(c, Hex(0xE9C46A), Patterns::Band(r, 12.0f, 0.5f) * Coverage(r - 46.0f));
        c = Mix(c, Hex(0xE76F51), Coverage(r - 6.0f));
        const float blocks = std::fabs(p.x - 128.0f) - 96.0f;
        // Negated, so this paints where |x - 128| exceeds 96: the two ends, x below 32 and above
        // 224.
        return Mix(c, Hex(0x264653), Coverage(-blocks));
      };
    case 3: {
      const Noise n(303);
      return [n](Vec2 p) {
        // Flames licking from the tail (left) towards the nose.
        Color c = Hex(0x121212);
        const float wy = p.y + 6.0f * n.Fbm(p.x / 24.0f, p.y / 20.0f, 0, 0, 3);
        const float t = WrapFloat(wy, 16.0f) / 16.0f;
        // Each 16-pixel lane is one tongue: len is 70 at the lane's edges and, with a hash of 1,
        // 150 in its middle. The hash is taken per lane, so all pixels of a tongue agree on its
        // length.
        const float len = 70.0f + 80.0f * std::pow(1.0f - std::fabs(2.0f * t - 1.0f), 1.4f) *
                                      (0.6f + 0.4f * HashUnit(static_cast<int>(std::floor(wy / 16.0f)), 3, 303));
        const Color flame = Mix(Hex(0xFFB21F), Hex(0xD62800), Clamp01(p.x / len));
        c = Mix(c, flame, Coverage((p.x - len) * 0.6f));
        return Mix(c, Hex(0xFFF3A0), Coverage((p.x - len * 0.45f) * 0.6f));
      };
    }
    case 4:
      return Pattern(K::Stars, 0xF4F4F4, 0x111111, 0, 22.0f, 4);
    case 5:
      return Pattern(K::Stripes, 0xFF7A00, 0x1A1A1A, 0xFFFFFF, 22.0f, 5, 0.9f);
    case 6: {
      Strokes bolt;
      bolt.Polyline({{12.0f, 30.0f}, {70.0f, 18.0f}, {100.0f, 40.0f}, {150.0f, 16.0f}, {176.0f, 42.0f}, {244.0f, 28.0f}});
      return [bolt](Vec2 p) {
        Color c = Mix(Hex(0x5B2A86), Hex(0xD7263D), p.x / 256.0f);
        const float d = bolt.Distance(p);
        // The glow fades from full at distance 4 to none at 12, and goes down before the dark
        // outline and the yellow core so that it stays beneath them.
        c = Mix(c, Hex(0xFFFFFF), 0.35f * Clamp01(1.0f - (d - 4.0f) / 8.0f));
        c = Mix(c, Hex(0x1A1A1A), Coverage(d - 6.0f));
        return Mix(c, Hex(0xFFE45C), Coverage(d - 3.5f));
      };
    }
    case 7:
      return [](Vec2 p) {
        Color c = Hex(0xFFD400);
        const float a = Patterns::Band(p.x, 16.0f, 0.5f);
        const float b = Patterns::Band(p.y, 16.0f, 0.5f);
        // Exclusive or of the column and row bands, which gives a checkerboard; ends then keeps it
        // to x below 48 and above 208.
        const float checks = a * (1.0f - b) + (1.0f - a) * b;
        const float ends = Coverage(80.0f - std::fabs(p.x - 128.0f));
        c = Mix(c, Hex(0x111111), checks * ends);
        c = Mix(c, Hex(0x111111), Coverage(std::fabs(std::fabs(p.x - 128.0f) - 80.0f) - 2.0f));
        const Sdf e = [](Vec2 q) { return Emblem(q, kMid, 18.0f); };
        return Mix(c, Hex(0x111111), Coverage(e(p)));
      };
    case 8:
      return Pattern(K::Waves, 0x0FA3B1, 0x0B6E79, 0xE8FFFB, 14.0f, 8);
    case 9:
      return Pattern(K::Dots, 0xFF6FB5, 0xFFFFFF, 0, 15.0f, 9);
    case 10:
      return Pattern(K::Camo, 0x6B705C, 0x3F4238, 0xA5A58D, 26.0f, 10);
    case 11:
      return [](Vec2 p) {
        const float band = std::floor(p.x / 256.0f * 7.0f);
        Color c = Hsv(band / 7.0f, 0.75f, 0.95f);
        return Mix(c, Grey(1.0f), 0.85f * Coverage(std::fabs(WrapFloat(p.x, 256.0f / 7.0f)) - 1.5f));
      };
    case 12: {
      const Brush gold = Pattern(K::Gold, 0xE0A82E, 0, 0, 16.0f, 12);
      return [gold](Vec2 p) {
        Color c = gold(p);
        const Sdf star = [](Vec2 q) { return shape::Star(q, kMid, 24.0f, 5, 2.8f); };
        const float bevel = Bevel(star, p, 6.0f, {-0.6f, -0.8f});
        c = Mix(c, Hex(0xB07A18), Coverage(star(p) - 2.0f));
        c = Mix(c, Ramp(Hex(0xA06C12), Hex(0xF2C44A), Hex(0xFFF6C8), 0.5f + 0.5f * bevel), Coverage(star(p)));
        return c;
      };
    }
    case 13: {
      const Noise n(313);
      return [n](Vec2 p) {
        // The noise is stretched along x, 90 against 30, so the grain runs lengthwise and wavers;
        // without the noise it would repeat about every 7 pixels in y.
        const float grain = std::sin(p.y * 0.9f + 5.0f * n.Fbm(p.x / 90.0f, p.y / 30.0f, 0, 0, 4));
        Color c = Mix(Hex(0xC58B52), Hex(0x9C6233), 0.5f + 0.5f * grain);
        const float burn = Emblem(p, {200.0f, 32.0f}, 16.0f);
        return Mix(c, Hex(0x3B2414), 0.85f * Coverage(burn));
      };
    }
    case 14: {
      const Noise n(314);
      return [n](Vec2 p) {
        Color c = Mix(Hex(0xFF8C1A), Hex(0xFFB347), Clamp01(1.0f - std::fabs(p.y - 32.0f) / 32.0f));
        const float w = p.x + 10.0f * n.Fbm(p.x / 40.0f, p.y / 12.0f, 0, 0, 3);
        const float stripe = WrapFloat(w, 26.0f);
        // A half-width: 9 on the centre line, so 18 of each 26 pixels are dark there, and 4 at the
        // rim.
        const float width = 4.0f + 5.0f * (1.0f - std::fabs(p.y - 32.0f) / 32.0f);
        return Mix(c, Hex(0x141414), Coverage(std::fabs(stripe - 13.0f) - width));
      };
    }
    case 15:
      return Pattern(K::Galaxy, 0x0D0628, 0x7B2CBF, 0x3A86FF, 40.0f, 15);
    case 16:
      return [](Vec2 p) {
        Color c = Hex(0xF7F7F2);
        for (const float cx : {40.0f, 216.0f}) {
          const float r = Length(p - Vec2{cx, 32.0f});
          if (r < 30.0f) {
            c = Mix(c, Hex(0xD62828), Patterns::Band(r + 5.0f, 10.0f, 0.5f) * Coverage(r - 28.0f));
          }
        }
        c = Mix(c, Hex(0x1D4ED8), Coverage(std::fabs(p.y - 32.0f) - 3.0f) * Coverage(std::fabs(p.x - 128.0f) - 56.0f));
        return Mix(c, Hex(0x1D4ED8), Coverage(shape::Circle(p, kMid, 10.0f)));
      };
    case 17:
      return [](Vec2 p) {
        const float u = p.x / 21.0f;
        const float row = p.y < 32.0f ? 0.0f : 1.0f;
        const float local = WrapFloat(u + row * 0.5f, 1.0f);
        // height is 0 in the middle of a triangle and 32 at its sides, so the triangles hang point
        // down: at yIn = 16 only the middle half is filled. The lower row is shifted by half a
        // triangle.
        const float height = std::fabs(local - 0.5f) * 2.0f * 32.0f;
        const float yIn = row == 0.0f ? p.y : p.y - 32.0f;
        Color c = Hex(0x14213D);
        c = Mix(c, row == 0.0f ? Hex(0x2EC4B6) : Hex(0xFF9F1C), Coverage(height - (32.0f - yIn)));
        return c;
      };
    case 18:
      return [](Vec2 p) {
        // The split slants: it crosses the top edge at x = 176 and the bottom edge at x = 80.
        const float d = (p.x - 128.0f) + (p.y - 32.0f) * 1.5f;
        Color c = Mix(Hex(0x111111), Hex(0xF5F5F5), Coverage(-d));
        c = Mix(Hex(0xF5F5F5), c, 1.0f);
        const float circle = shape::Circle(p, kMid, 18.0f);
        const Color disc = Mix(Hex(0xE63946), Hex(0xFFFFFF), Coverage(shape::Circle(p, kMid, 6.0f)));
        return Mix(c, disc, Coverage(circle));
      };
    case 19:
      return [](Vec2 p) {
        Color c = Ramp(Hex(0x3A0CA3), Hex(0xF72585), Hex(0xFFB703), p.x / 256.0f);
        const Vec2 sun{128.0f, 44.0f};
        const float r = Length(p - sun);
        const float cut = p.y > 34.0f ? Patterns::Band(p.y - 34.0f, 6.0f, 0.45f) : 0.0f;
        const Color sunColour = Mix(Hex(0xFFE066), Hex(0xFF6B35), Clamp01((p.y - 14.0f) / 30.0f));
        return Mix(c, sunColour, Coverage(r - 28.0f) * (1.0f - cut));
      };
    case 20: {
      const Strokes big = Snowflake(kMid, 24.0f);
      const Strokes a = Snowflake({52.0f, 20.0f}, 10.0f);
      const Strokes b = Snowflake({204.0f, 44.0f}, 10.0f);
      return [big, a, b](Vec2 p) {
        Color c = Mix(Hex(0xBDE0FE), Hex(0x4895EF), Clamp01(p.y / 64.0f));
        // Subtracting a half-width gives the strokes thickness, and min joins the three flakes
        // into one shape. Widening that shape by 1.5 below makes the dark outline.
        const float d = std::min({big.Distance(p) - 2.6f, a.Distance(p) - 1.6f, b.Distance(p) - 1.6f});
        c = Mix(c, Hex(0x1B3A6B), Coverage(d - 1.5f));
        return Mix(c, Hex(0xFFFFFF), Coverage(d));
      };
    }
    case 21:
      return [](Vec2 p) {
        Color c = Hex(0x14213D);
        const Vec2 q = p - kMid;
        // Zero on a diamond reaching 64 sideways and 28 up and down. The factor 24 brings the
        // value close to pixel distance, so the border drawn from it is about 5 pixels wide.
        const float diamond = (std::fabs(q.x) / 64.0f + std::fabs(q.y) / 28.0f - 1.0f) * 24.0f;
        const float inner = (std::fabs(q.x) / 34.0f + std::fabs(q.y) / 15.0f - 1.0f) * 13.0f;
        c = Mix(c, Hex(0xFF3D8B), Coverage(std::fabs(diamond) - 2.5f));
        c = Mix(c, Hex(0xFFD6E8), Coverage(inner));
        c = Mix(c, Hex(0xFF3D8B), Coverage(std::fabs(p.y - 32.0f) - 1.2f) * Coverage(64.0f - std::fabs(q.x)));
        return c;
      };
    case 22:
      return [](Vec2 p) {
        Color c = Hex(0xF2F2F2);
        if (p.x > 150.0f && p.x < 236.0f && p.y > 14.0f && p.y < 50.0f) {
          // Bars are 2 pixels wide, and hashing the bar number gives the same black or white to
          // every pixel of a bar.
          const int bar = static_cast<int>(std::floor((p.x - 150.0f) / 2.0f));
          if (HashUnit(bar, 0, 22) < 0.5f) c = Hex(0x111111);
        }
        c = Mix(c, Hex(0xE63946), Coverage(std::fabs(p.y - 32.0f) - 4.0f) * Coverage(p.x - 136.0f));
        return c;
      };
    case 23: {
      const Noise n(323);
      return [n](Vec2 p) {
        // A mountain range along the board: pale far peaks, white near ones, and a sun.
        Color c = Mix(Hex(0x1E6091), Hex(0x8FD0F0), Clamp01(p.y / 40.0f));
        c = Mix(c, Hex(0xFFE9A8), Coverage(shape::Circle(p, {196.0f, 16.0f}, 8.0f)));
        // The skyline as a y value: noise 0 gives 44 and noise 1 gives 6, the higher peak. The
        // power narrows the peaks, and whatever lies below the line is filled.
        const float far = 44.0f - 38.0f * std::pow(n.Ridged(p.x / 38.0f, 0.3f, 0, 0, 4), 2.2f);
        const float near = 54.0f - 24.0f * std::pow(n.Ridged(p.x / 30.0f + 9.0f, 0.7f, 0, 0, 3), 2.5f);
        c = Mix(c, Hex(0xA9C3DE), Coverage(far - p.y));
        c = Mix(c, Hex(0x5E7FA8), Coverage(far + 14.0f - p.y) * 0.5f);
        c = Mix(c, Hex(0xFFFFFF), Coverage(near - p.y));
        // The shade starts 6 pixels below the near ridge, where its ramp has already reached 0.5,
        // which leaves a white cap on each peak.
        return Mix(c, Hex(0xC9DCEF), Coverage(near + 6.0f - p.y) * Clamp01((p.y - near) / 12.0f));
      };
    }
    // Any id without a case of its own also gets this design.
    default: {
      Strokes cyan;
      Strokes magenta;
      for (int i = 0; i < 8; ++i) {
        const float x0 = 8.0f + 30.0f * static_cast<float>(i);
        cyan.Line({x0, (i % 2 == 0) ? 18.0f : 46.0f}, {x0 + 30.0f, (i % 2 == 0) ? 46.0f : 18.0f});
        magenta.Line({x0, (i % 2 == 0) ? 26.0f : 54.0f}, {x0 + 30.0f, (i % 2 == 0) ? 54.0f : 26.0f});
      }
      return [cyan, magenta](Vec2 p) {
        // Neon tubes: two glowing zigzags on a dark board.
        Color c = Mix(Hex(0x0B0618), Hex(0x1C0A3A), Clamp01(std::fabs(p.y - 32.0f) / 32.0f));
        const float dc = cyan.Distance(p);
        const float dm = magenta.Distance(p);
        // The glow is 0.45 on the tube and about 0.17 five pixels away. Both glows go down before
        // the bright cores so that neither tints them.
        c = Mix(c, Hex(0x00E5FF), 0.45f * std::exp(-dc / 5.0f));
        c = Mix(c, Hex(0xFF2BD6), 0.45f * std::exp(-dm / 5.0f));
        c = Mix(c, Hex(0xCCFBFF), Coverage(dc - 1.8f));
        return Mix(c, Hex(0xFFD1F5), Coverage(dm - 1.8f));
      };
    }
  }
}

}  // namespace

float BoardTextures::Outline(float x, float y) {
  const Vec2 p{x, y};
  const float body = shape::RoundBox(p, kMid, {126.0f, 30.0f}, 24.0f);
  // Sidecut: the edges curve inwards by a few pixels between the contact points.
  const float cutTop = shape::Circle(p, {128.0f, 5.0f - 900.0f}, 900.0f);
  const float cutBottom = shape::Circle(p, {128.0f, 59.0f + 900.0f}, 900.0f);
  // Cuts both circles out of the body. They reach y = 5 and y = 59 at x = 128, 3 pixels in, and
  // meet the straight edge again about 74 pixels to either side.
  return std::max({body, -cutTop, -cutBottom});
}

Image BoardTextures::Make(int id) {
  Image image(256, 64);
  const Brush design = Design(id);
  const bool gold = id == kGoldId;
  const Color rim = gold ? Hex(0x8A5A0E) : Hex(0x2A2D33);
  image.Paint([&](Vec2 p) {
    const float d = Outline(p.x, p.y);
    const float cover = Coverage(d);
    if (cover <= 0.0f) return Color{0.0f, 0.0f, 0.0f, 0.0f};
    Color c = design(p);
    // The design's own alpha is discarded; the outline alone decides transparency in the last
    // step.
    c.a = 1.0f;
    // Binding inserts: two groups of four small bolts.
    for (const float bx : {86.0f, 170.0f}) {
      for (const float ox : {-7.0f, 7.0f}) {
        for (const float oy : {-7.0f, 7.0f}) {
          c = Mix(c, Hex(0x6C7380), 0.7f * Coverage(shape::Circle(p, {bx + ox, 32.0f + oy}, 1.6f)));
        }
      }
    }
    // Gloss of the lacquered top sheet: a soft diagonal sheen.
    const float sheen = std::exp(-std::pow((p.x * 0.25f - p.y - 8.0f) / 10.0f, 2.0f));
    c = Tint(c, 0.16f * sheen);
    // Steel edge and a thin shadow just inside it.
    c = Mix(c, Shade(c, 0.7f), Coverage(d + 4.5f) * (1.0f - Coverage(d + 6.0f)) * 0.6f);
    // Negated, so the rim covers the outer 2.5 pixels, clear of the shadow that lies 4.5 to 6
    // inside. The highlight drawn next sits within the rim and so has to follow it.
    c = Mix(c, rim, Coverage(-(d + 2.5f)));
    c = Mix(c, Tint(rim, 0.35f), Coverage(std::fabs(d + 1.2f) - 0.4f) * 0.5f);
    return WithAlpha(Saturate(c), cover);
  });
  // Pixels outside the outline are transparent black, which texture filtering would otherwise
  // blend into the rim as a dark fringe.
  image.BleedEdges(6);
  return image;
}

void BoardTextures::Write(AssetSink& sink) {
  // AssetVerifier looks the boards up by this name pattern, so the two must change together.
  for (int id = 0; id < kCount; ++id) sink.Png("textures/board" + std::to_string(id) + ".png", Make(id));
}
