#pragma once
// A simpler collectible: taken by coming within pickupDist of the rider
// ("Player1"), it hides 2000 units below its place and comes back 200 frames
// later wherever the rider is. A rider that stays within reach takes it
// again every 200 frames.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace pl {
class AudioClip;
}

namespace powderline {

class GameControl;

class HintCrate : public pl::Component {
 public:
  // ---- settings, in declared order ----
  pl::Vector3 spinVector{0, 90, 0};  // degrees per second
  int score = 1000;
  int pickupDist = 5;  // a whole number of world units
  bool missionPickup = true;
  std::shared_ptr<pl::AudioClip> audioPickup;  // played on its own audio source
  bool hide = true;

  static constexpr int kRearmFrames = 200;  // sixtieths of a second
  static constexpr float kHideDepth = 2000;

  void Configure(pl::ComponentData& d) override;
  void Start() override;
  void Update() override;

  int crateReady() const { return ready; }
  int countdown() const { return pickupCount; }

 private:
  void Raise(float dy);

  pl::Ref<GameControl> gameControl;
  pl::Ref<pl::GameObject> myPlayer;
  int ready = 1;  // 1 in place, 0 hidden and waiting
  int pickupCount = 0;  // sixtieths of a second of game time
  pl::Vector3 lastRiderPosition;
  bool riderSeen = false;
};

}  // namespace powderline
