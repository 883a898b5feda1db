#pragma once
// The trick message box of the ride display: the rider's jump message in
// capitals (or the mission's bonus hint while the controller shows one), on
// a backing image shown exactly while there is text. A message that stands
// unchanged for more than 3 seconds of game time is cleared from the box and
// from the rider.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "ui/HudRider.h"

namespace pl {
class Image;
class Text;
}  // namespace pl

namespace powderline {

class GameControl;

class JumpMessage : public pl::Component {
 public:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  pl::Ref<pl::Text> jumpText;
  pl::Ref<pl::Image> jumpBaseGUI;
  std::string myLastText;
  float sameTimer = 0;  // game time of the last change of myLastText
  pl::Ref<GameControl> gameControl;
  HudRider boarder;
};

}  // namespace powderline
