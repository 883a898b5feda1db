/*
 * Tracks whether a control is usable and held and turns that into the tint that UpdateTint hands
 * to its graphic.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneData.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace pl {

bool Selectable::IsInteractable() const { return interactable_ && isActiveAndEnabled(); }

RectTransform* Selectable::rectTransform() const { return GetComponent<RectTransform>(); }

// Disabled wins over pressed, and pressed over selected, so a held control that stops being
// interactable shows disabledColor at the next call.
void Selectable::UpdateTint() {
  Graphic* g = targetGraphic.get();
  if (!g) return;
  Color c = normalColor;
  if (!interactable_)
    c = disabledColor;
  else if (pressed_)
    c = pressedColor;
  else if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == &gameObject())
    c = highlightedColor;
  g->setTint(c);
}

void Selectable::ConfigureSelectable(ComponentData& d) {
  d.Read("interactable", interactable_);
  d.Read("normalColor", normalColor);
  d.Read("highlightedColor", highlightedColor);
  d.Read("pressedColor", pressedColor);
  d.Read("disabledColor", disabledColor);
  d.ReadRef("targetGraphic", targetGraphic);
}

void Selectable::Configure(ComponentData& d) { ConfigureSelectable(d); }

void Selectable::Awake() {
  // Fills in only a reference that is still empty, so a graphic set earlier is kept.
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
  if (UISystem* ui = UISystem::Get()) ui->Add(this);
}

void Selectable::OnDisable() {
  // Cleared so that a control disabled while held does not come back tinted as pressed.
  pressed_ = false;
  if (UISystem* ui = UISystem::Get()) ui->Remove(this);
}

}  // namespace pl
