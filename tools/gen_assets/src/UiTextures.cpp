/*
 * Draws the menu and HUD pictures from formulas. Shapes are distance functions, negative inside,
 * that Painter fills, shadows or glows onto an Image; later calls cover earlier ones, so call
 * order is layer order. Words take another path: StrokeFont lays out centre lines, a DistanceField
 * holds the distance to them, and Lettering::Paint gives them pen width, outline and colour. Write
 * runs the builders and hands their images to the sink. The builders share only the light
 * direction and the metal colours, so they can run in any order.
 */
#include "UiTextures.h"

#include "AssetSink.h"
#include "DistanceField.h"
#include "EffectTextures.h"
#include "Image.h"
#include "Lettering.h"
#include "Noise.h"
#include "Painter.h"
#include "StrokeFont.h"

namespace {

// Points from the surface towards the light, up and to the left, because y grows downwards. Its
// length is already 1 (0.36 + 0.64).
const Vec2 kLight{-0.6f, -0.8f};

struct Metal {
  Color dark;
  Color mid;
  Color bright;
};

const Metal kGold{Hex(0x8C5A0A), Hex(0xF0B93A), Hex(0xFFF3B0)};
const Metal kSilver{Hex(0x5E6673), Hex(0xC3CAD4), Hex(0xFAFCFF)};
const Metal kBronze{Hex(0x5C2E12), Hex(0xC77B42), Hex(0xFFD1A6)};

// Runs from dark through mid to bright as t rises. Callers may step slightly outside 0 to 1: the
// medal rim's formula can go down to 0.5 - 0.42 - 0.1 = -0.02.
Color MetalShade(const Metal& m, float t) { return Ramp(m.dark, m.mid, m.bright, t); }

}  // namespace

Image UiTextures::Countdown(const std::string& text) {
  Image image(512, 512);
  const bool go = text == "GO";
  // Pen and size chosen so the word fits with its outline and shadow.
  const float cap = go ? 176.0f : 330.0f;
  const float halfWidth = cap * (go ? 0.16f : 0.14f);
  // Letters are spaced by their centre lines, so two half pens are added to leave a tenth of the
  // cap height visible. For GO that is 56.3 + 17.6, about 74 px.
  const float gap = halfWidth * 2.0f + cap * 0.1f;
  Strokes strokes;
  // Centred at 250 rather than 256, which leaves 12 px more room on the right and below, where the
  // shadow falls.
  StrokeFont::AddText(strokes, text, {250.0f, 250.0f}, cap, gap, go ? 0.08f : 0.0f);
  const DistanceField field(512, 512, [&](Vec2 p) { return strokes.Distance(p); });
  LetteringStyle style;
  style.halfWidth = halfWidth;
  style.rimWidth = go ? 6.0f : 8.0f;
  style.outlineWidth = go ? 15.0f : 19.0f;
  style.shadowOffset = {7.0f, 11.0f};
  style.shadowBlur = 10.0f;
  if (text == "3") {
    style.top = Hex(0xFF8A7A);
    style.bottom = Hex(0xD1182B);
  } else if (text == "2") {
    style.top = Hex(0xFFC46B);
    style.bottom = Hex(0xE8620C);
  } else if (text == "1") {
    style.top = Hex(0xFFF39A);
    style.bottom = Hex(0xF0A800);
  } else {
    // Any text other than the three digits gets these greens, but only GO gets the smaller size
    // and the slant.
    style.top = Hex(0xB6FF8A);
    style.bottom = Hex(0x1FA83A);
  }
  // The last two arguments are the top and bottom of the capitals: 85 and 415 for a digit, 162 and
  // 338 for GO. They must follow the text centre and cap height used above.
  Lettering::Paint(image, field, style, 250.0f - cap * 0.5f, 250.0f + cap * 0.5f);
  image.BleedEdges(4);
  return image;
}

