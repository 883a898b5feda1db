#include "CourseTextures.h"

#include <array>
#include <vector>

#include "AssetSink.h"
#include "Image.h"
#include "Noise.h"
#include "Painter.h"
#include "Patterns.h"
#include "Rng.h"

Image CourseTextures::Snow() {
  constexpr int kSize = 512;
  Image image(kSize, kSize);
  const Noise drifts(11);
  const Noise grain(12);
  const Noise crust(13);
  image.Filter([&](Vec2 p, Color) {
    const float u = p.x / kSize;
    const float v = p.y / kSize;
    const float large = drifts.Fbm(u * 4.0f, v * 4.0f, 4, 4, 5);
    const float fine = grain.Fbm(u * 48.0f, v * 48.0f, 48, 48, 2);
    const float mid = crust.Fbm(u * 12.0f, v * 12.0f, 12, 12, 3);
    Color c = Mix(Hex(0xF6F9FF), Hex(0xD3E0F2), Smoothstep(-0.35f, 0.65f, large));
    c = Shade(c, 1.0f + 0.035f * fine + 0.025f * mid);
    return Saturate(c);
  });
  // Sparkles: ice crystals catching the sun, one chance per 8×8 cell, wrapped at the edges.
  constexpr int kCell = 8;
  constexpr int kCells = kSize / kCell;
  for (int cy = 0; cy < kCells; ++cy) {
    for (int cx = 0; cx < kCells; ++cx) {
      if (HashUnit(cx, cy, 14) > 0.09f) continue;
      const float px = (static_cast<float>(cx) + HashUnit(cx, cy, 15)) * kCell;
      const float py = (static_cast<float>(cy) + HashUnit(cx, cy, 16)) * kCell;
      const float strength = 0.45f + 0.55f * HashUnit(cx, cy, 17);
      const Color tint = HashUnit(cx, cy, 18) < 0.3f ? Hex(0xE2F0FF) : Hex(0xFFFFFF);
      for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
          const int x = static_cast<int>(std::floor(px)) + dx;
          const int y = static_cast<int>(std::floor(py)) + dy;
          const float d = Length(Vec2{static_cast<float>(x) + 0.5f - px, static_cast<float>(y) + 0.5f - py});
          const float k = strength * Clamp01(1.0f - d / 1.6f);
          image.Blend(WrapIndex(x, kSize), WrapIndex(y, kSize), tint, k);
        }
      }
    }
  }
  return image;
}

Image CourseTextures::SnowDetail() {
  constexpr int kSize = 256;
  Image image(kSize, kSize);
  const Noise noise(21);
  const Noise grain(22);
  image.Filter([&](Vec2 p, Color) {
    const float u = p.x / kSize;
    const float v = p.y / kSize;
    const float n = noise.Fbm(u * 8.0f, v * 8.0f, 8, 8, 4, 0.55f);
    const float g = grain.Perlin(u * 64.0f, v * 64.0f, 64, 64);
    return Grey(Clamp01(0.5f + 0.28f * n + 0.08f * g));
  });
  return image;
}

namespace {

// One range of the panorama: a periodic ridge line over the 2048-pixel width and how
// hazy and rocky it is.
struct Range {
  float base;    // y of the foot of the range
  float height;  // tallest peaks, pixels above base
  int peaks;     // ridge noise cells across the width
  std::uint32_t seed;
  float haze;    // how much the far air colour covers it
  float rockiness;
  float sharpness;  // >1 makes lone pointed peaks, <1 rounded hills
};

constexpr int kPanoWidth = 2048;
constexpr int kPanoHeight = 512;

std::vector<float> RidgeHeights(const Range& r) {
  const Noise ridge(r.seed);
  const Noise envelope(r.seed + 1);
  std::vector<float> h(kPanoWidth);
  for (int x = 0; x < kPanoWidth; ++x) {
    const float u = (static_cast<float>(x) + 0.5f) / kPanoWidth;
    const float crest = ridge.Ridged(u * static_cast<float>(r.peaks), 0.37f, r.peaks, 0, 4, 0.38f);
    const float swell = 0.5f + 0.5f * envelope.Fbm(u * 3.0f, 0.61f, 3, 0, 2);
    h[static_cast<size_t>(x)] = r.height * (0.12f + 0.88f * std::pow(crest, r.sharpness)) * (0.45f + 0.55f * swell);
  }
  return h;
}

}  // namespace

