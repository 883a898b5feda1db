#pragma once
// Replays the tween animation on its object from the start whenever the
// object is shown and on every menu refresh.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace pl {
class TweenAnimation;
}

namespace powderline {

class ResetTween : public pl::Component {
 public:
  void Awake() override;
  void OnEnable() override;
  void UpdateUI();

 private:
  pl::Ref<pl::TweenAnimation> anim;
};

}  // namespace powderline
