#include "ui/KeyFocus.h"

#include "platform/core/GameObject.h"
#include "platform/input/DeviceInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "ui/FirstSelected.h"
#include "ui/MenuControl.h"
#include "ui/ScreenRefs.h"

namespace Orvane {

void KeyFocus::Update() {
  pl::DeviceInput* in = pl::DeviceInput::Get();
  pl::EventSystem* es = pl::EventSystem::current();
  if (!in || !es) return;
  pl::GameObject* sel = es->currentSelectedGameObject();
  if (sel && sel->activeInHierarchy()) return;
  const pl::PadState& pad = in->pad();
  const pl::PadState& was = in->previousPad();
  const bool nav = in->GetKeyDown(pl::Key::Up) || in->GetKeyDown(pl::Key::Down) || in->GetKeyDown(pl::Key::Left) ||
                   in->GetKeyDown(pl::Key::Right) || in->GetKeyDown(pl::Key::Tab) || (pad.up && !was.up) ||
                   (pad.down && !was.down) || (pad.left && !was.left) || (pad.right && !was.right);
  if (!nav) return;
  MenuControl* mc = ScreenRefs::FindMenuControl();
  pl::GameObject* menu = mc ? mc->MenuTransform(mc->currentMenu) : nullptr;
  if (!menu) return;
  pl::Button* first = nullptr;
  for (pl::Button* b : menu->GetComponentsInChildren<pl::Button>()) {
    if (!b->IsInteractable()) continue;
    FirstSelected* marked = b->GetComponent<FirstSelected>();
    if (marked && marked->active()) {
      first = b;
      break;
    }
    if (!first) first = b;
  }
  if (first) es->SetSelectedGameObject(&first->gameObject());
}

}  // namespace Orvane
