/*
 * Turns keyboard, pad, mouse and touch state into focus moves, submits and clicks on selectables.
 * Update works only on the current event system: it drops an inactive selection, then runs
 * Navigate, Submit and Pointer in that order. They share selected_, so a submit in the same frame
 * as a focus move goes to the newly focused object. Presses are remembered across frames, per
 * finger for touches, and compared with a new ray cast on release.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneData.h"
#include "platform/core/Transform.h"
#include "platform/input/DeviceInput.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UISystem.h"

namespace pl {

namespace {

constexpr float kRepeatDelay = 0.5f, kRepeatRate = 0.1f, kStickThreshold = 0.5f;

Vector2 Center(const Selectable& s) {
  RectTransform* rt = s.rectTransform();
  if (!rt) {
    Vector3 p = s.transform().position();
    return {p.x, p.y};
  }
  Vector3 c[4];
  // Corners 0 and 2 are diagonal opposites, so their mean is the centre.
  rt->GetWorldCorners(c);
  return {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
}

// The point of the rectangle's edge furthest along `dir` from its centre.
Vector2 EdgePoint(const Selectable& s, Vector2 dir) {
  RectTransform* rt = s.rectTransform();
  Vector2 c = Center(s);
  if (!rt) return c;
  Vector3 k[4];
  rt->GetWorldCorners(k);
  // For a 100 x 40 rectangle centred at (200, 50), dir (1, 0) gives (250, 50). Measuring from the
  // edge keeps a wide element's own size out of the distance to its neighbour.
  float hw = std::abs(k[2].x - k[0].x) * 0.5f, hh = std::abs(k[2].y - k[0].y) * 0.5f;
  return {c.x + dir.x * hw, c.y + dir.y * hh};
}

}  // namespace

EventSystem* EventSystem::current() {
  UISystem* ui = UISystem::Get();
  return ui ? ui->currentEventSystem() : nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* obj) { selected_ = obj; }

void EventSystem::Configure(ComponentData& d) {
  d.ReadRef("firstSelected", firstSelectedGameObject);
  d.Read("sendNavigationEvents", sendNavigationEvents);
}

// Enabling and disabling only register with the UISystem, which is also where current() gets its
// answer.
void EventSystem::OnEnable() {
  if (UISystem* ui = UISystem::Get()) ui->Push(this);
}

void EventSystem::OnDisable() {
  if (UISystem* ui = UISystem::Get()) ui->Pop(this);
}

void EventSystem::Start() {
  // A selection made before Start wins over the configured first one.
  if (firstSelectedGameObject && !selected_) selected_ = firstSelectedGameObject;
}

void EventSystem::RaycastAll(Vector2 p, std::vector<RaycastResult>& out) const {
  out.clear();
  UISystem* ui = UISystem::Get();
  if (!ui) return;
  const std::vector<Graphic*>& g = ui->graphics();
  // Walks the draw-order list from its end so that hits come out front-most first. The test runs
  // before the decrement, so the unsigned index is right down to 0 and an empty list is skipped.
  for (size_t i = g.size(); i-- > 0;) {
    Graphic* gr = g[i];
    if (!gr->raycastTarget || !gr->isActiveAndEnabled()) continue;
    RectTransform* rt = gr->rectTransform();
    if (!rt || !RectTransformUtility::RectangleContainsScreenPoint(*rt, p)) continue;
    out.push_back({&gr->gameObject(), gr, static_cast<int>(i)});
  }
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 p) const {
  std::vector<RaycastResult> out;
  RaycastAll(p, out);
  return out;
}

Selectable* EventSystem::ButtonAt(Vector2 p) {
  RaycastAll(p, hits_);
  // The front-most hit decides; the selectable is on it or above it.
  if (hits_.empty()) return nullptr;
  // A front graphic with no selectable on it or above it gives null even when a button lies behind
  // it, so panels block clicks. A non-interactable selectable blocks in the same way.
  Selectable* s = hits_.front().gameObject->GetComponentInParent<Selectable>();
  return s && s->IsInteractable() ? s : nullptr;
}

Selectable* EventSystem::FindSelectable(const Selectable& from, Vector2 dir) {
  UISystem* ui = UISystem::Get();
  if (!ui) return nullptr;
  dir = dir.normalized();
  // Distances run from the edge of `from` that faces `dir` to the centre of the candidate.
  Vector2 origin = EdgePoint(from, dir);
  Selectable* best = nullptr;
  float bestScore = 0;
  for (Selectable* s : ui->selectables()) {
    if (s == &from || !s->IsInteractable()) continue;
    Vector2 v = Center(*s) - origin;
    float along = Vector2::Dot(dir, v);
    // Skips what lies level with or behind that edge. This also rules out a zero v, whose squared
    // length is the divisor below.
    if (along <= 0) continue;
    // Nearer and straighter ahead scores higher.
    float score = along / v.sqrMagnitude();
    // The score is the cosine of the angle divided by the distance: 100 straight ahead scores
    // 0.01, while 100 ahead and 100 aside scores 100 / 20000 = 0.005. On a tie the earlier one in
    // the list stays.
    if (score > bestScore) {
      bestScore = score;
      best = s;
    }
  }
  return best;
}

void EventSystem::Update() {
  // Several event systems can be enabled at once; without this test one click would be handled by
  // more than one of them.
  if (current() != this) return;
  // Must come before Navigate and Submit, or a hidden object could still be submitted or used as
  // the starting point.
  if (selected_ && !selected_->activeInHierarchy()) selected_.reset();
  if (sendNavigationEvents) {
    Navigate();
    Submit();
  }
  Pointer();
}

void EventSystem::Navigate() {
  DeviceInput* in = DeviceInput::Get();
  if (!in) return;
  const PadState& pad = in->pad();
  Vector2 dir{};
  // Keys, directional pad and stick are merged per axis, and opposite directions held together
  // cancel to 0.
  if (in->GetKey(Key::Left) || pad.left || pad.lx < -kStickThreshold) dir.x -= 1;
  if (in->GetKey(Key::Right) || pad.right || pad.lx > kStickThreshold) dir.x += 1;
  if (in->GetKey(Key::Up) || pad.up || pad.ly > kStickThreshold) dir.y += 1;
  if (in->GetKey(Key::Down) || pad.down || pad.ly < -kStickThreshold) dir.y -= 1;
  if (dir.x != 0 && dir.y != 0) dir.y = 0;  // one axis at a time, horizontal first
  double now = Runtime::Current().clock().realtimeSinceStartup();
  if (dir == Vector2{}) {
    // Forgetting the direction on release makes the next press count as fresh, so it moves at
    // once.
    lastDir_ = {};
    return;
  }
  // A change of direction is fresh too and skips the wait. Pressed at 10.0 s and held, the focus
  // moves at 10.0, then from 10.5, then from 10.6, as frames allow.
  bool fresh = !(dir == lastDir_);
  if (!fresh && now < nextRepeat_) return;
  nextRepeat_ = now + (fresh ? kRepeatDelay : kRepeatRate);
  lastDir_ = dir;
  GameObject* sel = selected_.get();
  Selectable* from = sel ? sel->GetComponent<Selectable>() : nullptr;
  // Navigation needs a starting point: with nothing selected, the direction keys do not pick an
  // object.
  if (!from) return;
  if (Selectable* next = FindSelectable(*from, dir)) selected_ = &next->gameObject();
}

void EventSystem::Submit() {
  DeviceInput* in = DeviceInput::Get();
  if (!in) return;
  // The pad is compared with its previous state, so holding the button submits once.
  bool submit = in->GetKeyDown(Key::Return) || in->GetKeyDown(Key::Space) || (in->pad().a && !in->previousPad().a);
  if (!submit) return;
  GameObject* sel = selected_.get();
  Selectable* s = sel ? sel->GetComponent<Selectable>() : nullptr;
  // The selection can have become non-interactable since it was focused, so this is tested at the
  // moment of submitting.
  if (s && s->IsInteractable()) s->OnSubmit();
}

void EventSystem::Pointer() {
  DeviceInput* in = DeviceInput::Get();
  if (!in) return;
  // Mouse: pressed and released over the same selectable is a click.
  if (in->pointerPressed()) {
    Selectable* s = ButtonAt(in->pointerPosition());
    // Null is stored as well, so a press on empty space followed by a release over a button is no
    // click. Such a press leaves the focus where it was.
    mousePressed_ = s;
    if (s) {
      s->SetPressed(true);
      selected_ = &s->gameObject();
    }
  } else if (in->pointerReleased()) {
    Selectable* pressed = mousePressed_.get();
    // Forgotten before the handler runs, so one press gives at most one click.
    mousePressed_.reset();
    if (pressed) {
      pressed->SetPressed(false);
      // A new ray cast at the release point: dragging off the button before letting go cancels the
      // click.
      if (ButtonAt(in->pointerPosition()) == pressed && pressed->IsInteractable()) pressed->OnPointerClick();
    }
  }
  // Touches: began and ended on the same selectable.
  for (const Touch& t : in->touches()) {
    auto it = std::find_if(touchPressed_.begin(), touchPressed_.end(), [&](const TouchPress& p) { return p.fingerId == t.fingerId; });
    if (t.phase == TouchPhase::Began) {
      Selectable* s = ButtonAt(t.position);
      // An entry left over for the same finger is reused, which keeps one entry per finger id.
      if (it == touchPressed_.end())
        touchPressed_.push_back({t.fingerId, s});
      else
        it->target = s;
      if (s) s->SetPressed(true);
    } else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
      if (it == touchPressed_.end()) continue;
      Selectable* pressed = it->target.get();
      // The target is taken out first because erasing invalidates the iterator.
      touchPressed_.erase(it);
      if (!pressed) continue;
      pressed->SetPressed(false);
      // A cancelled touch only loses its pressed look; it never clicks.
      if (t.phase == TouchPhase::Ended && ButtonAt(t.position) == pressed && pressed->IsInteractable()) pressed->OnPointerClick();
    }
  }
}

}  // namespace pl
