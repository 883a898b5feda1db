/*
 * Computes small pictures of effects and pickups from formulas, one function per picture, and
 * hands them to an AssetSink as PNGs. The shadow, glows, spray and trail set each pixel outright
 * through Image::Filter, mostly from its distance or angle to the middle. The coin and the crate
 * are built up in layers with Painter, back to front, so the order of the Fill calls decides what
 * covers what. Noise and random numbers start from fixed seeds, so the shapes stay the same from
 * run to run.
 */
#include "EffectTextures.h"

#include "AssetSink.h"
#include "DistanceField.h"
#include "Image.h"
#include "Noise.h"
#include "Painter.h"
#include "Patterns.h"
#include "Rng.h"
#include "StrokeFont.h"

Image EffectTextures::BlobShadow() {
  Image image(128, 128);
  image.Filter([](Vec2 p, Color) {
    const float r = Length(p - Vec2{64.0f, 64.0f}) / 62.0f;
    // Alpha is 0.78 in the middle and reaches zero 62 pixels out; at 31 pixels r is 0.5 and a is
    // 0.78 * 0.75^1.8, about 0.46. The clamp matters in the corners, where r passes 1: std::pow of
    // a negative base with a fractional exponent gives NaN.
    const float a = 0.78f * std::pow(Clamp01(1.0f - r * r), 1.8f);
    return Color{0.0f, 0.0f, 0.0f, a};
  });
  return image;
}

Image EffectTextures::Spark() {
  Image image(64, 64);
  image.Filter([](Vec2 p, Color) {
    const Vec2 q = p - Vec2{32.0f, 32.0f};
    const float r = Length(q) / 31.0f;
    const float core = std::exp(-r * r * 16.0f);
    const float glow = std::exp(-r * 2.6f) * 0.75f;
    const float angle = std::atan2(q.y, q.x);
    // |cos(2 * angle)| peaks at 0, 90, 180 and 270 degrees, which gives four rays; the power of 24
    // makes them thin.
    const float rays = std::pow(std::fabs(std::cos(angle * 2.0f)), 24.0f) * std::exp(-r * 2.2f) * 0.8f;
    // The smoothstep's edges are reversed: it is 1 up to r = 0.8 and 0 from r = 1, so the glow
    // ends before the picture does.
    const float i = Clamp01((core + glow + rays) * Smoothstep(1.0f, 0.8f, r));
    const Color tint = Ramp(Hex(0xFF7A1A), Hex(0xFFD36B), Hex(0xFFFFFF), Clamp01(core * 1.2f + glow * 0.9f));
    return Color{tint.r * i, tint.g * i, tint.b * i, i};
  });
  return image;
}

Image EffectTextures::Spray() {
  Image image(64, 64);
  const Noise noise(301);
  Rng rng(302);
  struct Puff {
    Vec2 c;
    float r;
  };
  std::vector<Puff> puffs;
  // Braces evaluate left to right, so the draws come as x, y, radius; reordering them or adding
  // one changes the cloud.
  for (int i = 0; i < 7; ++i) puffs.push_back({{32.0f + rng.Signed() * 10.0f, 32.0f + rng.Signed() * 10.0f}, rng.Range(13.0f, 19.0f)});
  image.Filter([&](Vec2 p, Color) {
    float density = 0.0f;
    for (const Puff& puff : puffs) {
      const float d = Length(p - puff.c) / puff.r;
      density += std::exp(-d * d * 1.6f);
    }
    density *= 0.75f + 0.35f * noise.Fbm(p.x / 9.0f, p.y / 9.0f, 0, 0, 3);
    const float edge = Smoothstep(31.5f, 14.0f, Length(p - Vec2{32.0f, 32.0f}));
    // The exponential lets overlapping puffs thicken without passing 0.9: density 2 gives 0.9 * (1
    // - e^-0.9), about 0.53. The factor edge then brings the puffs' endless tails to zero 31.5
    // pixels from the middle.
    const float a = 0.9f * (1.0f - std::exp(-density * 0.45f)) * edge;
    return WithAlpha(Mix(Hex(0xDCE8F7), Hex(0xFFFFFF), Clamp01(density)), a);
  });
  return image;
}

