#pragma once
// The score label of the ride display: the run's score, rewritten only when
// it changes.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace pl {
class Text;
}

namespace powderline {

class GameControl;

class Score : public pl::Component {
 public:
  void Start() override;
  void Update() override;

 private:
  std::string myLastScore = "0";
  pl::Ref<GameControl> gameControl;
  pl::Ref<pl::Text> uiText;
};

}  // namespace powderline
