/*
 * Follows the event system's selected object every frame and lays the frame's own rectangle over
 * it. The selection must be active, have a rectangle and be an enabled, interactable Selectable;
 * otherwise the image is switched off and the layout is skipped.
 */
#include "ui/FocusMark.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/SceneData.h"
#include "platform/core/Transform.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace powderline {

void FocusMark::Configure(pl::ComponentData& d) { d.Read("padding", padding); }

void FocusMark::Start() {
  frame_ = GetComponent<pl::Image>();
  rect_ = GetComponent<pl::RectTransform>();
}

void FocusMark::LateUpdate() {
  pl::Image* frame = frame_.get();
  pl::RectTransform* rect = rect_.get();
  if (!frame || !rect) return;
  pl::EventSystem* es = pl::EventSystem::current();
  pl::GameObject* sel = es ? es->currentSelectedGameObject() : nullptr;
  auto* target = sel && sel->activeInHierarchy() ? sel->GetComponent<pl::RectTransform>() : nullptr;
  auto* selectable = target ? sel->GetComponent<pl::Selectable>() : nullptr;
  const bool shown = target && selectable && selectable->enabled() && selectable->interactable();
  if (frame->enabled() != shown) frame->setEnabled(shown);
  if (!shown) return;
  // The button's corners in screen pixels, into this canvas's own units.
  pl::Vector3 c[4];
  target->GetWorldCorners(c);
  const pl::Transform* parent = transform().parent();
  // The limits start inside out, so the first corner replaces them all. Taking the least and
  // greatest of four corners also covers a turned button.
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (pl::Vector3 p : c) {
    if (parent) p = parent->InverseTransformPoint(p);
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  // With both anchors on one point, the size delta is the full size of the frame.
  rect->setAnchorMin({0.5f, 0.5f});
  rect->setAnchorMax({0.5f, 0.5f});
  rect->setPivot({0.5f, 0.5f});
  rect->setAnchoredPosition({(x0 + x1) * 0.5f, (y0 + y1) * 0.5f});
  // Corners from 100 to 300 across with a padding of 10 give a centre of 200 and a width of 220.
  rect->setSizeDelta({x1 - x0 + 2 * padding, y1 - y0 + 2 * padding});
}

}  // namespace powderline