Image EffectTextures::Trail() {
  Image image(64, 64);
  const Noise noise(311);
  image.Filter([&](Vec2 p, Color) {
    const float x = p.x - 32.0f;
    const float v = p.y / 64.0f;
    // v * 4 crosses four noise cells from top to bottom and the period is 4 as well, so the last
    // row runs into the first. Change both numbers together, or a seam appears.
    const float wobble = 0.85f + 0.15f * noise.Fbm(v * 4.0f, 0.5f, 4, 0, 3);
    const float groove = std::exp(-(x * x) / (2.0f * 8.0f * 8.0f)) * wobble;
    // Thrown-up lips of snow either side of the cut.
    const float lip = std::exp(-std::pow((std::fabs(x) - 17.0f) / 3.0f, 2.0f)) * 0.35f;
    const float fadeSides = Smoothstep(31.0f, 26.0f, std::fabs(x));
    const float a = Clamp01(0.6f * groove + lip) * fadeSides;
    // The groove's share of the total picks the colour: blue in the middle, where lip is almost
    // zero, and about 20% blue at x = 17, the crest of the lip. The 1e-4 floor guards the
    // division.
    const Color c = Mix(Hex(0xFFFFFF), Hex(0x6F8DB8), Clamp01(groove / std::max(groove + lip, 1e-4f)));
    return WithAlpha(c, a);
  });
  return image;
}

void EffectTextures::DrawCoin(Image& image, Vec2 c, float r) {
  Painter painter(image);
  const Vec2 light{-0.6f, -0.8f};
  const Sdf disc = [c, r](Vec2 p) { return shape::Circle(p, c, r); };
  const Sdf face = [c, r](Vec2 p) { return shape::Circle(p, c, r * 0.78f); };
  const Sdf star = [c, r](Vec2 p) { return shape::Star(p, c + Vec2{0.0f, r * 0.03f}, r * 0.5f, 5, 2.7f); };
  const Color dark = Hex(0x8A5A0E);
  const Color mid = Hex(0xE9B23A);
  const Color bright = Hex(0xFFF1A6);
  painter.Fill(disc, dark);
  // Rim: a raised ring with ridges round it.
  painter.Fill([&](Vec2 p) { return disc(p) + std::max(1.5f, r * 0.04f); }, [&](Vec2 p) {
    const Vec2 q = p - c;
    // 48 ridges to the turn; a whole number keeps their spacing even where atan2 jumps from pi to
    // -pi.
    const float ridge = 0.5f + 0.5f * std::cos(std::atan2(q.y, q.x) * 48.0f);
    const float lit = Dot(Normalize(q), Normalize(light));
    return Ramp(dark, mid, bright, 0.5f + 0.4f * lit - 0.12f * ridge);
  });
  painter.Fill([&](Vec2 p) { return face(p) + 1.0f; }, [&](Vec2 p) {
    // t is 0.5 at the centre and about 0.99 at the face's lit edge (0.78 / 1.6 + 0.5), so the face
    // spans nearly the whole ramp.
    const float t = Clamp01(Dot(p - c, Normalize(light)) / (r * 1.6f) + 0.5f);
    return Ramp(Hex(0xC98A1E), mid, Hex(0xFFE27A), t);
  });
  // Inner groove between rim and face: dark on the lit side, as a recess is.
  painter.Fill([&](Vec2 p) { return std::fabs(face(p)) - std::max(0.8f, r * 0.02f); }, WithAlpha(dark, 0.75f));
  painter.Fill(star, [&](Vec2 p) {
    const float b = Bevel(star, p, r * 0.12f, light);
    return Ramp(Hex(0xB07818), Hex(0xFFD35A), bright, 0.55f + 0.5f * b);
  });
  // Shine: a soft gloss over the upper-left of the face.
  painter.Fill(face, [&](Vec2 p) {
    const float d = Length(p - (c + Vec2{-r * 0.3f, -r * 0.35f})) / (r * 0.55f);
    return WithAlpha(Hex(0xFFFFFF), 0.35f * Clamp01(1.0f - d));
  });
}

