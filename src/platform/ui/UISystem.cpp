/*
 * Runs the canvas side of a frame: Render advances the tween sequences, lays out the canvases,
 * updates the tints and lets the graphics fill one draw list for the drawer. Canvases and
 * selectables are held as raw pointers, so they must be removed before they are destroyed. Layout
 * is cached by frame number; adding or removing a canvas, and Render itself, set that number to -1
 * to force a new pass.
 */
#include "platform/ui/UISystem.h"

#include <algorithm>

#include "platform/core/Report.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/TweenSequence.h"

namespace pl {

UISystem* UISystem::Get() {
  Runtime* r = Runtime::TryCurrent();
  return r ? r->Get<UISystem>() : nullptr;
}

void UISystem::Add(Canvas* c) {
  if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.push_back(c);
  // Cleared even for a canvas already in the list, so adding it again picks up a changed
  // sortingOrder.
  sorted_ = false;
  laidOutFrame_ = -1;
}
void UISystem::Remove(Canvas* c) {
  canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), c), canvases_.end());
  laidOutFrame_ = -1;
}
void UISystem::Add(Selectable* s) {
  if (std::find(selectables_.begin(), selectables_.end(), s) == selectables_.end()) selectables_.push_back(s);
}
void UISystem::Remove(Selectable* s) { selectables_.erase(std::remove(selectables_.begin(), selectables_.end(), s), selectables_.end()); }

void UISystem::Push(EventSystem* e) {
  // Taking it out first moves a system that is pushed again to the end, and keeps it from being
  // listed twice.
  Pop(e);
  eventSystems_.emplace_back(e);
}

void UISystem::Pop(EventSystem* e) {
  eventSystems_.erase(std::remove_if(eventSystems_.begin(), eventSystems_.end(),
                                     [e](const Ref<EventSystem>& r) { return !r || r.get() == e; }),
                      eventSystems_.end());
}

EventSystem* UISystem::currentEventSystem() const {
  for (auto it = eventSystems_.rbegin(); it != eventSystems_.rend(); ++it)
    if (EventSystem* e = it->get(); e && e->isActiveAndEnabled() && !e->destroyRequested()) return e;
  return nullptr;
}

const std::vector<Canvas*>& UISystem::canvases() {
  if (!sorted_) {
    // Stable, so equal orders stay as they were added: orders 0, 5, 0 become first, third, second.
    std::stable_sort(canvases_.begin(), canvases_.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    sorted_ = true;
  }
  return canvases_;
}

void UISystem::EnsureLayout() {
  Runtime& r = Runtime::Current();
  long long frame = r.clock().frameCount();
  if (frame == laidOutFrame_) return;
  // Set before the work starts, so a call back into EnsureLayout during the layout returns at once
  // and doesn't recurse.
  laidOutFrame_ = frame;
  graphics_.clear();
  ends_.clear();
  for (Canvas* c : canvases()) {
    c->Layout(r.screenWidth(), r.screenHeight());
    c->CollectGraphics(graphics_);
    // Canvases with 3 and 2 graphics give the ends 3 and 5.
    ends_.push_back(graphics_.size());
  }
}

const std::vector<Graphic*>& UISystem::graphics() {
  EnsureLayout();
  return graphics_;
}

void UISystem::Render() {
  float dt = Time::unscaledDeltaTime();
  // Sequences may create or kill others while advancing: walk by index.
  for (size_t i = 0; i < sequences_.size(); ++i) {
    // The copy keeps the sequence alive while it advances, even if a new one makes the vector
    // reallocate.
    std::shared_ptr<TweenSequence> s = sequences_[i];
    if (!s->killed()) s->Advance(dt);
  }
  sequences_.erase(std::remove_if(sequences_.begin(), sequences_.end(),
                                  [](const std::shared_ptr<TweenSequence>& s) { return s->killed(); }),
                   sequences_.end());

  laidOutFrame_ = -1;  // always lay out again after this frame's updates
  EnsureLayout();
  for (Selectable* s : selectables_) s->UpdateTint();
  list_.Clear();
  missing_ = 0;
  size_t gi = 0;
  // EnsureLayout has sorted canvases_, so index ci means the same canvas in both lists. gi runs on
  // from one canvas to the next.
  for (size_t ci = 0; ci < canvases_.size() && ci < ends_.size(); ++ci) {
    float scale = canvases_[ci]->scaleFactor();
    for (; gi < ends_[ci]; ++gi) {
      Graphic* g = graphics_[gi];
      g->Draw(list_, scale);
      if (auto* t = dynamic_cast<Text*>(g)) missing_ += t->missingGlyphs();
    }
  }
  // Without a drawer the list is still built, and Report can count its quads.
  if (drawer_) drawer_->Draw(list_);
}

void UISystem::Report(ReportObject& r) {
  r.Set("canvases", static_cast<int>(canvases_.size()));
  r.Set("quads", static_cast<int>(list_.size()));
  r.Set("missingGlyphs", missing_);
}

}  // namespace pl
