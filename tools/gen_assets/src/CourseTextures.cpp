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
    // Wind ripples: crests stretched across the fall line, the texture's
    // cue of speed as they stream past.
    const float ripple = crust.Ridged(u * 5.0f + 0.6f * large, v * 22.0f, 5, 22, 2) - 0.55f;
    Color c = Mix(Hex(0xF8FAFF), Hex(0xCCD9EE), Smoothstep(-0.35f, 0.65f, large));
    c = Shade(c, 1.0f + 0.045f * fine + 0.06f * mid + 0.07f * ripple);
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

// `top` of opacity `alpha` over `c`, both with straight alpha.
Color Over(Color c, Color top, float alpha) {
  const float a = alpha + c.a * (1.0f - alpha);
  if (a <= 0.0f) return c;
  auto ch = [&](float under, float over) { return (over * alpha + under * c.a * (1.0f - alpha)) / a; };
  return {ch(c.r, top.r), ch(c.g, top.g), ch(c.b, top.b), a};
}

// The palette and the sky of one panorama.
struct SkyStyle {
  Color air, haze, snowLit, snowShade, rockLit, rockShade, foot;
  Color cloudLit, cloudShade;
  float clouds;       // cover 0..1
  float cloudAlpha;   // how opaque the thickest cloud is
  Vec2 sun;           // pixel of the sun (or moon); x < 0 for none
  Color glow;         // its halo
  float glowSize;     // pixels
  bool moon, stars;
};

SkyStyle StyleOf(CourseTextures::Sky sky) {
  // The course scenes put the day sun 60 degrees right of the fall line and 32 up, the dusk
  // sun 30 degrees left and 15 up, the moon 25 degrees right and 35 up. A panorama pixel
  // column is (azimuth / 360 + 0.5) of the width; a row is (1 - sin(elevation) / 0.62) of
  // the height, the scenes' skyPanoramaHeight.
  auto at = [](float azimuthDeg, float elevationDeg) {
    return Vec2{(azimuthDeg / 360.0f + 0.5f) * kPanoWidth,
                (1.0f - std::sin(elevationDeg * 3.14159265f / 180.0f) / 0.62f) * kPanoHeight};
  };
  switch (sky) {
    case CourseTextures::Sky::Dusk:
      return {Hex(0xF2B8A0), Hex(0xB890B8), Hex(0xFFD0AE), Hex(0x8A7AB4), Hex(0x9A6E78), Hex(0x3C2E50), Hex(0xE8C6CC),
              Hex(0xFFB890), Hex(0x9A6A9A), 0.45f, 0.85f, at(-30, 15), Hex(0xFFB060), 90.0f, false, false};
    case CourseTextures::Sky::Night:
      return {Hex(0x2A3466), Hex(0x34406E), Hex(0xB4C2EA), Hex(0x56639A), Hex(0x4A5272), Hex(0x262C48), Hex(0x4A5688),
              Hex(0x5A6488), Hex(0x1E2440), 0.3f, 0.45f, at(25, 35), Hex(0xC8D4FF), 40.0f, true, true};
    case CourseTextures::Sky::Day:
      break;
  }
  return {Hex(0xC4D6EC), Hex(0xA9C0E2), Hex(0xFCFDFF), Hex(0x9FB5D6), Hex(0x7D879C), Hex(0x56627E), Hex(0xEEF3FA),
          Hex(0xFFFFFF), Hex(0xB4C2DA), 0.5f, 0.95f, at(60, 32), Hex(0xFFF4D8), 70.0f, false, false};
}

}  // namespace

