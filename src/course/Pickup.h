#pragma once
// A collectible on the course: points, a step towards the mission's pickup
// target, a letter of the mission word (when it carries a 3D text label), or
// a hint. Taken by touching its trigger or by coming within pickupDist of the
// rider ("Player1"). Because the course repeats, a taken pickup is not
// destroyed: it hides 2000 units below its place and comes back once the
// rider is 30 or more away in height, checked 50 frames after the take and
// every 50 frames after that.
//
// status: 1 armed, 2 collected (waiting to re-arm), 0 gone (destroyed).
// Counters are in frames.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/SceneData.h"

namespace pl {
class AudioClip;
class TextMesh;
}  // namespace pl

namespace powderline {

class GameControl;

class Pickup : public pl::Component {
 public:
  // ---- settings, in declared order ----
  float steerOnlyHeightOffset = 0;  // raised by this much at start in steer-only mode
  pl::Vector3 spinVector{0, 90, 0};  // idle spin, degrees per second about its own axes
  int score = 1000;
  float pickupDist = 5;  // collection distance to the rider; 0 = trigger only
  bool missionPickup = true;
  bool showHint = false;  // opens the hint; used once
  std::shared_ptr<pl::AudioClip> audioPickup;
  bool hide = true;  // moved 2000 down while collected
  bool rotateToGround = false;  // falls over when taken, stands up when re-armed
  pl::Template explosion;       // effect spawned 2 above it when taken
  bool faceCamera = false;      // heading follows the main camera

  static constexpr float kHideDepth = 2000;  // world units below its place while hidden
  static constexpr int kRecheckFrames = 50;  // sixtieths of a second
  static constexpr float kRearmHeight = 30;  // rider height difference that re-arms it
  static constexpr int kLetterRefreshFrames = 10;  // sixtieths of a second

  void Collect();
  // Distance from p to the segment a-b (to b alone when the two are over 10 apart).
  static float DistanceToPath(pl::Vector3 p, pl::Vector3 a, pl::Vector3 b);

  void Configure(pl::ComponentData& d) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(pl::Collider& other) override;

  int pickupStatus() const { return status; }
  int countdown() const { return pickupCount; }
  bool isLetter() const { return letter; }

 private:
  void Rearm();
  void Raise(float dy);

  pl::Ref<GameControl> gameControl;
  pl::Ref<pl::GameObject> myPlayer;
  pl::Ref<pl::TextMesh> myTextMesh;
  int pickupCount = 0;  // countdown in sixtieths of a second of game time, in every state
  bool letter = false;
  int myCounter = 0;  // sixtieths of a second since the last letter refresh
  pl::Vector3 lastRiderPosition;  // the rider's position the frame before
  bool riderSeen = false;
  int status = 1;
  pl::Quaternion origRotation;
  pl::Vector3 origEulerAngles;
};

}  // namespace powderline
