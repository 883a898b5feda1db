#pragma once
// The "rider" object of the --report file: where the rider is, how fast it
// goes, its state and trick values, and what has happened since the scene
// loaded (clean landings, wipeouts and fall resets as the rider counts them;
// course loops seen from outside after every frame), and the jump under way.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace powderline {

class Boarder;

class RiderReport : public pl::Component {
 public:
  int loops = 0;

  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  pl::Ref<pl::Component> rider_;
  pl::Vector3 lastPosition_;
  bool seen_ = false;
};

}  // namespace powderline
