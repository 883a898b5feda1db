#pragma once
// Centre lines of pen strokes (line pieces), for lettering and icons. A stroke shape is
// Distance(p) - halfWidth: round ends, round joins.

#include <initializer_list>
#include <vector>

#include "Geometry.h"

class Strokes {
 public:
  // Points given afterwards are in glyph units: scaled by `scale` pixels, slanted by
  // `skew` (x moves right by skew * (1 - y), so the baseline y = 1 stays put) and moved
  // so that glyph (0, 0) lands on `origin`.
  void SetTransform(Vec2 origin, float scale, float skew = 0.0f);

  void Line(Vec2 a, Vec2 b);
  void Polyline(std::initializer_list<Vec2> points);
  // Arc of a circle; angles in degrees, 0 to the right, growing clockwise on screen.
  void Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees);
  void EllipseArc(Vec2 centre, Vec2 radii, float fromDegrees, float toDegrees);
  // A zero-length stroke: a round dot as wide as the pen.
  void Dot(Vec2 p);

  // Distance in pixels from p to the nearest centre line.
  float Distance(Vec2 p) const;
  bool Empty() const { return pieces.empty(); }

 private:
  struct Piece {
    Vec2 a;
    Vec2 b;
  };
  Vec2 Map(Vec2 p) const;

  std::vector<Piece> pieces;
  Vec2 origin;
  float scale = 1.0f;
  float skew = 0.0f;
};