Image CourseTextures::SkyMountains() {
  const Color air = Hex(0xC4D6EC);
  Image image(kPanoWidth, kPanoHeight, WithAlpha(air, 0.0f));
  const std::array<Range, 3> ranges{{
      {360.0f, 250.0f, 5, 31, 0.42f, 0.7f, 2.0f},
      {420.0f, 170.0f, 8, 41, 0.2f, 1.0f, 1.8f},
      {486.0f, 80.0f, 7, 51, 0.04f, 0.0f, 0.8f},
  }};
  const Color snowLit = Hex(0xFCFDFF);
  const Color snowShade = Hex(0x9FB5D6);
  const Color rockLit = Hex(0x7D879C);
  const Color rockShade = Hex(0x3E4963);

  for (const Range& range : ranges) {
    const std::vector<float> h = RidgeHeights(range);
    auto heightAt = [&](int x) { return h[static_cast<size_t>(WrapIndex(x, kPanoWidth))]; };
    const Noise streaks(range.seed + 7);
    const Noise gullies(range.seed + 9);
    for (int y = 0; y < kPanoHeight; ++y) {
      for (int x = 0; x < kPanoWidth; ++x) {
        const float ridgeY = range.base - heightAt(x);
        const float py = static_cast<float>(y) + 0.5f;
        const float cover = Clamp01(py - ridgeY + 0.5f);
        if (cover <= 0.0f) continue;
        const float depth = py - ridgeY;
        // Faces: the slope of the ridge measured over a baseline that widens with depth,
        // so each peak shows a lit face to the left and a shaded one to the right.
        const int w = 2 + static_cast<int>(depth * 0.9f);
        const float slope = (heightAt(x + w) - heightAt(x - w)) / static_cast<float>(2 * w);
        const float u = (static_cast<float>(x) + 0.5f) / kPanoWidth;
        // Gullies run down the faces: noise stretched tall.
        const float gully = gullies.Fbm(u * 200.0f, py / 70.0f, 200, 0, 3);
        const float fine = streaks.Fbm(u * 512.0f, py / 30.0f, 512, 0, 2);
        const float light = Clamp01(0.5f + 2.6f * slope + (0.18f * gully + 0.06f * fine) * (0.35f + 0.65f * range.rockiness) * Smoothstep(0.0f, 30.0f, depth));
        const float steep = Smoothstep(0.25f, 0.9f, std::fabs(slope));
        const float rock = range.rockiness * Smoothstep(0.15f, 0.4f, gully * 0.9f + 0.6f * steep + 0.4f * (0.5f - light) - 0.25f) *
                           Smoothstep(6.0f, 30.0f, depth);
        Color c = Mix(Mix(snowShade, snowLit, light), Mix(rockShade, rockLit, light), rock);
        // Air: far ranges fade into the sky colour, and mist gathers at each foot.
        const float mist = Smoothstep(range.height * 0.25f, range.height * 1.05f, depth) * 0.55f;
        const Color haze = Mix(air, Hex(0xA9C0E2), range.haze);
        c = Mix(c, haze, Clamp01(range.haze + mist * (1.0f - range.haze)));
        image.Blend(x, y, c, cover);
      }
    }
  }
  // The bottom rows fade into bright snow haze, where the course ground meets the panorama.
  image.Filter([&](Vec2 p, Color c) {
    if (c.a <= 0.0f) return c;
    return Mix(c, WithAlpha(Hex(0xEEF3FA), c.a), 0.7f * Smoothstep(450.0f, 512.0f, p.y));
  });
  return image;
}

