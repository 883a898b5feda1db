#pragma once
// Fabric and top-sheet patterns shared by the outfits and the boards. A pattern is a
// brush over a rectangle: it paints in that rectangle's own pixel coordinates.

#include <cstdint>

#include "Painter.h"

enum class PatternKind {
  Solid,
  Stripes,      // bands across `angle` (0 = horizontal), `scale` pixels a period
  Pinstripes,
  Checks,
  Plaid,
  Gradient,     // base at the top, alt in the middle, accent at the bottom
  Stars,
  Flames,       // rising from the bottom edge
  Dots,
  Chevrons,
  Argyle,
  ColorBlock,
  Leopard,
  Lightning,
  Hexagons,
  Waves,
  Pixels,       // digital camouflage
  Camo,
  Galaxy,
  Hearts,
  Circuit,
  Gold,         // polished gold with glints
  TieDye,
};

struct PatternStyle {
  PatternKind kind = PatternKind::Solid;
  Color base;
  Color alt;
  Color accent;
  float scale = 24.0f;  // feature size, pixels
  float angle = 0.0f;   // radians
  std::uint32_t seed = 1;
};

class Patterns {
 public:
  // Brush for the rectangle of `size` pixels whose top-left corner is `origin`.
  static Brush Make(const PatternStyle& style, Vec2 origin, Vec2 size);
  // Coverage (0..1, anti-aliased) of the band [0, duty * period) repeating along coord.
  static float Band(float coord, float period, float duty);
};