Image UiTextures::Medal(int place) {
  // Any place other than 0 or 1 falls through to bronze, and the ribbon colour below follows the
  // same rule.
  const Metal& metal = place == 0 ? kGold : (place == 1 ? kSilver : kBronze);
  const Color ribbonMain = place == 0 ? Hex(0xD62839) : (place == 1 ? Hex(0x2B59C3) : Hex(0x2A9D5C));
  Image image(512, 512);
  Painter painter(image);
  const Vec2 c{256.0f, 320.0f};
  const float r = 168.0f;

  // Ribbon: two straps crossing behind the medal, each with a pale centre stripe.
  struct Strap {
    Vec2 top;
    Vec2 bottom;
    float shade;
  };
  // The darker strap comes first, so the brighter one lies over it at the crossing. The tops start
  // above the image and the bottoms end inside the disc painted later, so no strap end shows.
  const Strap straps[2] = {{{362.0f, -10.0f}, {224.0f, 250.0f}, 0.78f}, {{150.0f, -10.0f}, {288.0f, 250.0f}, 1.0f}};
  for (const Strap& s : straps) {
    const Vec2 along = Normalize(s.bottom - s.top);
    // A unit vector at right angles to the strap, so the dot product in the fill is the signed
    // distance from the strap's centre line, from -46 to 46.
    const Vec2 across{-along.y, along.x};
    const float half = 46.0f;
    const std::vector<Vec2> quad{s.top - across * half, s.top + across * half, s.bottom + across * half, s.bottom - across * half};
    const Sdf strap = [quad](Vec2 p) { return shape::Polygon(p, quad); };
    painter.Shadow(strap, {4.0f, 6.0f}, 6.0f, WithAlpha(Hex(0x000000), 0.3f));
    painter.Fill(strap, [&](Vec2 p) {
      const float x = Dot(p - s.top, across);
      Color col = ribbonMain;
      col = Mix(col, Hex(0xF4F1E8), Coverage(std::fabs(x) - 11.0f));
      // Two darker bands, 4 px wide, centred 38 px either side of the middle; the outer fabs makes
      // one expression serve both.
      col = Mix(col, Shade(ribbonMain, 0.7f), Coverage(std::fabs(std::fabs(x) - 38.0f) - 2.0f));
      // Soft fold shading across the strap.
      col = Shade(col, s.shade * (0.86f + 0.14f * std::cos(x / half * 1.4f)));
      return col;
    });
  }
  const Sdf disc = [&](Vec2 p) { return shape::Circle(p, c, r); };
  painter.Shadow(disc, {6.0f, 10.0f}, 12.0f, WithAlpha(Hex(0x000000), 0.45f));
  // The rim that follows is 4 px smaller, so this dark fill stays visible as the medal's outer
  // edge.
  painter.Fill(disc, metal.dark);
  // Reeded rim.
  painter.Fill([&](Vec2 p) { return disc(p) + 4.0f; }, [&](Vec2 p) {
    const Vec2 q = p - c;
    // Gives 90 ridges, one every 4 degrees. The factor must stay a whole number, or the pattern
    // would break where atan2 jumps from pi to -pi.
    const float ridge = 0.5f + 0.5f * std::cos(std::atan2(q.y, q.x) * 90.0f);
    const float lit = Dot(Normalize(q), Normalize(kLight));
    return MetalShade(metal, 0.5f + 0.42f * lit - 0.1f * ridge);
  });
  const Sdf face = [&](Vec2 p) { return shape::Circle(p, c, r * 0.82f); };
  painter.Fill([&](Vec2 p) { return face(p) + 2.0f; }, [&](Vec2 p) {
    // A face sunk below the rim: lit on the far side, with a broad sheen.
    const float t = Clamp01(0.5f - Dot(p - c, Normalize(kLight)) / (r * 2.2f));
    const float sheen = std::exp(-std::pow((Dot(p - c, Normalize(Vec2{1.0f, -1.0f})) + 20.0f) / 60.0f, 2.0f));
    return MetalShade(metal, 0.35f + 0.4f * t + 0.3f * sheen);
  });
  // A 5 px dark groove from 1.5 px outside the face circle to 3.5 px inside it. It covers the join
  // with the face fill, which stops 2 px inside the circle.
  painter.Fill([&](Vec2 p) { return std::fabs(face(p) + 1.0f) - 2.5f; }, WithAlpha(metal.dark, 0.8f));
  // Laurel dots round the face and a raised star in the middle.
  for (int i = 0; i < 24; ++i) {
    const float a = static_cast<float>(i) * kTau / 24.0f;
    // The beads sit every 15 degrees at radius 117.6. The star reaches about 88, so the two stay
    // clear of each other.
    const Vec2 at = Polar(c, r * 0.7f, a);
    const Sdf bead = [at](Vec2 p) { return shape::Circle(p, at, 6.0f); };
    painter.Fill(bead, [&](Vec2 p) { return MetalShade(metal, 0.5f + 0.5f * Bevel(bead, p, 5.0f, kLight)); });
  }
  const Sdf star = [&](Vec2 p) { return shape::Star(p, c + Vec2{0.0f, 4.0f}, r * 0.5f, 5, 2.6f) - 4.0f; };
  painter.Shadow(star, {3.0f, 5.0f}, 5.0f, WithAlpha(metal.dark, 0.7f));
  painter.Fill(star, [&](Vec2 p) { return MetalShade(metal, 0.55f + 0.5f * Bevel(star, p, 16.0f, kLight)); });
  // Highlight glint on the rim.
  painter.Fill(disc, [&](Vec2 p) {
    // The glint's centre is about 139 px from the medal's centre and its radius is 38 px, so it
    // would reach past the 168 px edge; filling through the disc shape cuts it off there.
    const float d = Length(p - (c + Vec2{-r * 0.55f, -r * 0.62f})) / 38.0f;
    return WithAlpha(Hex(0xFFFFFF), 0.55f * Clamp01(1.0f - d));
  });
  image.BleedEdges(4);
  return image;
}

