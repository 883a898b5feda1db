/*
 * Turns a costly distance function into a grid: the constructor calls the source once per pixel,
 * and later reads only blend neighbouring stored values.
 */
#include "DistanceField.h"

DistanceField::DistanceField(int w, int h, const Sdf& source)
    : width(w), height(h), values(static_cast<size_t>(w) * h) {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      values[static_cast<size_t>(y) * width + x] = source({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
    }
  }
}

float DistanceField::Sample(Vec2 p) const {
  // Values sit at pixel centres, hence the half-pixel shift: p.x = 10.5 reads exactly column 10.
  // Points outside the grid get the border value, not a growing distance.
  const float fx = Clamp(p.x - 0.5f, 0.0f, static_cast<float>(width - 1));
  const float fy = Clamp(p.y - 0.5f, 0.0f, static_cast<float>(height - 1));
  const int x0 = static_cast<int>(fx);
  const int y0 = static_cast<int>(fy);
  const int x1 = std::min(x0 + 1, width - 1);
  const int y1 = std::min(y0 + 1, height - 1);
  const float tx = fx - static_cast<float>(x0);
  const float ty = fy - static_cast<float>(y0);
  auto at = [this](int x, int y) { return values[static_cast<size_t>(y) * width + x]; };
  return Mix(Mix(at(x0, y0), at(x1, y0), tx), Mix(at(x0, y1), at(x1, y1), tx), ty);
}
