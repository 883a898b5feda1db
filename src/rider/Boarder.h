#pragma once
// The rider: a sliding rigid body (the object "Player1", layer 9) with the
// visible snowboarder as its child `playerModel`. The physics moves the body;
// the rider adds its own forces every physics step, reads the ground once per
// frame and faces its velocity. Units: world units, seconds, degrees;
// counters in frames or physics steps as each field says.
//
// Every physics step (FixedUpdate), so that a ride is the same at any frame
// rate, first the rider's sense-and-decide pass (Step), in this order:
//  1. ground check (also while the ride is not running);
//  2. status 0: nothing else;
//  3. fall reset below the height of "RampB";
//  4. spark decay;
//  5. action state update (a jump from the ground or leaving a rail ends the
//     pass here);
//  6. board sound volume, or the airborne rotation input while in the air;
//  7. facing (AdjustAngle);
// then counters, the grind hold, turn input, air-time scoring, steering, the
// forward push, the speed cap.
// Every frame (Update): the board sound's volume (silent at status 0, when
// the ground check runs here instead).
// Counts the rules give in sixtieths of a second (the jump charge, the spark
// sleep) advance by kTicksPerStep each step.
// After all frame updates (LateUpdate): spray and board trail, then the
// shadow's layer.
//
// The class is split by concern:
//   Boarder.cpp        set-up, the frame and the physics step, ground, loop,
//                      reset, obstacles, wipeout, facing, board sound
//   BoarderTricks.cpp  action states, rotation input, air-time scoring,
//                      grabs, landing judgement, model easing
//   BoarderGrind.cpp   grinding, sparks, spray and the board trail
#include <memory>
#include <string>
#include <vector>

#include "game/MissionRider.h"
#include "game/RiderActions.h"
#include "rider/RideTuning.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/SceneData.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/audio/AudioSource.h"

namespace pl {
class AudioClip;
class AudioSource;
class Camera;
class Material;
class ParticleSystem;
class Rigidbody;
class Transform;
}  // namespace pl

class Skidmarks;

namespace powderline {

class BoarderAnimation;
class GameControl;

class Boarder : public pl::Component, public MissionRider {
 public:
  Boarder();
  ~Boarder() override;

  // ---- fields, in declared order ----
  float massCenterY = -1;      // centre of mass height in the rider's own frame
  float forwardForce = 5;      // forward push per physics step on "Track"
  float turnForce = 10;        // sideways push per unit of turn input
  float maxVelocity = 50;      // speed cap; divisor of the trail intensity
  // The bank guard: inside the last `guardRamp` units before the top of
  // either bank a growing push back toward the centre line, up to
  // `guardAccel`, and a brake on outward speed; past the top, no outward
  // speed and no climbing. Keeps the rider on the course, not up the walls.
  float guardRamp = 6;         // world units
  float guardAccel = 30;       // units/s^2 at the top of the bank
  float guardDamping = 4;      // per second, on outward speed at the top of the bank
  RideTuning tuning;           // the ride's feel: jumps, judgement, steering, rails
  std::shared_ptr<pl::AudioClip> soundBoard;
  std::shared_ptr<pl::AudioClip> soundWipeout;
  std::shared_ptr<pl::AudioClip> soundLand;
  pl::Ref<pl::GameObject> playerModel;
  int myWipeCount = 0;         // physics steps; 30 at a wipeout, negative when idle
  std::string mySurface;       // "Track", "Grind" or "" (airborne)
  std::string myAction{RiderActions::kStand};
  std::string myGrab;
  std::string myTurn;          // "left", "right" or ""
  int myAirCount = 0;          // physics steps since the board left its surface
  std::string myActionLast{RiderActions::kStand};
  std::string myGrabLast;
  pl::Ref<pl::Camera> myCamera;
  int jumpScore = 0;
  std::string jumpMessage;
  std::vector<pl::Ref<pl::GameObject>> myTrail;  // board-edge markers: 0 right, 1 left
  float myTurnInput = 0;       // -1..+1 after scaling
  pl::Template boardTrail;
  std::shared_ptr<pl::Material> boardTrailMaterial;
  int myGrabMult = 1;
  int myGrabID = 10;           // 0..3 grab button held in the air, 10 none
  int myRotateID = 10;         // 0 front flip, 1 back flip, 2 spin right, 3 spin left, 10 none

  // What has happened since the scene loaded, counted where it happens.
  struct Tally {
    int cleanLandings = 0;
    int wipeouts = 0;
    int fallResets = 0;
  } tally;

  // ---- operations ----
  void Wipeout();
  void MoveToStart();
  void checkGrab();
  void resetGrab();
  void EasePlayerModel();
  void AdjustSpinFlip();
  void AdjustAngle();
  void SprayShow(bool attach);
  void AdjustGrind(pl::Transform& newTransform);
  void NoSurface();
  void CheckGround();

