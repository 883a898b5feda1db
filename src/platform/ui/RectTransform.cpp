/*
 * Converts anchors, pivot, size and offset into a rectangle and a local position on the Transform.
 * Sizes are not stored: rect() works them out from the parent's rectangle, up to the root, on each
 * call. ApplyLayout writes the position and remembers it in placed_, so that anchoredPosition()
 * can later tell how far other code has moved the Transform. Nothing here reaches the children, so
 * after a change of size or pivot they need their own ApplyLayout.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneData.h"
#include "platform/core/Transform.h"

namespace pl {

namespace {

// The parent's rectangle in its local space; a root without a parent
// rectangle sits in the screen (pixels, origin bottom-left).
Rect ParentRect(const RectTransform& self) {
  if (RectTransform* p = self.parentRect()) return p->rect();
  Runtime* r = Runtime::TryCurrent();
  float w = r ? static_cast<float>(r->screenWidth()) : 1280.0f;
  float h = r ? static_cast<float>(r->screenHeight()) : 720.0f;
  return {0, 0, w, h};
}

}  // namespace

// Looks at the direct parent only. A parent without a RectTransform ends the chain, and the screen
// is used instead.
RectTransform* RectTransform::parentRect() const {
  Transform* p = transform().parent();
  return p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
}

Vector2 RectTransform::anchoredPosition() const {
  if (!hasPlaced_) return anchoredPosition_;
  Vector3 lp = transform().localPosition();
  // Placed at x = 100 with an offset of 10, then moved directly to x = 130, this gives 40.
  return anchoredPosition_ + Vector2{lp.x - placed_.x, lp.y - placed_.y};
}

Rect RectTransform::rect() const {
  Rect pr = ParentRect(*this);
  // The anchors span a share of the parent and sizeDelta is added to it: anchors 0 to 1 in a
  // parent 800 wide with a sizeDelta of -20 give 780. With equal anchors, sizeDelta alone is the
  // size.
  float w = (anchorMax_.x - anchorMin_.x) * pr.width + sizeDelta_.x;
  float h = (anchorMax_.y - anchorMin_.y) * pr.height + sizeDelta_.y;
  return {-pivot_.x * w, -pivot_.y * h, w, h};
}

void RectTransform::ApplyLayout() {
  // Must come before placed_ is overwritten, or the direct move would be lost.
  anchoredPosition_ = anchoredPosition();  // keeps direct moves of the Transform
  Rect pr = ParentRect(*this);
  float ax0 = pr.x + anchorMin_.x * pr.width, ax1 = pr.x + anchorMax_.x * pr.width;
  float ay0 = pr.y + anchorMin_.y * pr.height, ay1 = pr.y + anchorMax_.y * pr.height;
  Vector3 lp = transform().localPosition();
  // In a parent 800 wide with pivot 0.5, pr.x is -400. Anchors 0.25 and 0.75 then lie at -200 and
  // 200, and a pivot of 0.5 with an offset of 10 gives x = 10. The z coordinate is left as it was.
  lp.x = ax0 + (ax1 - ax0) * pivot_.x + anchoredPosition_.x;
  lp.y = ay0 + (ay1 - ay0) * pivot_.y + anchoredPosition_.y;
  if (!(lp == transform().localPosition())) transform().setLocalPosition(lp);
  placed_ = lp;
  hasPlaced_ = true;
}

void RectTransform::setAnchorMin(Vector2 v) {
  anchorMin_ = v;
  ApplyLayout();
}
void RectTransform::setAnchorMax(Vector2 v) {
  anchorMax_ = v;
  ApplyLayout();
}
void RectTransform::setPivot(Vector2 v) {
  pivot_ = v;
  ApplyLayout();
}
void RectTransform::setSizeDelta(Vector2 v) {
  sizeDelta_ = v;
  ApplyLayout();
}
void RectTransform::setAnchoredPosition(Vector2 v) {
  // The first pass absorbs any direct move of the Transform. Without it, the second would add that
  // move to the new value: after a move of 30, setting 10 would end at 40.
  ApplyLayout();
  anchoredPosition_ = v;
  ApplyLayout();
}

// The corners run lower left, upper left, upper right, lower right.
void RectTransform::GetWorldCorners(Vector3 out[4]) const {
  Rect r = rect();
  const Transform& t = transform();
  out[0] = t.TransformPoint({r.xMin(), r.yMin(), 0});
  out[1] = t.TransformPoint({r.xMin(), r.yMax(), 0});
  out[2] = t.TransformPoint({r.xMax(), r.yMax(), 0});
  out[3] = t.TransformPoint({r.xMax(), r.yMin(), 0});
}

void RectTransform::Configure(ComponentData& d) {
  d.Read("anchorMin", anchorMin_);
  d.Read("anchorMax", anchorMax_);
  d.Read("pivot", pivot_);
  d.Read("sizeDelta", sizeDelta_);
  d.Read("anchoredPosition", anchoredPosition_);
  // Offsets instead of size and position (stretched rectangles).
  if (d.Has("offsetMin") || d.Has("offsetMax")) {
    // Both edges start from the size and position read above. With position 0, size 100 and pivot
    // 0.5 they are -50 and 50; an offsetMin of -80 then makes the size 130 and the position -15.
    Vector2 mn{anchoredPosition_.x - sizeDelta_.x * pivot_.x, anchoredPosition_.y - sizeDelta_.y * pivot_.y};
    Vector2 mx{mn.x + sizeDelta_.x, mn.y + sizeDelta_.y};
    d.Read("offsetMin", mn);
    d.Read("offsetMax", mx);
    sizeDelta_ = mx - mn;
    anchoredPosition_ = {mn.x + sizeDelta_.x * pivot_.x, mn.y + sizeDelta_.y * pivot_.y};
  }
  // Shorthand for a rectangle stretched over its parent.
  bool stretch = false;
  d.Read("stretch", stretch);
  if (stretch) {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    // Clears the size so that the rectangle matches its parent, unless the data gave a size or
    // offsets, which then act as margins.
    if (!d.Has("sizeDelta") && !d.Has("offsetMin") && !d.Has("offsetMax")) sizeDelta_ = {0, 0};
  }
}

}  // namespace pl
