/*
 * Rebinding runs on two shared values: waiting_, the action to bind or -1, and holding_, whether
 * the menus are held off. Rebind sets both. Update then looks for the new key and clears waiting_
 * once it is bound or cancelled, but holding_ stays set until the keys are let go. UpdateUI
 * redraws the rows and the prompt from waiting_ and the current bindings.
 */
#include "ui/ControlsUI.h"

#include "game/TextFormat.h"
#include "input/ControlBindings.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneData.h"
#include "platform/input/DeviceInput.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "ui/KeyFocus.h"
#include "ui/MenuControl.h"
#include "ui/ScreenRefs.h"

namespace powderline {

namespace {

std::string ActionName(int i) {
  const ControlInfo& info = ControlBindings::Info(static_cast<ControlAction>(i));
  return *info.argument ? ScreenRefs::Format(info.stringId, info.argument) : ScreenRefs::Translate(info.stringId);
}

// Of the pad, only these five buttons count as held; other pad input does not delay the return of
// the menus.
bool AnyKeyHeld(const pl::DeviceInput& in) {
  for (int k = 0; k < static_cast<int>(pl::Key::Count); ++k)
    if (in.GetKey(static_cast<pl::Key>(k))) return true;
  const pl::PadState& p = in.pad();
  return p.a || p.b || p.x || p.y || p.start;
}

}  // namespace

void ControlsUI::Configure(pl::ComponentData& d) {
  d.ReadRefs("nameTexts", nameTexts);
  d.ReadRefs("keyTexts", keyTexts);
  d.ReadRefs("padTexts", padTexts);
  d.ReadRef("promptText", promptText);
}

void ControlsUI::Awake() {
  OnMessage("Rebind", [this](const pl::Message& m) { Rebind(m.asInt()); });
  OnMessage("ResetControls", [this](const pl::Message&) { ResetControls(); });
  OnMessage("UpdateUI", [this](const pl::Message&) { UpdateUI(); });
}

void ControlsUI::OnEnable() {
  waiting_ = -1;
  UpdateUI();
}

void ControlsUI::OnDisable() {
  // A disabled page gets no Update to notice the release, so the menus are given back here at
  // once.
  waiting_ = -1;
  HoldMenus(false);
}

void ControlsUI::HoldMenus(bool hold) {
  if (hold == holding_) return;
  holding_ = hold;
  if (pl::EventSystem* es = pl::EventSystem::current()) {
    es->sendNavigationEvents = !hold;
    if (auto* focus = es->gameObject().GetComponent<KeyFocus>()) focus->setEnabled(!hold);
  }
}

void ControlsUI::Rebind(int action) {
  // holding_ also refuses a new request between the binding of a key and its release.
  if (action < 0 || action >= ControlBindings::kCount || holding_) return;
  waiting_ = action;
  since_ = pl::Time::frameCount();
  HoldMenus(true);
  if (MenuControl* mc = ScreenRefs::FindMenuControl()) mc->PlayPressSound();
  UpdateUI();
}

void ControlsUI::ResetControls() {
  ControlBindings::ResetToDefaults();
  if (MenuControl* mc = ScreenRefs::FindMenuControl()) mc->PlayPressSound();
  UpdateUI();
}

void ControlsUI::Update() {
  pl::DeviceInput* in = pl::DeviceInput::Get();
  if (!in || !holding_) return;
  if (waiting_ < 0) {
    if (!AnyKeyHeld(*in)) HoldMenus(false);
    return;
  }
  // The key that pressed the button went down before this frame.
  if (pl::Time::frameCount() <= since_) return;
  // Tested before the search below, so Escape cancels instead of being bound. The pad's b counts
  // only in the frame it goes down.
  if (in->GetKeyDown(pl::Key::Escape) || (in->pad().b && !in->previousPad().b)) {
    waiting_ = -1;
    UpdateUI();
    return;
  }
  // If two keys go down in one frame, the lower-numbered one is bound. A key that is not bindable
  // is passed over and the wait goes on.
  for (int k = 0; k < static_cast<int>(pl::Key::Count); ++k) {
    const auto key = static_cast<pl::Key>(k);
    if (!in->GetKeyDown(key) || !ControlBindings::Bindable(key)) continue;
    ControlBindings::Bind(static_cast<ControlAction>(waiting_), key);
    waiting_ = -1;
    UpdateUI();
    return;
  }
}

void ControlsUI::UpdateUI() {
  for (int i = 0; i < ControlBindings::kCount; ++i) {
    const auto action = static_cast<ControlAction>(i);
    const size_t n = static_cast<size_t>(i);
    if (n < nameTexts.size() && nameTexts[n].get()) nameTexts[n]->setText(ActionName(i));
    if (n < keyTexts.size() && keyTexts[n].get())
      keyTexts[n]->setText(i == waiting_ ? "..." : ControlBindings::KeyLabel(ControlBindings::KeyFor(action)));
    if (n < padTexts.size() && padTexts[n].get()) {
      // A label starting with "pad_" is a string id to translate; others are shown as they are.
      const std::string pad = ControlBindings::Info(action).padButton;
      padTexts[n]->setText(pad.rfind("pad_", 0) == 0 ? ScreenRefs::Translate(pad) : pad);
    }
  }
  if (pl::Text* prompt = promptText.get())
    prompt->setText(waiting_ >= 0 ? ScreenRefs::Format("press_key_", ActionName(waiting_)) : "");
}

}  // namespace powderline
