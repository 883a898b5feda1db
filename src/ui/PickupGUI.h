#pragma once
// The pickup label of the ride display: "3 of 10", or on a letters mission
// the letters of the word collected so far. Hidden while no ride runs.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace pl {
class Text;
}

namespace Orvane {

class GameControl;

class PickupGUI : public pl::Component {
 public:
  void Start() override;
  void Update() override;

 private:
  std::string myLastScore = "0";
  pl::Ref<GameControl> gameControl;
  pl::Ref<pl::Text> uiText;
};

}  // namespace Orvane