Image UiTextures::Star(bool full) {
  Image image(128, 128);
  Painter painter(image);
  const Vec2 c{64.0f, 68.0f};
  // Subtracting a constant from a distance grows the shape and rounds its points. The same trick
  // makes the outlines in the other pictures.
  const Sdf star = [c](Vec2 p) { return shape::Star(p, c, 52.0f, 5, 2.7f) - 5.0f; };
  if (full) {
    painter.Shadow(star, {2.0f, 4.0f}, 4.0f, WithAlpha(Hex(0x000000), 0.4f));
    painter.Fill([&](Vec2 p) { return star(p) - 4.0f; }, Hex(0x8A3C00));
    painter.Fill(star, [&](Vec2 p) {
      Color col = Mix(Hex(0xFFE766), Hex(0xFF9A0A), Clamp01((p.y - 14.0f) / 100.0f));
      const float b = Bevel(star, p, 9.0f, kLight);
      // The bevel value is signed: slopes facing the light are tinted by up to half, while those
      // turned away use the weaker factor 0.3.
      col = b > 0.0f ? Tint(col, 0.5f * b) : Tint(col, 0.3f * b);
      // Gloss covers the part above a wavy line near y = 58. The edges of Smoothstep are given in
      // falling order, so it is zero within 2 px of the border and full from 10 px inside.
      const float gloss = Coverage(p.y - 58.0f + 6.0f * std::sin(p.x / 20.0f)) * Smoothstep(-2.0f, -10.0f, star(p));
      return Tint(col, 0.3f * gloss);
    });
  } else {
    painter.Fill([&](Vec2 p) { return star(p) - 4.0f; }, WithAlpha(Hex(0x9AA6BA), 0.95f));
    painter.Fill(star, [&](Vec2 p) {
      const float b = Bevel(star, p, 7.0f, kLight);
      // Only slopes turned away from the light are lightened, the reverse of the full star, so
      // this one looks hollow. The fill is partly transparent, so the pale backing beneath it also
      // affects the colour.
      return WithAlpha(Mix(Hex(0x1E2636), Hex(0x3A4660), Clamp01(-b)), 0.62f);
    });
  }
  image.BleedEdges(4);
  return image;
}

