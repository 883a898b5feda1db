#pragma once
// The lettering of the game's pictures (countdown, logo, badges, crate): bold rounded
// glyphs made of pen strokes, so no font file is needed. Glyph units: cap height 1,
// y down from the cap line (0) to the baseline (1).

#include <string>

#include "Strokes.h"

class StrokeFont {
 public:
  // Width of the glyph's centre lines in cap units (0 for "I").
  static float GlyphWidth(char c);
  // Adds glyph c with its top-left at origin, cap height `cap` pixels.
  static void AddGlyph(Strokes& out, char c, Vec2 origin, float cap, float skew = 0.0f);
  // Width in pixels of the centre lines of text, glyphs `gap` pixels apart.
  static float TextWidth(const std::string& text, float cap, float gap);
  // Adds text centred on `centre`.
  static void AddText(Strokes& out, const std::string& text, Vec2 centre, float cap, float gap, float skew = 0.0f);
};
