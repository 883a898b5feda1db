#pragma once
// A stand-alone backing image for the trick message: shown while a ride runs
// and the rider has a message.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "ui/HudRider.h"

namespace pl {
class Image;
}

namespace powderline {

class GameControl;

class JumpBase : public pl::Component {
 public:
  void Start() override;
  void Update() override;

 private:
  pl::Ref<GameControl> gameControl;
  HudRider boarder;
  pl::Ref<pl::Image> gui;
};

}  // namespace powderline
