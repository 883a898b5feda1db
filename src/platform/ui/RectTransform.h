#pragma once
// The rectangle of a UI object, laid out inside its parent's rectangle.
//
// Units are canvas units: screen pixels divided by the canvas scale factor.
// The object's Transform carries the result: its local position is the pivot's
// place in the parent's rectangle (relative to the parent's pivot), and its
// local rotation and scale turn and grow the rectangle about the pivot. So the
// world position of a UI object is its pivot in screen pixels (origin at the
// bottom-left, y up), as DeviceInput reports pointers.
//
// Anchors are fractions of the parent's rectangle (0,0 bottom-left, 1,1
// top-right). The size is (anchorMax - anchorMin) * parent size + sizeDelta;
// the pivot sits at the anchors' reference point plus anchoredPosition.
// Moving the object's Transform directly is the same as changing
// anchoredPosition (the next layout keeps the move).
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace pl {

class RectTransform : public Component {
 public:
  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  Vector2 anchoredPosition() const;
  void setAnchorMin(Vector2 v);
  void setAnchorMax(Vector2 v);
  void setPivot(Vector2 v);
  void setSizeDelta(Vector2 v);
  void setAnchoredPosition(Vector2 v);

  // The rectangle in local coordinates, relative to the pivot (x, y = the
  // lower-left corner). Computed from the parents' rectangles now.
  Rect rect() const;
  // Corners in screen pixels: lower-left, upper-left, upper-right, lower-right.
  void GetWorldCorners(Vector3 out[4]) const;
  // The rectangle of the parent object (the screen's for a root).
  RectTransform* parentRect() const;

  // Places this object's Transform from its anchors (the canvas calls it top
  // down every frame; setters call it at once).
  void ApplyLayout();

  void Configure(ComponentData& d) override;
  void Awake() override { ApplyLayout(); }

 private:
  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};
  Vector2 anchoredPosition_{0, 0};
  Vector3 placed_{};        // the local position the last layout wrote
  bool hasPlaced_ = false;  // false until the first layout
};

}  // namespace pl