Image UiTextures::Padlock() {
  Image image(256, 256);
  Painter painter(image);
  const Sdf shackle = [](Vec2 p) {
    // Only the upper half of the ring is used; the huge value below y = 104 lets the legs win the
    // min. The legs stand at 128 - 50 and 128 + 50 with the same 15 px, so they continue the arc
    // without a step.
    const float arc = p.y < 104.0f ? shape::Ring(p, {128.0f, 104.0f}, 50.0f, 15.0f) : 1e9f;
    const float legs = std::min(shape::Capsule(p, {78.0f, 104.0f}, {78.0f, 140.0f}, 15.0f),
                                shape::Capsule(p, {178.0f, 104.0f}, {178.0f, 140.0f}, 15.0f));
    return std::min(arc, legs);
  };
  const Sdf body = [](Vec2 p) { return shape::RoundBox(p, {128.0f, 176.0f}, {88.0f, 64.0f}, 22.0f); };
  const Sdf keyhole = [](Vec2 p) {
    const std::vector<Vec2> slot{{121.0f, 168.0f}, {135.0f, 168.0f}, {141.0f, 206.0f}, {115.0f, 206.0f}};
    return std::min(shape::Circle(p, {128.0f, 164.0f}, 15.0f), shape::Polygon(p, slot));
  };
  // The union is used for the shadow and first outline, so the two parts cast one shadow instead
  // of the body casting one on the shackle.
  const Sdf all = [&](Vec2 p) { return std::min(shackle(p), body(p)); };
  const Color ink = Hex(0x1E2230);
  painter.Shadow(all, {5.0f, 8.0f}, 8.0f, WithAlpha(Hex(0x000000), 0.4f));
  painter.Fill([&](Vec2 p) { return all(p) - 5.0f; }, ink);
  painter.Fill(shackle, [&](Vec2 p) {
    return MetalShade(kSilver, 0.45f + 0.55f * Bevel(shackle, p, 14.0f, kLight));
  });
  // The body outline is painted again because the shackle has just covered part of the first one.
  // This puts the body in front, hiding the lower ends of the legs.
  painter.Fill([&](Vec2 p) { return body(p) - 5.0f; }, ink);
  painter.Fill(body, [&](Vec2 p) {
    // Falls from 0.75 at the body's top (y = 112) to 0.15 at its bottom (y = 240).
    const float t = Clamp01(0.75f - (p.y - 112.0f) / 128.0f * 0.6f);
    return MetalShade(kGold, t * 0.8f + 0.45f * Bevel(body, p, 12.0f, kLight));
  });
  painter.Fill([&](Vec2 p) { return keyhole(p) - 3.0f; }, MetalShade(kGold, 0.9f));
  painter.Fill(keyhole, Hex(0x2A1A08));
  image.BleedEdges(4);
  return image;
}

Image UiTextures::Token() {
  Image image(128, 128);
  Painter painter(image);
  painter.Shadow([](Vec2 p) { return shape::Circle(p, {64.0f, 64.0f}, 56.0f); }, {2.0f, 4.0f}, 4.0f,
                 WithAlpha(Hex(0x000000), 0.4f));
  // Extends 3 px beyond the coin, which is drawn over it next, and so remains as a dark outline.
  painter.Fill([](Vec2 p) { return shape::Circle(p, {64.0f, 64.0f}, 59.0f); }, Hex(0x5A3606));
  EffectTextures::DrawCoin(image, {64.0f, 64.0f}, 56.0f);
  image.BleedEdges(4);
  return image;
}

