#pragma once
// Draws distance-field shapes into an Image with anti-aliased edges.

#include <functional>

#include "Image.h"
#include "Shapes.h"

using Brush = std::function<Color(Vec2)>;

class Painter {
 public:
  explicit Painter(Image& target) : image(target) {}

  void Fill(const Sdf& shape, Color colour);
  void Fill(const Sdf& shape, const Brush& brush);
  // A line `halfWidth` pixels either side of the shape's outline.
  void Outline(const Sdf& shape, float halfWidth, Color colour);
  // A soft copy of the shape, moved by offset and blurred over `blur` pixels.
  void Shadow(const Sdf& shape, Vec2 offset, float blur, Color colour);
  // Halo around the shape fading out over `radius` pixels.
  void Glow(const Sdf& shape, float radius, Color colour);
  // Averages n×n samples of brush per pixel (premultiplied) and blends the result; for
  // shapes without a distance.
  void Supersample(int n, const Brush& brush);

 private:
  Image& image;
};
