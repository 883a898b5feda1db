#pragma once
// The grab-multiplier badge: pops up with a sound once for each new
// multiplier of 2 or more during a scored jump (badge k for multiplier k + 2,
// the last badge reused beyond the pictures), and hides at a fresh jump, a
// wipeout, an empty message or outside a ride.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "ui/HudRider.h"

namespace pl {
class AudioClip;
class Image;
class TweenAnimation;
}  // namespace pl

namespace powderline {

class GameControl;

class JumpBonus : public pl::Component {
 public:
  std::shared_ptr<pl::AudioClip> soundBonus;
  std::vector<std::string> bonusSprites;  // texture names

  // Replays the badge's pop from its start.
  void UpdateScale();
  int shownMultiplier() const { return lastGrabMult; }

  void Configure(pl::ComponentData& data) override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  void Hide();

  pl::Ref<GameControl> gameControl;
  HudRider boarder;
  int lastGrabMult = 0;  // 0 while hidden
  pl::Ref<pl::TweenAnimation> dtAnim;
  pl::Ref<pl::Image> image;
};

}  // namespace powderline