Image UiTextures::Badge(const std::string& label) {
  Image image(256, 256);
  Painter painter(image);
  const Vec2 c{128.0f, 128.0f};
  const Sdf burst = [c](Vec2 p) { return shape::Star(p, c, 106.0f, 18, 3.0f) - 9.0f; };
  const Sdf inner = [c](Vec2 p) { return shape::Circle(p, c, 86.0f); };
  painter.Shadow(burst, {4.0f, 6.0f}, 6.0f, WithAlpha(Hex(0x000000), 0.4f));
  painter.Fill([&](Vec2 p) { return burst(p) - 4.0f; }, Hex(0x5A1208));
  painter.Fill(burst, [&](Vec2 p) {
    const Color col = Mix(Hex(0xFFC23D), Hex(0xF26A1B), Clamp01((p.y - 20.0f) / 220.0f));
    return Tint(col, 0.4f * Bevel(burst, p, 8.0f, kLight));
  });
  painter.Fill([&](Vec2 p) { return inner(p) - 7.0f; }, Hex(0xFFFFFF));
  painter.Fill(inner, [&](Vec2 p) {
    const Color col = Mix(Hex(0xFF6B4A), Hex(0xC41A1A), Clamp01((p.y - 42.0f) / 172.0f));
    // The gloss ends on a curve: at y = 118 in the middle, but about 15 px higher at the sides of
    // the circle (0.002 * 86 * 86).
    const float gloss = Coverage(p.y - 118.0f + 0.002f * (p.x - 128.0f) * (p.x - 128.0f)) * Smoothstep(0.0f, -6.0f, inner(p));
    return Tint(col, 0.22f * gloss);
  });
  if (!label.empty()) {
    Strokes strokes;
    StrokeFont::AddText(strokes, label, {126.0f, 130.0f}, 80.0f, 24.0f);
    const DistanceField field(256, 256, [&](Vec2 p) { return strokes.Distance(p); });
    LetteringStyle style;
    style.halfWidth = 12.0f;
    style.rimWidth = 0.0f;
    style.outlineWidth = 7.0f;
    style.top = Hex(0xFFFFFF);
    style.bottom = Hex(0xFFE9C2);
    style.outline = Hex(0x5A1208);
    style.shadowOffset = {3.0f, 4.0f};
    style.shadowBlur = 3.0f;
    style.gloss = 0.0f;
    // 90 and 170 are the text centre 130 minus and plus half the cap height of 80; change them
    // together with the AddText call.
    Lettering::Paint(image, field, style, 90.0f, 170.0f);
  }
  image.BleedEdges(4);
  return image;
}

Image UiTextures::PageDot(bool filled) {
  Image image(32, 32);
  Painter painter(image);
  if (filled) {
    painter.Fill([](Vec2 p) { return shape::Circle(p, {16.0f, 16.0f}, 12.0f); }, Hex(0xFFFFFF));
  } else {
    painter.Fill([](Vec2 p) { return shape::Ring(p, {16.0f, 16.0f}, 10.5f, 2.0f); }, Hex(0xFFFFFF));
  }
  image.BleedEdges(4);
  return image;
}

Image UiTextures::Button() {
  Image image(256, 96);
  Painter painter(image);
  // Spans y = 6 to 86 in a 96 px image, leaving the larger space below for the shadow.
  const Sdf box = [](Vec2 p) { return shape::RoundBox(p, {128.0f, 46.0f}, {122.0f, 40.0f}, 32.0f); };
  painter.Shadow(box, {0.0f, 3.0f}, 4.0f, WithAlpha(Hex(0x000000), 0.35f));
  painter.Fill(box, [&](Vec2 p) {
    const float d = box(p);
    Color c = Grey(1.0f - 0.1f * Clamp01((p.y - 8.0f) / 78.0f));
    // Soft border: the outer few pixels darken, with a bright inner line below them.
    c = Mix(c, Grey(0.74f), Smoothstep(-6.0f, -0.5f, d));
    // The bright line is about 1.6 px wide, 7.5 px inside the edge. It is at full strength down to
    // y = 12 and gone by y = 52, so only the upper half catches light.
    c = Mix(c, Grey(1.0f), 0.7f * Coverage(std::fabs(d + 7.5f) - 0.8f) * Clamp01((52.0f - p.y) / 40.0f));
    return c;
  });
  image.BleedEdges(4);
  return image;
}

Image UiTextures::Panel() {
  Image image(256, 256);
  Painter painter(image);
  // The box starts 8 px in and has 36 px corners, so a 9-slice cut needs margins of at least 44 px
  // to keep the corners unstretched.
  const Sdf box = [](Vec2 p) { return shape::RoundBox(p, {128.0f, 128.0f}, {120.0f, 120.0f}, 36.0f); };
  painter.Glow(box, 7.0f, WithAlpha(Hex(0xFFFFFF), 0.3f));
  painter.Fill(box, [&](Vec2 p) {
    const float d = box(p);
    const float border = Smoothstep(-7.0f, -3.0f, d);
    // The colour is white throughout and only the opacity varies: 0.86 inside, rising to 1 over
    // the outer pixels.
    return WithAlpha(Hex(0xFFFFFF), Mix(0.86f, 1.0f, border));
  });
  image.BleedEdges(4);
  return image;
}