namespace {

// The pine: five stacked tiers of drooping branches. Each tier is a cone from its apex
// down to its branch tips, with a notched lower edge and a band of snow on its upper side.
struct Tier {
  float apex;     // y of the top point
  float tips;     // y of the outermost branch tips
  float bottom;   // y of the lower edge at the trunk
  float half;     // half width at the tips
};

constexpr int kTiers = 5;
constexpr float kTrunkX = 128.0f;

std::array<Tier, kTiers> PineTiers() {
  std::array<Tier, kTiers> tiers{};
  for (int i = 0; i < kTiers; ++i) {
    const float f = static_cast<float>(i);
    const float apex = 14.0f + 70.0f * f;
    const float tips = apex + 92.0f + 10.0f * f;
    tiers[static_cast<size_t>(i)] = {apex, tips, tips - 14.0f, 48.0f + 19.5f * f};
  }
  return tiers;
}

float Tri(float v) { return std::fabs(Fract(v) * 2.0f - 1.0f); }

float UpperEdge(const Tier& t, float dx) {
  // Needle tufts make the sloping edge slightly ragged.
  return t.apex + (t.tips - t.apex) * std::pow(dx / t.half, 1.35f) - 2.5f * Tri(dx / 7.0f);
}

float LowerEdge(const Tier& t, float dx) {
  const float u = dx / t.half;
  return t.bottom + (t.tips - t.bottom) * u * u - 6.0f * std::pow(Tri(dx / 15.0f + 0.5f), 1.5f) * (0.4f + 0.6f * u);
}

bool InTier(const Tier& t, float dx, float y) {
  return dx <= t.half && y >= UpperEdge(t, dx) && y <= LowerEdge(t, dx);
}

}  // namespace

Image CourseTextures::TreePine() {
  Image image(256, 512);
  const auto tiers = PineTiers();
  const Noise needles(61);
  const Noise lumps(62);
  Painter painter(image);
  painter.Supersample(3, [&](Vec2 p) {
    const float dx = std::fabs(p.x - kTrunkX);
    const float side = (p.x - kTrunkX) / 128.0f;  // -1 left (lit) .. 1 right
    // Upper tiers cover lower ones: the first tier from the top that holds p wins.
    for (int i = 0; i < kTiers; ++i) {
      const Tier& tier = tiers[static_cast<size_t>(i)];
      if (!InTier(tier, dx, p.y)) continue;
      const float top = UpperEdge(tier, dx);
      const float depth = 9.0f + 9.0f * (0.5f + 0.5f * lumps.Fbm(p.x / 9.0f, static_cast<float>(i) * 3.7f, 0, 0, 2)) * (1.0f - 0.4f * dx / tier.half);
      const float n = needles.Fbm(p.x / 4.0f, p.y / 3.0f, 0, 0, 3);
      if (p.y < top + depth) {
        const float t = Clamp01((p.y - top) / depth);
        const Color snow = Mix(Hex(0xFFFFFF), Hex(0xB3C8E4), 0.75f * t * t + 0.25f * Clamp01(side * 1.5f));
        return Shade(snow, 1.0f + 0.03f * n);
      }
      Color green = Mix(Hex(0x3A7A58), Hex(0x12352A), Clamp01(0.45f + 0.7f * side));
      // Shadow just under the snow band and under the tier above.
      float shade = 0.7f + 0.3f * Smoothstep(0.0f, 14.0f, p.y - top - depth);
      if (i > 0) {
        const Tier& above = tiers[static_cast<size_t>(i - 1)];
        if (dx < above.half) shade *= 0.6f + 0.4f * Smoothstep(0.0f, 16.0f, p.y - LowerEdge(above, dx));
      }
      return Shade(green, shade * (1.0f + 0.2f * n));
    }
    // Trunk below the tiers, and a small snow mound at its foot.
    if (Coverage(shape::Ellipse(p, {kTrunkX, 500.0f}, {58.0f, 10.0f})) > 0.5f) {
      return Mix(Hex(0xFFFFFF), Hex(0xC2D4EA), Clamp01((p.y - 492.0f) / 16.0f));
    }
    if (dx < 13.0f && p.y > 380.0f && p.y < 504.0f) {
      Color bark = Mix(Hex(0x7A5638), Hex(0x3A281C), Clamp01(0.5f + 0.06f * (p.x - kTrunkX)));
      bark = Shade(bark, Mix(0.55f, 1.0f, Smoothstep(0.0f, 24.0f, p.y - LowerEdge(tiers[kTiers - 1], dx))));
      return Shade(bark, 1.0f + 0.2f * needles.Perlin(p.x / 2.0f, p.y / 9.0f));
    }
    return Color{0.0f, 0.0f, 0.0f, 0.0f};
  });
  image.BleedEdges(8);
  return image;
}

