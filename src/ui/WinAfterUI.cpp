/*
 * Compares the active mission with the length of the mission list and moves the first focus
 * between two buttons accordingly.
 */
#include "ui/WinAfterUI.h"

#include "game/GameControl.h"
#include "platform/core/SceneData.h"
#include "ui/FirstSelected.h"
#include "ui/ScreenRefs.h"

namespace powderline {

void WinAfterUI::Configure(pl::ComponentData& d) {
  d.ReadRef("nextMission", nextMission);
  d.ReadRef("tryAgain", tryAgain);
}

void WinAfterUI::Awake() {
  gameControl = ScreenRefs::FindGameControl();
  OnMessage("UpdateUI", [this](const pl::Message&) { UpdateUI(); });
  UpdateUI();
}

void WinAfterUI::OnEnable() { UpdateUI(); }

void WinAfterUI::UpdateUI() {
  // Tried again on each refresh in case Awake found no GameControl.
  if (!gameControl) gameControl = ScreenRefs::FindGameControl();
  GameControl* gc = gameControl.get();
  if (!gc) return;
  FirstSelected* next = nextMission.get();
  FirstSelected* again = tryAgain.get();
  // Of 5 missions, index 3 still has a next one (3 < 4) and index 4 does not. The cast comes
  // before the subtraction, so an empty list gives -1 instead of a huge unsigned number.
  if (gc->activeMission < static_cast<int>(gc->missions.size()) - 1) {
    if (next) {
      next->gameObject().SetActive(true);
      next->Activate(true);
    }
    if (again) again->Activate(false);
  } else {
    if (next) {
      next->Activate(false);
      next->gameObject().SetActive(false);
    }
    if (again) again->Activate(true);
  }
}

}  // namespace powderline