Image EffectTextures::PickupCoin() {
  Image image(128, 128);
  DrawCoin(image, {64.0f, 64.0f}, 60.0f);
  image.BleedEdges(4);
  return image;
}

Image EffectTextures::HintCrate() {
  Image image(128, 128);
  const Noise grain(321);
  // Vertical planks behind a thick frame.
  image.Filter([&](Vec2 p, Color) {
    // 128 / 25.6 gives five planks, numbered 0 to 4. The number shifts the noise and seeds the
    // tint below, so neighbouring planks don't share one continuous grain.
    const int plank = static_cast<int>(p.x / 25.6f);
    const float inPlank = WrapFloat(p.x, 25.6f);
    const float n = grain.Fbm(p.x / 40.0f + static_cast<float>(plank) * 3.0f, p.y / 6.0f, 0, 0, 3);
    Color c = Mix(Hex(0xC9914F), Hex(0x9E6532), 0.5f + 0.6f * n + 0.2f * HashUnit(plank, 1, 322));
    const float edge = std::min(inPlank, 25.6f - inPlank);
    c = Shade(c, 0.6f + 0.4f * Smoothstep(0.0f, 3.0f, edge));
    return Saturate(WithAlpha(c, 1.0f));
  });
  Painter painter(image);
  const Sdf frameOuter = [](Vec2 p) { return shape::RoundBox(p, {64.0f, 64.0f}, {64.0f, 64.0f}, 2.0f); };
  const Sdf frameInner = [](Vec2 p) { return shape::RoundBox(p, {64.0f, 64.0f}, {49.0f, 49.0f}, 3.0f); };
  // The maximum with the negated inner distance cuts the inner box out of the outer one, leaving a
  // border 64 - 49 = 15 pixels thick.
  const Sdf frame = [&](Vec2 p) { return std::max(frameOuter(p), -frameInner(p)); };
  painter.Fill(frame, [&](Vec2 p) {
    const float b = Bevel(frame, p, 5.0f, {-0.6f, -0.8f});
    const float n = grain.Fbm(p.x / 7.0f, p.y / 50.0f, 0, 0, 3);
    return Shade(Mix(Hex(0xE0A868), Hex(0xB37A40), 0.5f + 0.5f * n), 0.9f + 0.35f * b);
  });
  // Inner shadow under the frame.
  painter.Fill(frameInner, [&](Vec2 p) {
    return WithAlpha(Hex(0x2A1808), 0.55f * (1.0f - Smoothstep(0.0f, 8.0f, -frameInner(p))));
  });
  // Metal corner plates with a nail each.
  for (const Vec2 corner : {Vec2{0.0f, 0.0f}, Vec2{128.0f, 0.0f}, Vec2{0.0f, 128.0f}, Vec2{128.0f, 128.0f}}) {
    // Points from the corner into the picture, so one triangle serves all four: for (128, 0) it is
    // (-1, 1), which puts the nail at (119.5, 8.5).
    const Vec2 in{corner.x < 64.0f ? 1.0f : -1.0f, corner.y < 64.0f ? 1.0f : -1.0f};
    const std::vector<Vec2> plate{corner, corner + Vec2{in.x * 30.0f, 0.0f}, corner + Vec2{0.0f, in.y * 30.0f}};
    const Sdf plateShape = [plate](Vec2 p) { return shape::Polygon(p, plate) - 1.0f; };
    painter.Fill(plateShape, [&](Vec2 p) {
      return Mix(Hex(0x5C636E), Hex(0xA7AFBA), 0.5f + 0.5f * Bevel(plateShape, p, 3.0f, {-0.6f, -0.8f}));
    });
    const Vec2 nail = corner + in * 8.5f;
    painter.Fill([nail](Vec2 p) { return shape::Circle(p, nail, 2.6f); }, Hex(0x30343A));
    painter.Fill([nail](Vec2 p) { return shape::Circle(p, nail - Vec2{0.8f, 0.8f}, 1.0f); }, Hex(0xD8DDE3));
  }
  // The question mark.
  Strokes mark;
  StrokeFont::AddText(mark, "?", {64.0f, 64.0f}, 62.0f, 0.0f);
  // The shadow, outline, fill and bevel all query the glyph, so the stroke distance is computed
  // once per pixel here and sampled afterwards. The glyph below keeps a pointer to this field,
  // which must outlive it.
  const DistanceField field(128, 128, [&](Vec2 p) { return mark.Distance(p); });
  // Subtracting 8 turns the distance to the pen's centre line into a stroke 16 pixels wide.
  const Sdf glyph = field.AsSdf(8.0f);
  painter.Shadow(glyph, {2.5f, 3.5f}, 3.0f, WithAlpha(Hex(0x000000), 0.5f));
  painter.Fill([&](Vec2 p) { return glyph(p) - 3.5f; }, Hex(0x3A1E05));
  painter.Fill(glyph, [&](Vec2 p) {
    const float b = Bevel(glyph, p, 4.0f, {-0.6f, -0.8f});
    return Ramp(Hex(0xF08A00), Hex(0xFFC93C), Hex(0xFFF2B0), 0.5f + 0.5f * b + 0.2f * (0.5f - p.y / 128.0f));
  });
  return image;
}

