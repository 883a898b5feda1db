#pragma once
// The settings screen's save-slot choice and the reset of the current slot.
// Buttons reach it by message: "LoadSlot" with the slot (0..2) switches to
// that slot (saving the current one first); "ResetSlot" resets the current
// slot to its starting values (the screen asks for a confirmation first).
// `slotMarks[i]` is shown exactly while slot i is in use.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace powderline {

class SettingsUI : public pl::Component {
 public:
  std::vector<pl::Ref<pl::GameObject>> slotMarks;
  // Menu shown after a reset.
  std::string afterReset = "Settings";

  void LoadSlot(int slot);
  void ResetSlot();
  void UpdateUI();

  void Configure(pl::ComponentData& data) override;
  void Awake() override;
  void OnEnable() override;
};

}  // namespace powderline