Image CourseTextures::SkyMountains(Sky sky) {
  const SkyStyle st = StyleOf(sky);
  Image image(kPanoWidth, kPanoHeight, WithAlpha(st.air, 0.0f));
  // Behind everything: stars, the sun's or moon's glow, then the clouds.
  if (st.stars) {
    for (int i = 0; i < 1400; ++i) {
      const float x = HashUnit(i, 1, 71) * kPanoWidth, y = HashUnit(i, 2, 71) * kPanoHeight * 0.72f;
      const float bright = 0.25f + 0.75f * std::pow(HashUnit(i, 3, 71), 3.0f);
      const float r = bright > 0.8f ? 1.3f : 0.8f;
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
          const int px = static_cast<int>(x) + dx, py = static_cast<int>(y) + dy;
          if (py < 0 || py >= kPanoHeight) continue;
          const float d = Length(Vec2{static_cast<float>(px) + 0.5f - x, static_cast<float>(py) + 0.5f - y});
          image.Blend(WrapIndex(px, kPanoWidth), py, Hex(HashUnit(i, 4, 71) < 0.2f ? 0xFFE8C8 : 0xEEF2FF), bright * Clamp01(r - d));
        }
    }
  }
  if (st.sun.x >= 0) {
    image.Filter([&](Vec2 p, Color c) {
      float dx = std::fabs(p.x - st.sun.x);
      dx = std::min(dx, kPanoWidth - dx);
      const float d = Length(Vec2{dx, p.y - st.sun.y});
      float halo = 0.75f * std::exp(-d / st.glowSize) + 0.3f * std::exp(-d / (st.glowSize * 2.5f));
      if (halo < 0.01f) return c;
      halo = std::round(halo * 128.0f) / 128.0f;  // in steps: smaller file, no visible banding
      Color g = WithAlpha(st.glow, Clamp01(halo));
      if (st.moon) {
        // The moon: a pale disc with darker seas.
        const float disc = Clamp01(14.0f - d);
        const float sea = 0.12f * Smoothstep(0.2f, 0.7f, HashUnit(static_cast<int>(p.x / 4), static_cast<int>(p.y / 4), 5));
        g = Mix(g, Color{0.96f - sea, 0.95f - sea, 0.88f - sea, 1.0f}, disc);
      } else {
        g = Mix(g, Color{1.0f, 1.0f, 0.97f, 1.0f}, Clamp01(11.0f - d));
      }
      return Over(c, WithAlpha(g, 1.0f), g.a);
    });
  }
  {
    const Noise puffs(61), wisps(62);
    image.Filter([&](Vec2 p, Color c) {
      const float u = p.x / kPanoWidth, v = p.y / kPanoHeight;
      // Bands of cloud, flattened towards the horizon as real ones look from afar.
      const float band = Smoothstep(0.05f, 0.25f, v) * (1.0f - Smoothstep(0.5f, 0.72f, v));
      const float n = puffs.Fbm(u * 14.0f, v * 9.0f / (0.4f + v), 14, 0, 3, 0.5f) + 0.3f * wisps.Fbm(u * 40.0f, v * 6.0f, 40, 0, 2);
      const float cover = Smoothstep(0.1f - st.clouds * 0.5f, 0.45f - st.clouds * 0.4f, n) * band;
      if (cover <= 0.0f) return c;
      // Lit on top, shaded beneath.
      const float lit = Clamp01(0.5f + 1.5f * (puffs.Fbm(u * 14.0f, (v - 0.012f) * 9.0f / (0.4f + v), 14, 0, 3, 0.5f) - n) * 4.0f);
      // In steps of 1/40: smaller file, and cloud edges read no worse.
      const float shade = std::round((lit * 0.6f + 0.4f * (1.0f - v)) * 40.0f) / 40.0f;
      const Color cloud = Mix(st.cloudShade, st.cloudLit, shade);
      return Over(c, cloud, std::round(cover * st.cloudAlpha * 40.0f) / 40.0f);
    });
  }
  const std::array<Range, 3> ranges{{
      {372.0f, 170.0f, 5, 31, 0.3f, 0.6f, 2.0f},
      {430.0f, 118.0f, 8, 41, 0.14f, 0.75f, 1.8f},
      {486.0f, 60.0f, 7, 51, 0.04f, 0.3f, 0.8f},
  }};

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
        const float rock = range.rockiness * Smoothstep(0.02f, 0.28f, gully * 0.9f + 0.6f * steep + 0.4f * (0.5f - light) - 0.25f) *
                           Smoothstep(6.0f, 30.0f, depth);
        Color c = Mix(Mix(st.snowShade, st.snowLit, light), Mix(st.rockShade, st.rockLit, light), rock);
        // Air: far ranges fade into the sky colour, and mist gathers at each foot.
        const float mist = Smoothstep(range.height * 0.25f, range.height * 1.05f, depth) * 0.55f;
        const Color haze = Mix(st.air, st.haze, range.haze);
        c = Mix(c, haze, Clamp01(range.haze + mist * (1.0f - range.haze)));
        image.Blend(x, y, c, cover);
      }
    }
  }
  // The bottom rows fade into the haze where the course ground meets the panorama, and the
  // top rows fade out so the band meets the sky gradient without an edge.
  image.Filter([&](Vec2 p, Color c) {
    if (c.a <= 0.0f) return c;
    c = Mix(c, WithAlpha(st.foot, c.a), 0.7f * Smoothstep(450.0f, 512.0f, p.y));
    c.a *= Smoothstep(0.0f, 24.0f, p.y);
    return c;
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
  sink.Png("textures/sky_day.png", SkyMountains(Sky::Day));
  sink.Png("textures/sky_dusk.png", SkyMountains(Sky::Dusk));
  sink.Png("textures/sky_night.png", SkyMountains(Sky::Night));
  sink.Png("textures/tree_pine.png", TreePine());
  sink.Png("textures/bark.png", Bark());
  sink.Png("textures/rail.png", Rail());
  sink.Png("textures/wood.png", Wood());
}
