#pragma once
// Picks and cross-fades the rider model's clips from the rider's action
// state. Sits on the model (`playerModel`) next to its Animation and runs
// after the rider in each frame, so the rider's after-frame work and the HUD
// see "land" for as long as the landing clip plays.
//
// Every frame, the first matching case acts:
//  1. animLockCount + 1;  2. the first 30 steps of a wipeout: nothing;
//  3. "land": stand, rewind and fade in the landing clip;
//  4. the landing clip playing: hold the rider in "land" (not on a rail nor
//     back in the air);
//  5. "wipeout"; 6. "stand" from the 11th frame after a landing hold, with
//  the turn clips; 7. "grind"; 8. "inair" (after-grab pose, then by vertical
//  speed); 9. "grab"; 10. otherwise the clip named by the new state.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace pl {
class Animation;
}

namespace powderline {

class Boarder;

class BoarderAnimation : public pl::Component {
 public:
  pl::Ref<pl::GameObject> parentController;  // the rider's object

  void Wipeout();
  int lockCount() const { return animLockCount; }

  void Configure(pl::ComponentData& d) override;
  void Start() override;
  void Update() override;

 private:
  pl::Animation* anim() const;

  pl::Ref<Boarder> myBoarder;
  int animLockCount = 0;  // frames since the last landing hold
  int preGrabCount = 0;   // frames to keep the after-grab pose
};

}  // namespace powderline
