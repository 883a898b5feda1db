#pragma once
// A label that greets the player: `newId` while the slot holds no score and
// no star yet (a player who has not finished a mission is still new), else
// `backId`. Refreshed whenever it is shown or the menus refresh.
#include <string>

#include "platform/core/Component.h"

namespace powderline {

class Greeting : public pl::Component {
 public:
  std::string newId = "welcome_new";
  std::string backId = "welcome_back";

  static bool NewPlayer();

  void Configure(pl::ComponentData& data) override;
  void Awake() override;
  void OnEnable() override;
  void Start() override;

 private:
  void Refresh();
};

}  // namespace powderline
