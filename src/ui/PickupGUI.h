#pragma once
// The pickup label of the ride display: "3 of 10", or on a letters mission
// the letters of the word collected so far. Hidden while no ride runs, and
// on missions that count no pickups (no pickup target and no word), where a
// "5 of 0" would only confuse; the optional box (the label's backing panel
// and icon) hides with it.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace pl {
class GameObject;
class Text;
}  // namespace pl

namespace powderline {

class GameControl;

class PickupGUI : public pl::Component {
 public:
  void Configure(pl::ComponentData& d) override;
  void Start() override;
  void Update() override;

 private:
  void Show(bool shown);

  std::string myLastScore = "0";
  pl::Ref<GameControl> gameControl;
  pl::Ref<pl::Text> uiText;
  pl::Ref<pl::GameObject> box;  // setting: hidden and shown with the label
  int shown_ = -1;              // -1 until first set, then 0 or 1
};

}  // namespace powderline
