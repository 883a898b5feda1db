#pragma once
// The countdown before a ride: four pictures and four sounds one second
// apart in real time (it runs while game time is stopped). The fourth picture
// starts the ride (the controller's Unpause); one second later the ride
// screen replaces the panel. Enabling the panel again, or a refresh, starts
// over from the first picture; only one countdown runs at a time.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Coroutine.h"
#include "platform/core/Object.h"

namespace pl {
class AudioClip;
class Image;
class TweenAnimation;
}  // namespace pl

namespace powderline {

class GameControl;

class CountdownUI : public pl::Component {
 public:
  std::vector<std::string> numberSprites;  // texture names, shown in order
  std::vector<std::shared_ptr<pl::AudioClip>> sounds;

  int step() const { return countID; }

  void Configure(pl::ComponentData& data) override;
  void Awake() override;
  void OnEnable() override;

 private:
  void UpdateUI();
  pl::Coroutine Countdown();

  pl::Ref<pl::Image> numberImage;
  int countID = 0;  // 0..3 while counting, 4 when done
  pl::Ref<pl::TweenAnimation> dtAnim;
  pl::Ref<GameControl> gameControl;
  pl::CoroutineRef running_;
  long long startFrame_ = -1;
};

}  // namespace powderline
