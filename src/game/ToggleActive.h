#pragma once
// Shows or hides a group of objects by one of the controller's flag keys
// ("steer_only"), when it starts and whenever it is enabled. With `invert`
// the objects show while the flag is false.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace powderline {

class GameControl;

class ToggleActive : public pl::Component {
 public:
  std::string data;  // the flag key
  std::vector<pl::Ref<pl::GameObject>> activeObjects;
  bool invert = false;

  void AdjustActive();

  void Configure(pl::ComponentData& d) override;
  void OnEnable() override;
  void Start() override;

 private:
  pl::Ref<GameControl> gameControl;
};

}  // namespace powderline
