/*
 * Turns a local rectangle into a screen quad by transforming its corners in the order UIQuad
 * expects.
 */
#include "platform/ui/UIDrawList.h"

namespace pl {

// The returned reference holds only until the next Add, which may move the storage.
UIQuad& UIDrawList::AddRect(const Matrix4x4& m, float x0, float y0, float x1, float y1, Color c) {
  UIQuad& q = Add();
  Vector3 p[4] = {m.MultiplyPoint3x4({x0, y0, 0}), m.MultiplyPoint3x4({x0, y1, 0}), m.MultiplyPoint3x4({x1, y1, 0}),
                  m.MultiplyPoint3x4({x1, y0, 0})};
  for (int i = 0; i < 4; ++i) q.corner[i] = {p[i].x, p[i].y};
  q.color = c;
  return q;
}

}  // namespace pl
