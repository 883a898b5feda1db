#pragma once
// The same as ResetTween, under the name some menus use: replays the tween
// animation on its object from the start whenever the
// object is shown and on every menu refresh.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace pl {
class TweenAnimation;
}

namespace powderline {

class UIRewindTween : public pl::Component {
 public:
  void Awake() override;
  void OnEnable() override;
  void UpdateUI();

 private:
  pl::Ref<pl::TweenAnimation> anim;
};

}  // namespace powderline
