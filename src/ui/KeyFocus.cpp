#include "ui/KeyFocus.h"

#include "platform/core/GameObject.h"
#include "platform/input/DeviceInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "promo/PromoVideos.h"
#include "ui/FirstSelected.h"
#include "ui/MenuControl.h"
#include "ui/ScreenRefs.h"

namespace powderline {

namespace {

bool Shown(const pl::Ref<pl::GameObject>& obj) { return obj && obj->activeInHierarchy(); }

bool Focusable(const pl::GameObject* obj) {
  if (!obj || !obj->activeInHierarchy()) return false;
  const pl::Selectable* s = obj->GetComponent<pl::Selectable>();
  return s && s->IsInteractable();
}

bool Inside(const pl::GameObject& obj, const pl::GameObject& screen) {
  for (const pl::Transform* t = &obj.transform(); t; t = t->parent())
    if (&t->gameObject() == &screen) return true;
  return false;
}

}  // namespace

pl::GameObject* KeyFocus::FocusScreen() {
  if (PromoVideos* ads = PromoVideos::Instance.get()) {
    if (Shown(ads->pauseDialog)) return ads->pauseDialog.get();
    if (Shown(ads->endScreen)) return ads->endScreen.get();
    if (Shown(ads->showScreen)) return ads->showScreen.get();
  }
  MenuControl* mc = ScreenRefs::FindMenuControl();
  if (!mc || mc->currentMenu == "Game") return nullptr;
  pl::GameObject* menu = mc->MenuTransform(mc->currentMenu);
  return menu && menu->activeInHierarchy() ? menu : nullptr;
}

pl::GameObject* KeyFocus::PreferredButton(pl::GameObject& screen) {
  pl::GameObject* first = nullptr;
  for (pl::Button* b : screen.GetComponentsInChildren<pl::Button>()) {
    if (!Focusable(&b->gameObject())) continue;
    FirstSelected* marked = b->GetComponent<FirstSelected>();
    if (marked && marked->active()) return &b->gameObject();
    if (!first) first = &b->gameObject();
  }
  return first;
}

void KeyFocus::Update() {
  pl::EventSystem* es = pl::EventSystem::current();
  if (!es) return;
  pl::GameObject* screen = FocusScreen();
  pl::GameObject* sel = es->currentSelectedGameObject();
  if (!screen) {
    // The ride: a button clicked on the HUD must not stay pressable by keys.
    if (sel) es->SetSelectedGameObject(nullptr);
    last_.reset();
    lastScreen_.reset();
    return;
  }
  if (lastScreen_.get() != screen) {
    last_.reset();
    lastScreen_ = screen;
    settleFrames_ = kSettleFrames;
    autoPicked_ = false;
  }
  const bool onScreen = Focusable(sel) && Inside(*sel, *screen);
  if (onScreen && sel != last_.get()) autoPicked_ = false;  // moved by the player or a click
  if (!onScreen) {
    // Gone with its menu, or navigation left the screen: back to the last
    // button here, else to the preferred one.
    if (Focusable(last_.get()) && Inside(*last_, *screen)) {
      sel = last_.get();
    } else {
      sel = PreferredButton(*screen);
      autoPicked_ = true;
    }
    es->SetSelectedGameObject(sel);
  } else if (autoPicked_ && settleFrames_ > 0) {
    // Buttons made or marked by the screen's own start steps arrive a frame
    // or two late; until the player moves, the focus follows the preferred one.
    if (pl::GameObject* preferred = PreferredButton(*screen); preferred && preferred != sel) {
      sel = preferred;
      es->SetSelectedGameObject(sel);
    }
  }
  if (settleFrames_ > 0) --settleFrames_;
  last_ = sel;
  pl::DeviceInput* in = pl::DeviceInput::Get();
  if (!in) return;
  const bool back = in->GetKeyDown(pl::Key::Escape) || (in->pad().b && !in->previousPad().b);
  if (!back) return;
  for (pl::Button* b : screen->GetComponentsInChildren<pl::Button>()) {
    if (b->gameObject().name != "Back" || !b->IsInteractable()) continue;
    b->OnSubmit();
    break;
  }
}

}  // namespace powderline
