#pragma once
// The chase camera of every course scene. Which behaviour runs is decided
// afresh each step by the game clock and the current menu:
//  - time running: every physics step it looks at a point `height` above the
//    rider and closes in along its line of sight, never backing away;
//  - time stopped, menu "Countdown": after every frame it swings in to a point
//    behind the rider along the rider's heading;
//  - time stopped, any other menu (briefing, hint, pause, extra-time offer):
//    after every frame it orbits the rider, 1 degree a frame.
// While riding, the camera never stays inside scenery: a ray from the look
// point to the camera stops it just short of the first solid thing or tree
// between them. In the air it stands back a little further, so spins and
// flips show; a landing or a wipeout gives it a short shake.
// At start it silences the listener (the countdown raises it again), starts
// the course music on its own audio source unless music is off, sets a 70
// degree lens and its own follow values (distance 2, height 1).
//
// Angles are degrees, distances world units.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace pl {
class AudioSource;
}

namespace powderline {

class GameControl;

class ChaseCamera : public pl::Component {
 public:
  // ---- settings, in declared order ----
  pl::Ref<pl::GameObject> target;  // the point on the rider to follow
  float distance = 3;   // the start step sets 2
  float height = 2;     // the start step sets 1
  float lookUpOffset = 15;  // the start step sets 25; not read
  float heightDamping = 10;  // not read
  float rotationDamping = 3;  // the start step sets 2; not read
  float maxZtilt = 30;  // roll per unit of myTurnInput
  // The orbit while time is stopped: its radius (0: 1.5 x distance, i.e. 3)
  // and its height above the rider's feet. Left alone by the start step, so
  // a scene can stand the camera back far enough to show the whole rider.
  float orbitDistance = 0;
  float orbitHeight = 0.35f;

  // ---- operations, in declared order ----
  void Start() override;
  void SwipeCamera();
  void RotateCamera();
  void AlignCamera();
  void LateUpdate() override;
  void FixedUpdate() override;
  void OnDestroy() override;
  void moveCamera(float wantedRotationAngle, float myDistance, float myRotDamping, float myLookUpOffset,
                  float myHeight, float myHeightDamping);

  void Configure(pl::ComponentData& d) override;

  float swipeHeight() const { return mySwipeHeight; }
  // Starts a short shake of the view (a landing, a wipeout), `strength` world units at most.
  void Shake(float strength);
  // What stood between the look point and the wanted camera point at the
  // last step ("" when nothing did).
  const std::string& blockedBy() const { return blockedBy_; }

  // Extra distance kept while the rider is in the air, world units.
  static constexpr float kAirPullBack = 1.5f;
  // How far in front of what blocks the view the camera stops, world units.
  static constexpr float kClearance = 0.4f;
  // The shake dies away over this many seconds.
  static constexpr float kShakeSeconds = 0.3f;
  bool swiping() const { return swipeOn; }

 private:
  pl::Ref<pl::Component> myBoarder;  // looked up at start; not read
  float myTurnInput = 0;  // drives the roll; nothing sets it
  pl::Ref<GameControl> gameControl;
  float lookUpOffsetDamped = 0;  // not used
  pl::Ref<pl::AudioSource> myAudioSource;
  float mySwipeHeight = 0;  // vertical swipe distance summed over every swipe step
  bool swipeOn = false;
  void KeepClear(pl::Vector3 aim);
  bool RiderAirborne() const;
  std::string blockedBy_;
  float airBlend_ = 0;  // 0 on the ground .. 1 in the air
  float shakeStrength_ = 0, shakeLeft_ = 0;
};

}  // namespace powderline
