#include "platform/ui/RectTransformUtility.h"

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"

namespace pl {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector2& localOut) {
  // A screen-space canvas looks along +z: cast the ray (x, y, -inf) -> +z
  // onto the rectangle's plane, then into its local space.
  const Transform& t = rect.transform();
  Vector3 normal = t.rotation() * Vector3::forward();
  Vector3 origin = t.position();
  float denom = normal.z;  // Dot(normal, +z)
  if (std::abs(denom) < 1e-5f) return false;
  Vector3 start{screenPoint.x, screenPoint.y, 0};
  float d = Vector3::Dot(origin - start, normal) / denom;
  Vector3 hit{screenPoint.x, screenPoint.y, d};
  Vector3 local = t.InverseTransformPoint(hit);
  localOut = {local.x, local.y};
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, local)) return false;
  Rect r = rect.rect();
  return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

}  // namespace pl
