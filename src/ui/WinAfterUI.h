#pragma once
// After a won mission: offers the next-mission button while there is a next
// mission and gives it the first pad focus; after the last mission it hides
// that button and hands the focus to try-again.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace powderline {

class FirstSelected;
class GameControl;

class WinAfterUI : public pl::Component {
 public:
  pl::Ref<FirstSelected> nextMission;
  pl::Ref<FirstSelected> tryAgain;

  void Configure(pl::ComponentData& data) override;
  void Awake() override;
  void OnEnable() override;

 private:
  void UpdateUI();
  pl::Ref<GameControl> gameControl;
};

}  // namespace powderline
