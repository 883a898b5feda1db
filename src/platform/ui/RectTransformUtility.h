#pragma once
// Conversions between screen points and rect transforms on a screen-space
// canvas (no camera). Screen points are pixels from the bottom-left, y up.
#include "platform/core/Math.h"

namespace pl {

class RectTransform;

struct RectTransformUtility {
  // The point of the rectangle's plane under the screen point, in its local
  // coordinates relative to the pivot (canvas units, unscaled by the object's
  // own scale). False when the plane is seen edge on (turned 90 degrees).
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector2& localOut);
  // Whether the screen point falls inside the rectangle.
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);
};

}  // namespace pl
