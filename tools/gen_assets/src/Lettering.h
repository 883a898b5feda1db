#pragma once
// Paints stroke lettering in the game's cartoon style: drop shadow, dark outline, light
// rim, gradient fill with a bevel and a gloss on the upper half.

#include "DistanceField.h"
#include "Image.h"

struct LetteringStyle {
  float halfWidth = 20.0f;      // pen half width, pixels
  float rimWidth = 6.0f;        // light rim beyond the fill
  float outlineWidth = 14.0f;   // dark outline beyond the fill (includes the rim)
  Color top;                    // fill at the cap line
  Color bottom;                 // fill at the baseline
  Color rim = {1.0f, 1.0f, 1.0f, 1.0f};
  Color outline = {0.05f, 0.09f, 0.22f, 1.0f};
  Vec2 shadowOffset = {6.0f, 9.0f};
  float shadowBlur = 8.0f;
  float shadowAlpha = 0.45f;
  float gloss = 0.25f;
};

class Lettering {
 public:
  // strokes: distance to the pen centre lines; capTop/capBottom: y of the cap line and
  // baseline, for the gradient.
  static void Paint(Image& image, const DistanceField& strokes, const LetteringStyle& style, float capTop, float capBottom);
};
