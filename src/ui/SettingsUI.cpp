/*
 * Handles the save-slot buttons by changing the slot in GameControl, then bringing the menu and
 * the slot marks into line with it. Nothing about the slot is stored here; GameControl's gameSlot
 * is the one source.
 */
#include "ui/SettingsUI.h"

#include "game/GameControl.h"
#include "platform/core/SceneData.h"
#include "ui/MenuControl.h"
#include "ui/ScreenRefs.h"

namespace powderline {

namespace {
constexpr int kSlots = 3;
}

void SettingsUI::Configure(pl::ComponentData& d) {
  d.ReadRefs("slotMarks", slotMarks);
  d.Read("afterReset", afterReset);
}

void SettingsUI::Awake() {
  OnMessage("LoadSlot", [this](const pl::Message& m) { LoadSlot(m.asInt()); });
  OnMessage("ResetSlot", [this](const pl::Message&) { ResetSlot(); });
  OnMessage("UpdateUI", [this](const pl::Message&) { UpdateUI(); });
}

void SettingsUI::OnEnable() { UpdateUI(); }

void SettingsUI::LoadSlot(int slot) {
  GameControl* gc = ScreenRefs::FindGameControl();
  if (!gc || slot < 0 || slot >= kSlots) return;
  // Choosing the slot already in use skips the load but still gives the press sound and refresh.
  if (slot != gc->gameSlot) {
    gc->loadSlot(slot);
    gc->ComputeTotals();
  }
  if (MenuControl* mc = ScreenRefs::FindMenuControl()) {
    mc->PlayPressSound();
    mc->RefreshUI();
  }
  // Called directly so the marks are right even when no MenuControl was found.
  UpdateUI();
}

void SettingsUI::ResetSlot() {
  GameControl* gc = ScreenRefs::FindGameControl();
  if (!gc) return;
  gc->resetAll();
  // Totals are recomputed after the reset and before the menu action, so they count the reset
  // values.
  gc->ComputeTotals();
  if (MenuControl* mc = ScreenRefs::FindMenuControl()) mc->DoAction(afterReset);
}

void SettingsUI::UpdateUI() {
  GameControl* gc = ScreenRefs::FindGameControl();
  if (!gc) return;
  // With gameSlot 1, mark 1 is shown and marks 0 and 2 are hidden; unset marks are skipped.
  for (size_t i = 0; i < slotMarks.size(); ++i)
    if (pl::GameObject* mark = slotMarks[i].get()) mark->SetActive(static_cast<int>(i) == gc->gameSlot);
}

}  // namespace powderline
