#pragma once
// Sends a menu action when the pad's Start button (or Escape) is pressed and
// released while its menu is up: the pause menu resumes with it. The press
// that opened the menu does not count, and acting on the release keeps the
// held button from pausing the ride again at once.
#include <string>

#include "platform/core/Component.h"

namespace powderline {

class StartButtonAction : public pl::Component {
 public:
  std::string action = "Unpause";

  void Configure(pl::ComponentData& data) override;
  void OnEnable() override;
  void Update() override;

 private:
  enum class Phase { WaitRelease, WaitPress, WaitReleaseAfterPress };
  Phase phase_ = Phase::WaitRelease;
};

}  // namespace powderline
