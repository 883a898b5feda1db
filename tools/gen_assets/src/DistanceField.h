#pragma once
// A distance sampled once per pixel and read back with bilinear filtering, so costly
// shapes (lettering) can be drawn in several layers (shadow, outline, fill) cheaply.

#include <vector>

#include "Shapes.h"

class DistanceField {
 public:
  DistanceField(int width, int height, const Sdf& source);

  float Sample(Vec2 p) const;
  Sdf AsSdf(float offset = 0.0f) const {
    return [this, offset](Vec2 p) { return Sample(p) - offset; };
  }

 private:
  int width;
  int height;
  std::vector<float> values;
};
