/*
 * Paints one 256 by 256 texture sheet for each outfit. Describe supplies the patterns and colours,
 * and Make fills the sheet in three passes: cloth everywhere, with the jacket above y = 128 and
 * the trousers below, then the helmet and goggles in the square from x = 128 to 192 above y = 64,
 * then skin in the square to its right. The order matters, since the later passes replace cloth
 * already painted there. Write repeats this for each id and hands the images to the sink.
 */
#include "OutfitTextures.h"

#include <string>

#include "AssetSink.h"
#include "Image.h"
#include "Noise.h"
#include "Painter.h"
#include "Patterns.h"

namespace {

// Look of one outfit. Quilted affects the jacket alone, and the pattern seeds are filled in later
// by Make.
struct Outfit {
  PatternStyle jacket;
  PatternStyle trousers;
  Color helmet;
  bool quilted = false;
};

using K = PatternKind;

PatternStyle P(K kind, std::uint32_t base, std::uint32_t alt = 0, std::uint32_t accent = 0, float scale = 24.0f,
               float angle = 0.0f) {
  return {kind, Hex(base), Hex(alt), Hex(accent), scale, angle, 1};
}

// Maps an id to its look; ids without a case of their own get the circuit design. The gold shading
// in Make depends on kGoldId and not on the pattern, so moving the K::Gold entry means changing
// that constant as well.
Outfit Describe(int id) {
  switch (id) {
    case 0: return {P(K::Solid, 0xD62828), P(K::Solid, 0x2B2D42), Hex(0xF5F5F5), true};
    case 1: return {P(K::Stripes, 0x1D5FBF, 0xF4F7FB, 0x0B2E66, 30.0f), P(K::Solid, 0x14213D), Hex(0x1D5FBF)};
    case 2: return {P(K::Camo, 0x5B6B3A, 0x3E4A26, 0x8C8A5A, 38.0f), P(K::Camo, 0x4E5B31, 0x343F20, 0x7D7B50, 38.0f), Hex(0x3E4A26)};
    case 3: return {P(K::Plaid, 0xB3141B, 0x1A1A1A, 0xF2C14E, 40.0f), P(K::Solid, 0x1B1B1E), Hex(0x1B1B1E), false};
    case 4: return {P(K::Gradient, 0xFFB347, 0xFF5E62, 0x7B2FF7), P(K::Solid, 0x3A1C71), Hex(0xFF5E62)};
    case 5: return {P(K::Stars, 0x1B2A6B, 0xFFD23F, 0, 36.0f), P(K::Solid, 0x101A40), Hex(0xFFD23F), true};
    case 6: return {P(K::Flames, 0x151515, 0xE63900, 0xFF9A1F, 30.0f), P(K::Flames, 0x151515, 0xE63900, 0xFF9A1F, 26.0f), Hex(0x151515)};
    case 7: return {P(K::Dots, 0xFF8FB1, 0xFFFFFF, 0, 30.0f), P(K::Solid, 0x7A1F4B), Hex(0xFFFFFF)};
    case 8: return {P(K::Stripes, 0xFFCC00, 0x1A1A1A, 0x1A1A1A, 40.0f, 0.75f), P(K::Solid, 0x3C3C3C), Hex(0xFFCC00)};
    case 9: return {P(K::Chevrons, 0x0FA3B1, 0xF7F4EA, 0xEDDEA4, 26.0f), P(K::Solid, 0x0B3C49), Hex(0xF7F4EA)};
    case 10: return {P(K::Camo, 0xEEF2F6, 0xC4CED8, 0x96A4B6, 34.0f), P(K::Camo, 0xE4E9EF, 0xB9C4D0, 0x8E9CAE, 34.0f), Hex(0xFFFFFF), true};
    case 11: return {P(K::TieDye, 0xFFFFFF), P(K::Solid, 0x3B5B92), Hex(0xFF6FB5)};
    case 12: return {P(K::Gold, 0xE0A82E, 0, 0, 22.0f), P(K::Gold, 0xE0A82E, 0, 0, 26.0f), Hex(0xF2C44A), true};
    case 13: return {P(K::Argyle, 0x2E4057, 0x66A182, 0xF1E9DA, 34.0f), P(K::Solid, 0x1F2B3A), Hex(0x66A182)};
    case 14: return {P(K::Pinstripes, 0x222831, 0xC9CED6, 0, 14.0f), P(K::Pinstripes, 0x222831, 0xC9CED6, 0, 14.0f), Hex(0x222831)};
    case 15: return {P(K::ColorBlock, 0x00A6A6, 0xF4D35E, 0xEE6C4D), P(K::Solid, 0x2D3047), Hex(0xEE6C4D)};
    case 16: return {P(K::Leopard, 0xE3B565, 0xA36A2C, 0x2B1A0E, 26.0f), P(K::Solid, 0x1E1E1E), Hex(0x1E1E1E)};
    case 17: return {P(K::Lightning, 0x3D348B, 0x7678ED, 0xFFEE55, 30.0f), P(K::Solid, 0x231E52), Hex(0xFFEE55)};
    case 18: return {P(K::Hexagons, 0xF6AE2D, 0xF26419, 0x4A2A00, 22.0f), P(K::Solid, 0x33261D), Hex(0xF6AE2D)};
    case 19: return {P(K::Waves, 0x0077B6, 0x00B4D8, 0xCAF0F8, 26.0f), P(K::Solid, 0x023E8A), Hex(0xCAF0F8), true};
    case 20: return {P(K::Plaid, 0x1E5631, 0x0C2D48, 0xE4C95B, 44.0f), P(K::Plaid, 0x0C2D48, 0x1E5631, 0xE4C95B, 30.0f), Hex(0x1E5631)};
    case 21: return {P(K::Pixels, 0xA08D68, 0x6E5F45, 0xD1C19A, 36.0f), P(K::Pixels, 0x968461, 0x66583F, 0xC8B68E, 36.0f), Hex(0x6E5F45)};
    case 22: return {P(K::Galaxy, 0x0D0628, 0x7B2CBF, 0x3A86FF, 60.0f), P(K::Galaxy, 0x0A0520, 0x5A189A, 0x3A86FF, 50.0f), Hex(0x0D0628)};
    case 23: return {P(K::Hearts, 0xF7F0F5, 0xE63946, 0, 30.0f), P(K::Solid, 0xC1121F), Hex(0xE63946)};
    default: return {P(K::Circuit, 0x0B0F1A, 0x39FF14, 0x00E5FF, 28.0f), P(K::Circuit, 0x0B0F1A, 0x00E5FF, 0x39FF14, 32.0f), Hex(0x0B0F1A)};
  }
}

// Both tables are indexed with id % 6 and need six entries. Sharing the index ties the two
// together, so outfits 0 and 6 have the same skin and the same lens colour.
const std::uint32_t kSkins[] = {0xF1C7A5, 0xE0AC82, 0xC68A5E, 0x8D5A3B, 0x5E3A26, 0xF5D0B5};
const std::uint32_t kLenses[] = {0xFF7A1A, 0x2E9BFF, 0x3DDC84, 0xB05CFF, 0xFFC83D, 0xFF3D6E};

}  // namespace