Image UiTextures::TouchStick() {
  Image image(256, 256);
  Painter painter(image);
  const Vec2 c{128.0f, 128.0f};
  painter.Fill([c](Vec2 p) { return shape::Circle(p, c, 112.0f); }, WithAlpha(Hex(0xFFFFFF), 0.14f));
  painter.Fill([c](Vec2 p) { return shape::Ring(p, c, 113.0f, 7.0f); }, WithAlpha(Hex(0xFFFFFF), 0.9f));
  painter.Fill([c](Vec2 p) { return shape::Ring(p, c, 62.0f, 2.0f); }, WithAlpha(Hex(0xFFFFFF), 0.35f));
  for (int i = 0; i < 4; ++i) {
    const float a = static_cast<float>(i) * kTau / 4.0f;
    const Vec2 tip = Polar(c, 96.0f, a);
    const Vec2 back = Polar(c, 80.0f, a);
    // Polar around the origin gives an offset, not a position; added to and subtracted from the
    // back point, it forms the arrow's 22 px base.
    const Vec2 side = Polar({0.0f, 0.0f}, 11.0f, a + kPi / 2.0f);
    const std::vector<Vec2> arrow{tip, back + side, back - side};
    painter.Fill([arrow](Vec2 p) { return shape::Polygon(p, arrow) - 2.0f; }, WithAlpha(Hex(0xFFFFFF), 0.7f));
  }
  image.BleedEdges(4);
  return image;
}

Image UiTextures::TouchButton() {
  Image image(128, 128);
  Painter painter(image);
  const Vec2 c{64.0f, 64.0f};
  painter.Fill([c](Vec2 p) { return shape::Circle(p, c, 56.0f); }, [c](Vec2 p) {
    // Opacity goes from 0.42 at a spot up and left of the centre to 0.3 at 50 px from it.
    return WithAlpha(Hex(0xFFFFFF), 0.3f + 0.12f * Clamp01(1.0f - Length(p - (c + Vec2{-14.0f, -18.0f})) / 50.0f));
  });
  painter.Fill([c](Vec2 p) { return shape::Ring(p, c, 57.0f, 4.0f); }, WithAlpha(Hex(0xFFFFFF), 0.92f));
  image.BleedEdges(4);
  return image;
}

