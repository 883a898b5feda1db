/*
 * Connects the UI to the engine: Register ties type names to component classes, and Install sets
 * up the UISystem service with its drawer and clears state left from an earlier run.
 */
#include "platform/ui/UIModule.h"

#include "platform/core/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TweenAnimation.h"
#include "platform/ui/UISpriteDrawer.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace pl {

void UIModule::Register(ComponentRegistry& r) {
  // These strings are the "type" values scene data uses, so renaming one breaks the scenes that
  // name it.
  r.Register<Canvas>("Canvas");
  r.Register<CanvasScaler>("CanvasScaler");
  r.Register<RectTransform>("RectTransform");
  r.Register<Image>("Image");
  r.Register<RawImage>("RawImage");
  r.Register<Text>("Text");
  r.Register<Button>("Button");
  r.Register<Selectable>("Selectable");
  r.Register<GridLayoutGroup>("GridLayoutGroup");
  r.Register<VerticalLayoutGroup>("VerticalLayoutGroup");
  r.Register<EventSystem>("EventSystem");
  r.Register<TweenAnimation>("TweenAnimation");
}

// Installed after the renderer, so the canvas draws after the cameras and
// before the OnGUI passes.
bool UIModule::Install(Runtime& runtime, const EngineOptions&) {
  // A UISystem already in the runtime is kept together with its drawer, so a repeated call does
  // not replace it.
  if (!runtime.Get<UISystem>()) {
    UISystem& ui = runtime.Install(std::make_unique<UISystem>());
    ui.SetDrawer(std::make_unique<UISpriteDrawer>());
  }
  // The handler is static and outlives a runtime, so it is cleared even when the service was
  // already there.
  Button::actionHandler = nullptr;  // a new run starts with no menu controller
  return true;
}

}  // namespace pl
