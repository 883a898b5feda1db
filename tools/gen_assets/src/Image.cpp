/*
 * Stores pixels row by row as float colours with straight alpha, and converts them to 8 bits only
 * on saving. Paint and Draw go through Blend, which clips and composites, while Filter overwrites
 * pixels directly. BleedEdges belongs after the drawing, since it fills in colours from what is
 * visible by then. The PNG writer's implementation is compiled here and must not be defined in a
 * second source file.
 */
#include "Image.h"

#include <cmath>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

Image::Image(int width, int height, Color fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

void Image::Blend(int x, int y, Color c, float coverage) {
  // Pixels outside are dropped, so callers may draw shapes that hang over the border.
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  const float sa = Clamp01(c.a * coverage);
  if (sa <= 0.0f) return;
  Color& d = At(x, y);
  // What the old pixel still contributes. Dividing by the combined alpha keeps colour
  // unmultiplied: half-covered white over opaque black gives 0.5 grey at alpha 1, but over a
  // transparent pixel it stays pure white at alpha 0.5.
  const float da = d.a * (1.0f - sa);
  const float oa = sa + da;
  if (oa <= 0.0f) return;
  d.r = (c.r * sa + d.r * da) / oa;
  d.g = (c.g * sa + d.g * da) / oa;
  d.b = (c.b * sa + d.b * da) / oa;
  d.a = oa;
}

void Image::Paint(const std::function<Color(Vec2)>& brush) {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      Blend(x, y, brush({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}));
    }
  }
}

void Image::Filter(const std::function<Color(Vec2, Color)>& fn) {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      At(x, y) = fn({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}, At(x, y));
    }
  }
}

void Image::Draw(const Image& other, int x0, int y0) {
  for (int y = 0; y < other.Height(); ++y) {
    for (int x = 0; x < other.Width(); ++x) Blend(x0 + x, y0 + y, other.At(x, y));
  }
}

void Image::BleedEdges(int passes) {
  // known marks pixels whose colour means something: visible ones at first, then each
  // pass grows the set by one ring, averaging the known neighbours.
  std::vector<unsigned char> known(pixels.size());
  // The threshold is about one 8-bit step, so barely visible pixels also have their colour
  // replaced.
  for (size_t i = 0; i < pixels.size(); ++i) known[i] = pixels[i].a > 0.004f ? 1 : 0;
  for (int pass = 0; pass < passes; ++pass) {
    // Each pass reads the old state and writes to copies. Writing in place would let new colours
    // spread along the scan direction within a single pass.
    std::vector<unsigned char> next = known;
    std::vector<Color> out = pixels;
    bool changed = false;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const size_t i = static_cast<size_t>(y) * width + x;
        if (known[i]) continue;
        float r = 0.0f, g = 0.0f, b = 0.0f, n = 0.0f;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx;
            const int ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
            const size_t j = static_cast<size_t>(ny) * width + nx;
            if (!known[j]) continue;
            r += pixels[j].r;
            g += pixels[j].g;
            b += pixels[j].b;
            n += 1.0f;
          }
        }
        if (n > 0.0f) {
          out[i] = {r / n, g / n, b / n, pixels[i].a};
          next[i] = 1;
          changed = true;
        }
      }
    }
    pixels.swap(out);
    known.swap(next);
    // Nothing grew, so either every pixel is known or the picture has no visible pixel to start
    // from.
    if (!changed) break;
  }
}

std::vector<unsigned char> Image::ToRgba8() const {
  std::vector<unsigned char> bytes(pixels.size() * 4);
  auto quantise = [](float v) {
    // Clamping comes first because values outside 0..1 would wrap in a byte. Rounding sends 0.5 to
    // 128.
    return static_cast<unsigned char>(std::lround(Clamp01(v) * 255.0f));
  };
  for (size_t i = 0; i < pixels.size(); ++i) {
    bytes[i * 4 + 0] = quantise(pixels[i].r);
    bytes[i * 4 + 1] = quantise(pixels[i].g);
    bytes[i * 4 + 2] = quantise(pixels[i].b);
    bytes[i * 4 + 3] = quantise(pixels[i].a);
  }
  return bytes;
}

bool Image::SavePng(const std::filesystem::path& file) const {
  std::error_code error;
  // The error is ignored here, since a missing folder makes the write below fail and return false.
  std::filesystem::create_directories(file.parent_path(), error);
  stbi_write_png_compression_level = 9;
  const std::vector<unsigned char> bytes = ToRgba8();
  return stbi_write_png(file.string().c_str(), width, height, 4, bytes.data(), width * 4) != 0;
}
