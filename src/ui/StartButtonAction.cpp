#include "ui/StartButtonAction.h"

#include "platform/core/SceneData.h"
#include "ui/MenuControl.h"
#include "ui/ScreenRefs.h"
#if __has_include("input/oInput.h")
#include "input/oInput.h"
#define POWDERLINE_START_HAS_OINPUT 1
#endif

namespace Orvane {

void StartButtonAction::Configure(pl::ComponentData& d) { d.Read("action", action); }

void StartButtonAction::OnEnable() { phase_ = Phase::WaitRelease; }

void StartButtonAction::Update() {
#ifdef POWDERLINE_START_HAS_OINPUT
  const bool held = oInput::Start;
#else
  const bool held = false;
#endif
  switch (phase_) {
    case Phase::WaitRelease:
      if (!held) phase_ = Phase::WaitPress;
      break;
    case Phase::WaitPress:
      if (held) phase_ = Phase::WaitReleaseAfterPress;
      break;
    case Phase::WaitReleaseAfterPress:
      if (!held) {
        phase_ = Phase::WaitRelease;
        if (MenuControl* mc = ScreenRefs::FindMenuControl()) mc->DoAction(action);
      }
      break;
  }
}

}  // namespace Orvane
