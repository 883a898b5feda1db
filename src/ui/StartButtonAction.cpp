/*
 * Runs a three-step state machine over the Start input, restarted whenever the object is enabled,
 * and sends the action after a full press and release.
 */
#include "ui/StartButtonAction.h"

#include "platform/core/SceneData.h"
#include "ui/MenuControl.h"
#include "ui/ScreenRefs.h"
#include "input/InputState.h"

namespace powderline {

void StartButtonAction::Configure(pl::ComponentData& d) { d.Read("action", action); }

void StartButtonAction::OnEnable() { phase_ = Phase::WaitRelease; }

void StartButtonAction::Update() {
  const bool held = InputState::Start;
  switch (phase_) {
    case Phase::WaitRelease:
      if (!held) phase_ = Phase::WaitPress;
      break;
    case Phase::WaitPress:
      if (held) phase_ = Phase::WaitReleaseAfterPress;
      break;
    case Phase::WaitReleaseAfterPress:
      if (!held) {
        // The phase is set back before the action runs, so whatever the menu does to this object
        // finds it ready for a new press.
        phase_ = Phase::WaitRelease;
        if (MenuControl* mc = ScreenRefs::FindMenuControl()) mc->DoAction(action);
      }
      break;
  }
}

}  // namespace powderline