Image OutfitTextures::Make(int id) {
  Outfit outfit = Describe(id);
  // Jacket and trousers get different seeds, so an outfit that uses one pattern kind for both does
  // not draw them from the same random sequence.
  outfit.jacket.seed = 100u + static_cast<std::uint32_t>(id);
  outfit.trousers.seed = 200u + static_cast<std::uint32_t>(id);
  const bool gold = id == kGoldId;

  Image image(256, 256);
  // Each brush is given the origin and size of its own half of the sheet, the jacket from y = 0
  // and the trousers from y = 128.
  const Brush jacket = Patterns::Make(outfit.jacket, {0.0f, 0.0f}, {256.0f, 128.0f});
  const Brush trousers = Patterns::Make(outfit.trousers, {0.0f, 128.0f}, {256.0f, 128.0f});
  const Noise weave(900u + static_cast<std::uint32_t>(id));

  image.Filter([&](Vec2 p, Color) {
    const bool top = p.y < 128.0f;
    Color c = top ? jacket(p) : trousers(p);
    c.a = 1.0f;
    // Cloth grain: fine noise, stronger on matt fabrics than on the gold.
    const float grain = weave.Perlin(p.x / 2.5f, p.y / 2.5f) * (gold ? 0.02f : 0.045f);
    c = Shade(c, 1.0f + grain);
    if (top) {
      if (outfit.quilted) {
        // Quilt rows are 21 pixels high and start at y = 14, just below the collar. u runs from 0
        // to 1 down a row, and the sine makes the row brightest in its middle, from 0.93 at the
        // edges to 1.02.
        const float u = WrapFloat(p.y - 14.0f, 21.0f) / 21.0f;
        c = Shade(c, 0.93f + 0.09f * std::sin(u * kPi));
        c = Shade(c, 1.0f - 0.25f * Coverage(std::fabs(u * 21.0f - 0.5f) - 0.6f));
      }
      if (p.y < 14.0f) {
        // Collar: darker, with a lit rolled edge at its lower side.
        c = Shade(c, gold ? 0.7f : 0.55f);
        c = Tint(c, 0.18f * Coverage(std::fabs(p.y - 12.5f) - 0.8f));
      }
      // Hem: the last ten pixel rows of the jacket are darkened and ribbed, with a thin dark line
      // where they begin.
      if (p.y >= 118.0f) {
        c = Shade(c, 0.78f + 0.08f * Patterns::Band(p.x, 4.0f, 0.5f));
        c = Shade(c, 1.0f - 0.3f * Coverage(std::fabs(p.y - 118.5f) - 0.6f));
      }
      // Side seams so the jacket reads as sewn panels.
      c = Shade(c, 1.0f - 0.18f * Coverage(std::fabs(WrapFloat(p.x, 128.0f) - 64.0f) - 0.6f));
    } else {
      // Trousers: knee seams and cuffs.
      c = Shade(c, 1.0f - 0.15f * Coverage(std::fabs(p.y - 196.0f) - 0.6f));
      if (p.y >= 246.0f) {
        c = Shade(c, 0.72f);
        c = Shade(c, 1.0f - 0.3f * Coverage(std::fabs(p.y - 246.5f) - 0.6f));
      }
      // Seams at x = 64 and x = 192, the same columns as on the jacket.
      c = Shade(c, 1.0f - 0.2f * Coverage(std::fabs(WrapFloat(p.x, 128.0f) - 64.0f) - 0.6f));
    }
    return Saturate(c);
  });

  // Helmet: glossy shell shading, goggles strap and lens underneath.
  const Color lens = gold ? Hex(0x5A3A10) : Hex(kLenses[id % 6]);
  image.Filter([&](Vec2 p, Color c) {
    // Pixels outside the helmet square keep the cloth colour from the first pass.
    if (p.x < 128.0f || p.x >= 192.0f || p.y >= 64.0f) return c;
    const Vec2 q{p.x - 128.0f, p.y};
    Color h = outfit.helmet;
    h = Shade(h, 1.08f - 0.35f * (q.y / 40.0f));
    // Replaces the plain shading instead of adding to it. The ramp position falls from 0.9 at the
    // top to about 0.04 where the strap begins at y = 38, so the light tone is at the crown.
    if (gold) h = Ramp(Hex(0x9A6A14), Hex(0xE8B43C), Hex(0xFFF1A8), 0.9f - q.y / 44.0f);
    h = Tint(h, 0.55f * Coverage(shape::Ellipse(q, {22.0f, 12.0f}, {14.0f, 6.0f})));
    h.a = 1.0f;
    // From here down the strap replaces the shell, and the lens is then laid over the strap.
    if (q.y >= 38.0f) {
      h = Hex(0x1C1C22);
      h = Shade(h, 1.0f + 0.25f * Patterns::Band(q.x, 6.0f, 0.5f));
      const float lensShape = shape::RoundBox(q, {32.0f, 50.0f}, {27.0f, 9.5f}, 6.0f);
      // The lens is centred at y = 50 with a half height of 9.5, so it spans 40.5 to 59.5, and
      // dividing by 19 runs the ramp exactly once over it.
      Color glass = Ramp(Tint(lens, 0.5f), lens, Shade(lens, 0.45f), (q.y - 40.5f) / 19.0f);
      glass = Tint(glass, 0.45f * Coverage(std::fabs(q.x - q.y * 0.7f - 2.0f) - 2.5f));
      // The pale frame extends 1.2 pixels outside the lens shape and the glass stops 0.8 inside
      // it, which leaves a rim about 2 pixels wide. The frame must be mixed first or it would
      // cover the glass.
      h = Mix(h, Hex(0xEDEDED), Coverage(lensShape - 1.2f));
      h = Mix(h, glass, Coverage(lensShape + 0.8f));
    }
    return h;
  });

  // Face and neck skin: one tone, softly shaded.
  const Color skin = Hex(kSkins[id % 6]);
  image.Filter([&](Vec2 p, Color c) {
    if (p.x < 192.0f || p.y >= 64.0f) return c;
    // Shading darkens with the square of the distance from (224, 30): 1.04 at that point, about
    // 0.93 in the lower corners of the square.
    const float r = Length(p - Vec2{224.0f, 30.0f}) / 45.0f;
    return WithAlpha(Shade(skin, 1.04f - 0.1f * r * r), 1.0f);
  });
  return image;
}

void OutfitTextures::Write(AssetSink& sink) {
  for (int id = 0; id < kCount; ++id) sink.Png("textures/outfit" + std::to_string(id) + ".png", Make(id));
}
