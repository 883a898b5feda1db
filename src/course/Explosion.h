#pragma once
// The short-lived effect a pickup leaves behind: its object removes itself
// half a second of game time after its first frame.
#include "platform/core/Component.h"

namespace powderline {

class Explosion : public pl::Component {
 public:
  static constexpr float kLifetime = 0.5f;  // seconds of game time
  void Start() override;
};

}  // namespace powderline
