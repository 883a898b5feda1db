#include "ui/TouchControls.h"

#include "platform/core/SceneData.h"
#include "platform/input/DeviceInput.h"

namespace powderline {

void TouchControls::Configure(pl::ComponentData& d) { d.ReadRef("controls", controls); }

void TouchControls::OnEnable() { Apply(); }

void TouchControls::Update() { Apply(); }

void TouchControls::Apply() {
  if (pl::DeviceInput* in = pl::DeviceInput::Get())
    if (in->touchCount() > 0) touchSeen_ = true;  // a touch screen alone is not a player who touches
  pl::GameObject* obj = controls.get();
  if (obj && obj->activeSelf() != touchSeen_) obj->SetActive(touchSeen_);
}

}  // namespace powderline