Image CourseTextures::Bark() {
  constexpr int kSize = 64;
  Image image(kSize, kSize);
  const Noise fibres(71);
  const Noise cracks(72);
  image.Filter([&](Vec2 p, Color) {
    const float u = p.x / kSize;
    const float v = p.y / kSize;
    const float n = fibres.Fbm(u * 8.0f, v * 2.0f, 8, 2, 4);
    const float crack = cracks.Ridged(u * 5.0f, v * 1.0f, 5, 1, 3);
    Color c = Ramp(Hex(0x33241A), Hex(0x5E4230), Hex(0x8A6A4E), 0.5f + 0.7f * n);
    c = Mix(c, Hex(0x1E150F), Smoothstep(0.72f, 0.9f, crack));
    return Saturate(c);
  });
  return image;
}

Image CourseTextures::Rail() {
  constexpr int kSize = 64;
  Image image(kSize, kSize);
  const Noise brushed(81);
  image.Filter([&](Vec2 p, Color) {
    const float u = p.x / kSize;
    const float v = p.y / kSize;
    const float streak = brushed.Fbm(u * 2.0f, v * 32.0f, 2, 32, 3);
    const float round = 0.82f + 0.18f * std::cos(kTau * (v - 0.3f));
    const float highlight = std::pow(std::max(0.0f, std::cos(kTau * (v - 0.22f))), 36.0f);
    Color c = Grey(0.6f + 0.09f * streak);
    c = {c.r * 0.97f, c.g * 0.99f, c.b * 1.04f, 1.0f};
    c = Shade(c, round);
    c = Tint(c, 0.55f * highlight);
    return Saturate(c);
  });
  return image;
}

Image CourseTextures::Wood() {
  constexpr int kSize = 128;
  constexpr float kPlank = 32.0f;
  Image image(kSize, kSize);
  const Noise warp(91);
  const Noise fleck(92);
  image.Filter([&](Vec2 p, Color) {
    const float u = p.x / kSize;
    const float v = p.y / kSize;
    const int plank = static_cast<int>(p.y / kPlank);
    const float inPlank = WrapFloat(p.y, kPlank);
    const float w = 5.0f * warp.Fbm(u * 2.0f, v * 8.0f + static_cast<float>(plank), 2, 0, 3);
    const float rings = 0.5f + 0.5f * std::sin((inPlank + w) * 1.1f + static_cast<float>(plank) * 2.0f);
    const float hue = HashUnit(plank, 0, 93);
    Color c = Mix(Hex(0xC08A52), Hex(0x9A6436), 0.35f * hue + 0.45f * rings);
    c = Shade(c, 1.0f + 0.06f * fleck.Perlin(u * 64.0f, v * 16.0f, 64, 16));
    // Rounded plank edges and the dark gap between planks.
    const float edge = std::min(inPlank, kPlank - inPlank);
    c = Shade(c, 0.7f + 0.3f * Smoothstep(0.0f, 4.0f, edge));
    c = Mix(c, Hex(0x2A1A0E), Coverage(edge - 1.0f));
    // Two nails per plank, staggered so the pattern tiles.
    for (const float nx : {10.0f, 74.0f}) {
      const float x = WrapFloat(nx + static_cast<float>(plank % 2) * 32.0f, kSize);
      for (const float ox : {-static_cast<float>(kSize), 0.0f, static_cast<float>(kSize)}) {
        const Vec2 nail{x + ox, static_cast<float>(plank) * kPlank + kPlank * 0.5f};
        const float d = shape::Circle(p, nail, 2.4f);
        c = Mix(c, Hex(0x4A4E55), Coverage(d));
        c = Mix(c, Hex(0xB9BEC6), Coverage(shape::Circle(p, nail - Vec2{0.7f, 0.7f}, 0.9f)));
      }
    }
    return Saturate(c);
  });
  return image;
}

void CourseTextures::Write(AssetSink& sink) {
  sink.Png("textures/snow.png", Snow());
  sink.Png("textures/snow_detail.png", SnowDetail());
  sink.Png("textures/sky_mountains.png", SkyMountains());
  sink.Png("textures/tree_pine.png", TreePine());
  sink.Png("textures/bark.png", Bark());
  sink.Png("textures/rail.png", Rail());
  sink.Png("textures/wood.png", Wood());
}