Image UiTextures::Logo() {
  Image image(1024, 256);
  const std::string word = "POWDERLINE";
  const float skew = 0.16f;
  float cap = 120.0f;
  auto gapFor = [](float capHeight) { return capHeight * 0.44f; };
  // Fit the word (centre lines + pen + outline + slant) into the width.
  const float margin = 2.0f * (cap * 0.14f + 20.0f) + cap * skew;
  // The divisor is the word's width at cap height 1: the letters plus nine gaps of 0.44 between
  // ten letters. The 0.44 must match gapFor and the 9 must match the word. The margin was worked
  // out for the largest cap (2 * 36.8 + 19.2 = 92.8 px), so it still suffices when cap shrinks.
  cap = std::min(cap, (1024.0f - margin) / (StrokeFont::TextWidth(word, 1.0f, 0.0f) + 0.44f * 9.0f));
  const float halfWidth = cap * 0.14f;
  const Vec2 centre{512.0f - cap * skew * 0.5f, 136.0f};
  Strokes strokes;
  StrokeFont::AddText(strokes, word, centre, cap, gapFor(cap), skew);
  const DistanceField field(1024, 256, [&](Vec2 p) { return strokes.Distance(p); });
  const float capTop = centre.y - cap * 0.5f;
  const float capBottom = centre.y + cap * 0.5f;

  LetteringStyle style;
  style.halfWidth = halfWidth;
  style.rimWidth = 5.0f;
  style.outlineWidth = 11.0f;
  style.rim = Hex(0xBFE6FA);
  style.top = Hex(0x8FD3FF);
  style.bottom = Hex(0x1A5FB4);
  style.outline = Hex(0x0B1E45);
  style.shadowOffset = {6.0f, 8.0f};
  style.gloss = 0.18f;
  Lettering::Paint(image, field, style, capTop, capBottom);

  // Snow caps on every upward-facing edge: where the letter is a few pixels below (the
  // snow heaps up that high) but missing a little way above. Lumps vary along the word.
  const Noise lumps(501);
  const float depth = cap * 0.15f;
  // The max of two distances is their overlap: inside the letter `heap` px below the point, and
  // outside it `depth` px above. For a flat edge at y = 100 with heap 8 and depth 18, snow covers
  // y = 92 to 118. The noise depends on x alone, so the heap height is constant down each column.
  const Sdf snow = [&](Vec2 p) {
    const float heap = 4.0f + 8.0f * (0.5f + 0.5f * lumps.Fbm(p.x / 22.0f, 0.5f, 0, 0, 3));
    const float restsOnLetter = field.Sample(p + Vec2{0.0f, heap}) - halfWidth;
    const float openAbove = halfWidth - field.Sample(p - Vec2{0.0f, depth});
    return std::max(restsOnLetter, openAbove);
  };
  Painter painter(image);
  // Painted after the lettering, so that the snow's outline also covers the letter's rim where the
  // heap rises above it.
  painter.Fill([&](Vec2 p) { return snow(p) - 4.0f; }, style.outline);
  painter.Shadow(snow, {0.0f, 3.0f}, 2.0f, WithAlpha(Hex(0x5C8FC4), 0.8f));
  painter.Fill(snow, [&](Vec2 p) {
    // Samples the snow 3 px further down. Where that point is still inside, the pixel stays white;
    // where it has left the snow, near the lower edge, the colour moves towards pale blue.
    const float under = Smoothstep(-depth * 0.6f, 0.0f, -snow(p - Vec2{0.0f, -3.0f}));
    Color c = Mix(Hex(0xFFFFFF), Hex(0xD6E8F8), 1.0f - under);
    return Tint(c, 0.0f);
  });
  // A few sparkles on the snow.
  const Vec2 glints[] = {{centre.x - 380.0f, capTop - 6.0f}, {centre.x - 40.0f, capTop - 4.0f}, {centre.x + 300.0f, capTop - 8.0f}};
  for (const Vec2 g : glints) {
    painter.Fill([g](Vec2 p) { return shape::Star(p, g, 14.0f, 4, 3.8f); }, Hex(0xFFFFFF));
    painter.Glow([g](Vec2 p) { return shape::Circle(p, g, 2.0f); }, 14.0f, WithAlpha(Hex(0xFFFFFF), 0.6f));
  }
  image.BleedEdges(4);
  return image;
}

void UiTextures::Write(AssetSink& sink) {
  sink.Png("textures/ui/countdown3.png", Countdown("3"));
  sink.Png("textures/ui/countdown2.png", Countdown("2"));
  sink.Png("textures/ui/countdown1.png", Countdown("1"));
  sink.Png("textures/ui/countdown_go.png", Countdown("GO"));
  sink.Png("textures/ui/medal_gold.png", Medal(0));
  sink.Png("textures/ui/medal_silver.png", Medal(1));
  sink.Png("textures/ui/medal_bronze.png", Medal(2));
  sink.Png("textures/ui/star_full.png", Star(true));
  sink.Png("textures/ui/star_empty.png", Star(false));
  sink.Png("textures/ui/padlock.png", Padlock());
  sink.Png("textures/ui/token.png", Token());
  sink.Png("textures/ui/badge.png", Badge(""));
  // Writes badge_x2.png to badge_x6.png, each labelled with its own multiplier.
  for (int n = 2; n <= 6; ++n) sink.Png("textures/ui/badge_x" + std::to_string(n) + ".png", Badge("x" + std::to_string(n)));
  sink.Png("textures/ui/dot.png", PageDot(false));
  sink.Png("textures/ui/dot_filled.png", PageDot(true));
  sink.Png("textures/ui/button.png", Button());
  sink.Png("textures/ui/panel.png", Panel());
  sink.Png("textures/ui/touch_stick.png", TouchStick());
  sink.Png("textures/ui/touch_button.png", TouchButton());
  sink.Png("textures/ui/logo.png", Logo());
}
