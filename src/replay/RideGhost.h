#pragma once
// The course's best ride, riding again beside the player: a translucent
// rider (body and board) that follows the best ride's line by game time
// since the course loaded, with that ride's score at the moment above it.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "replay/RideTrack.h"

namespace pl {
class TextMesh;
}

namespace powderline {

class RideGhost : public pl::Component {
 public:
  // Makes the ghost object in the current scene.
  static pl::Ref<pl::GameObject> Create(RideTrack track);
  void Follow(float seconds);

 private:
  RideTrack track_;
  pl::Ref<pl::TextMesh> label_;
  int shownScore_ = -1;
};

}  // namespace powderline
