#pragma once
// An RGBA picture in floats, drawn into by the texture generators and saved as an 8-bit PNG.

#include <filesystem>
#include <functional>
#include <vector>

#include "Color.h"
#include "Geometry.h"

class Image {
 public:
  Image(int width, int height, Color fill = {0.0f, 0.0f, 0.0f, 0.0f});

  int Width() const { return width; }
  int Height() const { return height; }
  Color& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Color& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  // Reads with the picture repeating in both directions.
  const Color& Wrapped(int x, int y) const { return At(WrapIndex(x, width), WrapIndex(y, height)); }

  // Source-over blend of c, its alpha scaled by coverage (0..1).
  void Blend(int x, int y, Color c, float coverage = 1.0f);
  // Blends brush(pixel centre) over every pixel.
  void Paint(const std::function<Color(Vec2)>& brush);
  // Replaces every pixel by fn(pixel centre, current colour).
  void Filter(const std::function<Color(Vec2, Color)>& fn);
  // Copies another picture in with its top-left corner at (x, y), blending it over.
  void Draw(const Image& other, int x, int y);
  // Gives fully transparent pixels the colour of their visible neighbours, so texture
  // filtering at an alpha edge does not pull in black. Alpha is unchanged.
  void BleedEdges(int passes = 8);

  std::vector<unsigned char> ToRgba8() const;
  // Writes the picture as an RGBA PNG, creating folders as needed. Returns false on failure.
  bool SavePng(const std::filesystem::path& file) const;

 private:
  int width;
  int height;
  std::vector<Color> pixels;
};
