#pragma once
// A menu label that shows one of the controller's display keys ("version",
// "music", "soundfx", "scoreSummary", "missionBrief", "endMessage"). It
// re-reads its text when it starts, when it is enabled and on the menu's
// "UpdateUI" refresh.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace pl {
class Text;
}

namespace powderline {

class GameControl;

class GetData : public pl::Component {
 public:
  std::string id;  // the data key to show

  void UpdateUI();

  void Configure(pl::ComponentData& data) override;
  void Awake() override;
  void OnEnable() override;
  void Start() override;

 private:
  pl::Ref<GameControl> gameControl;
  pl::Ref<pl::Text> text;
};

}  // namespace powderline