  const std::string& riderAction() const override { return myAction; }
  pl::Rigidbody* body() const { return rigidbody_.get(); }
  pl::Vector3 origPosition() const { return myOrigPos; }
  pl::Vector3 environmentOffset() const { return myEnvironmentOffset; }
  int grindCount() const { return grindMult; }
  float squatFrames() const { return squatCounter; }
  float currentSparkRate() const { return sparkRate; }
  int trailIndex() const { return lastTrailIndex; }
  float flipDegrees() const { return flipAngle; }
  float spinDegrees() const { return spinAngle; }
  int easeDirection() const { return spinFix; }
  const std::string& trickList() const { return myGrabList; }
  // The tricks of the jump under way, in the order they were done, as shown
  // on landing ("Melon + 360 + Front flip").
  const std::vector<std::string>& tricks() const { return tricks_; }
  // The name of grab slot `id` (0..3), "" for an empty slot or no grab.
  std::string GrabName(int id) const;
  int grabHoldSteps() const { return myGrabCount; }
  float boardVolume() const { return myVolume; }
  // Ground layers: every layer but the rider's own (9).
  static constexpr int kGroundMask = ~(1 << 9);
  // Board-trail rays: every layer but 2.
  static constexpr int kTrailMask = ~(1 << 2);

  // Sixtieths of a second in one physics step: the unit of the counts the
  // rules give in frames of a 60-per-second game.
  static constexpr float kTicksPerStep = 60.0f * 0.02f;
  // Where a fall reset puts the camera: this far behind the rider and above.
  static constexpr float kResetCameraBack = 4.0f;  // world units
  static constexpr float kResetCameraUp = 2.0f;    // world units
  // How hard a landing and a wipeout shake the camera, world units.
  static constexpr float kLandShake = 0.08f;
  static constexpr float kWipeoutShake = 0.2f;
  // The bank guard stops pushing once the rider heads back at this speed, units/s.
  static constexpr float kGuardReturnSpeed = 3.0f;

  void Configure(pl::ComponentData& d) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnTriggerEnter(pl::Collider& other) override;
  void OnCollisionEnter(pl::Collision& collision) override;

 private:
  friend struct BoarderTestAccess;  // tests set the private jump state directly
  // Tricks (BoarderTricks.cpp).
  void FindSceneParts();
  void Step();               // the rider's pass of each physics step, before the forces
  bool ActionStateUpdate();  // true: the step's pass ends here
  void AirborneRotationInput();
  void AirTimeScoring();
  void JudgeLanding();
  void Kick(float size);
  // Grinding and effects (BoarderGrind.cpp).
  void GrindHold();
  void SparkDecay();
  void GrindSparks();
  void SprayAndTrail();
  void ShadowLayer();
  void SetSprayRate(float rate);
  float SprayRate() const;
  // Motion (Boarder.cpp).
  void TurnInput();
  void Steer();
  void GuardBanks();
  void BoardSoundVolume();
  bool airborne() const { return RiderActions::Airborne(myAction); }
  float speed() const;
  void SetVelocity(pl::Vector3 v);
  void SetPosition(pl::Vector3 p);
  void Teleport(pl::Vector3 p);  // a jump the tunnelling guard lets pass
  void SetForward(pl::Vector3 f);
  pl::Transform& grindTransform() const;
  GameControl* control() const;
  int status() const;
  bool soundOff() const;
  std::string Translate(const std::string& id) const;
  pl::Coroutine ResetGrabLater();
  void ShakeCamera(float strength);

  pl::Ref<GameControl> gameControl;
  float courseHalfWidth_ = 0;  // 0: no course bounds known, no guard
  pl::Vector3 myEnvironmentOffset;
  float squatCounter = 0;      // sixtieths of a second the jump button has been held
  float myVolume = 0.25f;
  std::string myGrabList;      // tricks already counted in this jump
  std::vector<std::string> tricks_;  // their shown names, in order
  int myGrabCount = 0;         // physics steps since the grab name last changed
  float myResetY = -500;
  pl::Vector3 myOrigPos;
  bool firstGrabBonus = false;
  pl::Ref<pl::GameObject> myShadow;
  pl::Ref<pl::ParticleSystem> grindParticles;
  pl::Ref<pl::ParticleSystem> sprayPS;
  pl::Vector3 grindVector;
  pl::Ref<pl::GameObject> grindObject;  // the grind object ridden; the rider itself when none
  int grindMult = 0;
  pl::Ref<::Skidmarks> skidmarks;
  int lastTrailIndex = -1;
  pl::Ref<pl::GameObject> sprayParticles;
  int flip = 0;
  int spin = 0;
  pl::Vector3 origPlayerModelPosition;
  pl::Quaternion origPlayerModelRotation;
  pl::Vector3 origPlayerModelEuler;
  pl::Ref<BoarderAnimation> animControl;
  float flipAngle = 0;
  float spinAngle = 0;
  int spinFix = 0;
  int turnCount = 0;
  float sparkRate = 0;
  float maxSparkRate = 0;
  float sparkCounter = 0;  // sixtieths of a second the sparks have been at 0

  pl::Ref<pl::Rigidbody> rigidbody_;
  pl::Ref<pl::AudioSource> audio_;
  bool configured_ = false;  // the required scene objects were found
};

}  // namespace powderline
