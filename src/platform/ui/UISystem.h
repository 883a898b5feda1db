#pragma once
// The canvas service: keeps the running canvases, selectables and tween
// sequences, and in the frame's render step (after the cameras, before the
// OnGUI passes) advances the sequences, lays every canvas out, builds the
// draw list and hands it to the drawing backend (none headless).
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Service.h"
#include "platform/ui/UIDrawList.h"

namespace pl {

class Canvas;
class EventSystem;
class Graphic;
class Selectable;
class TweenSequence;

// Turns the draw list into renderer calls (the window's backend).
class UIDrawer {
 public:
  virtual ~UIDrawer() = default;
  virtual void Draw(const UIDrawList& list) = 0;
};

class UISystem : public Service {
 public:
  static UISystem* Get();  // the running one, or null

  void Add(Canvas* c);
  void Remove(Canvas* c);
  void Add(Selectable* s);
  void Remove(Selectable* s);
  void Add(std::shared_ptr<TweenSequence> s) { sequences_.push_back(std::move(s)); }
  const std::vector<Selectable*>& selectables() const { return selectables_; }
  // Event systems in the order they were enabled; the current one is the
  // last that is still enabled.
  void Push(EventSystem* e);
  void Pop(EventSystem* e);
  EventSystem* currentEventSystem() const;

  // Canvases by sorting order, then creation.
  const std::vector<Canvas*>& canvases();
  // Lays every canvas out now unless done already this frame.
  void EnsureLayout();
  // Every drawn graphic of every canvas, back to front (after EnsureLayout).
  const std::vector<Graphic*>& graphics();

  const UIDrawList& drawList() const { return list_; }
  void SetDrawer(std::unique_ptr<UIDrawer> d) { drawer_ = std::move(d); }
  // Characters that no font had, in the labels drawn last frame.
  int missingGlyphs() const { return missing_; }

  void Render() override;
  const char* reportName() const override { return "ui"; }
  void Report(ReportObject& r) override;

 private:
  std::vector<Canvas*> canvases_;
  std::vector<Selectable*> selectables_;
  std::vector<Ref<EventSystem>> eventSystems_;
  std::vector<std::shared_ptr<TweenSequence>> sequences_;
  std::vector<Graphic*> graphics_;
  std::vector<size_t> ends_;  // end of each canvas's graphics in graphics_
  UIDrawList list_;
  std::unique_ptr<UIDrawer> drawer_;
  long long laidOutFrame_ = -1;
  bool sorted_ = false;
  int missing_ = 0;
};

}  // namespace pl