Image EffectTextures::Flare() {
  Image image(128, 128);
  image.Filter([](Vec2 p, Color) {
    const Vec2 q = p - Vec2{64.0f, 64.0f};
    const float r = Length(q) / 63.0f;
    const float angle = std::atan2(q.y, q.x);
    const float core = std::exp(-r * r * 30.0f);
    const float halo = std::exp(-r * 4.0f) * 0.65f;
    // Six strong rays 60 degrees apart, plus six weaker, thinner ones turned by 0.52 / 3 radians,
    // about 10 degrees.
    const float rays = (std::pow(std::fabs(std::cos(angle * 3.0f)), 40.0f) + 0.6f * std::pow(std::fabs(std::cos(angle * 3.0f + 0.52f)), 60.0f)) *
                       std::exp(-r * 2.2f) * 0.7f;
    const float ring = std::exp(-std::pow((r - 0.72f) / 0.04f, 2.0f)) * 0.25f;
    const float i = Clamp01((core + halo + rays + ring) * Smoothstep(1.0f, 0.86f, r));
    Color tint = Mix(Hex(0xFFE9C4), Hex(0xFFFFFF), Clamp01(core * 2.0f));
    // Only the ring turns blue: between rays at r = 0.72 it supplies 0.25 of an intensity near
    // 0.29, so the tint is about 87% blue there.
    tint = Mix(tint, Hex(0xA8D4FF), Clamp01(ring / std::max(i, 1e-4f)));
    return Color{tint.r * i, tint.g * i, tint.b * i, i};
  });
  return image;
}

// The splash screen's backdrop (#0B1F3A): scenes fade through the colour the
// game opens on, so the first fade-in follows the loading screen seamlessly.
Image EffectTextures::Fade() { return Image(8, 8, Hex(0x0B1F3A)); }

// These paths, and the sizes chosen above, are repeated in Manifest::Images(); change both
// together.
void EffectTextures::Write(AssetSink& sink) {
  sink.Png("textures/blob_shadow.png", BlobShadow());
  sink.Png("textures/spark.png", Spark());
  sink.Png("textures/spray.png", Spray());
  sink.Png("textures/trail.png", Trail());
  sink.Png("textures/pickup_coin.png", PickupCoin());
  sink.Png("textures/hint_crate.png", HintCrate());
  sink.Png("textures/flare.png", Flare());
  sink.Png("textures/fade.png", Fade());
}
