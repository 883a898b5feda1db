#pragma once
// Something the event system can select (keyboard and pad focus) and the
// pointer can press. Navigation between selectables is automatic: the arrow
// keys, the pad's directional pad and stick move the focus to the nearest
// interactable one in that direction on screen.
//
// The target graphic (the Graphic on the same object unless set) is tinted:
// normal, highlighted while selected, pressed while held, disabled when not
// interactable.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace pl {

class Graphic;
class RectTransform;

class Selectable : public Component {
 public:
  bool interactable() const { return interactable_; }
  void setInteractable(bool on) { interactable_ = on; }
  // Active, enabled and interactable.
  bool IsInteractable() const;

  Color normalColor = Color::white();
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  Ref<Graphic> targetGraphic;

  RectTransform* rectTransform() const;

  // The event system calls these.
  virtual void OnSubmit() {}
  virtual void OnPointerClick() {}
  void SetPressed(bool held) { pressed_ = held; }
  // Refreshes the target graphic's tint (once per frame from the canvas).
  void UpdateTint();

  void Configure(ComponentData& d) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  void ConfigureSelectable(ComponentData& d);

 private:
  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace pl
