#pragma once
// The clock label of the ride display: the mission clock with one decimal
// (40.0, 39.9, ... 0.1, 0.0), cut down to tenths rather than rounded; empty
// once the clock is at 0 (and on a free ride, whose clock is not shown).
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace pl {
class Text;
}

namespace powderline {

class GameControl;

class RideClock : public pl::Component {
 public:
  // floor(whichTime x 10) / 10 with one decimal: 7 -> "7.0", 7.25 -> "7.2".
  static std::string formatTime(float whichTime);

  void Start() override;
  void Update() override;

 private:
  pl::Ref<pl::Text> uiText;
  std::string myLastTime = "40.0";
  pl::Ref<GameControl> gameControl;
};

}  // namespace powderline
