// Set-up, the rider's frame and physics step, ground contact, the course
// loop, the fall reset, obstacles, the wipeout, facing and the board sound.
#include "rider/Boarder.h"

#include "game/CourseBounds.h"
#include "game/GameControl.h"
#include "game/NamedComponents.h"
#include "game/RiderActions.h"
#include "input/InputState.h"
#include "localisation/Translator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "rider/BoarderAnimation.h"
#include "rider/TunnelGuard.h"
#include "rider/Skidmarks.h"

namespace powderline {

using pl::Vector3;

Boarder::Boarder() = default;
Boarder::~Boarder() = default;

void Boarder::Configure(pl::ComponentData& d) {
  d.Read("massCenterY", massCenterY);
  d.Read("forwardForce", forwardForce);
  d.Read("turnForce", turnForce);
  d.Read("maxVelocity", maxVelocity);
  d.Read("guardRamp", guardRamp);
  d.Read("guardAccel", guardAccel);
  d.Read("guardDamping", guardDamping);
  tuning.Read(d);
  soundBoard = pl::AudioClip::Read(d, "soundBoard");
  soundWipeout = pl::AudioClip::Read(d, "soundWipeout");
  soundLand = pl::AudioClip::Read(d, "soundLand");
  d.ReadRef("playerModel", playerModel);
  d.ReadRefs("myTrail", myTrail);
  d.Read("boardTrail", boardTrail);
  if (auto m = pl::Material::Read(d, "boardTrailMaterial")) boardTrailMaterial = m;
}

// ---- set-up ----

void Boarder::Awake() {
  rigidbody_ = GetComponent<pl::Rigidbody>();
  audio_ = GetComponent<pl::AudioSource>();
  FindSceneParts();
  myOrigPos = transform().position();
  if (audio_) {
    audio_->volume = 0;
    audio_->clip = soundBoard;
  }
}

// The loop ramps and the spray emitter, looked up once each: at creation,
// and again at start for those the scene file made after the rider (the
// rider's own children come to life after its creation step).
void Boarder::FindSceneParts() {
  if (myResetY == -500) {
    pl::GameObject* rampA = pl::GameObject::Find("RampA");
    pl::GameObject* rampB = pl::GameObject::Find("RampB");
    if (rampA && rampB) {
      myEnvironmentOffset = rampB->transform().position() - rampA->transform().position();
      myResetY = rampB->transform().position().y;
    }
  }
  if (!sprayParticles)
    if (pl::GameObject* spray = pl::GameObject::Find("SprayParticles")) {
      sprayParticles = spray;
      sprayPS = spray->GetComponent<pl::ParticleSystem>();
      SetSprayRate(0);
    }
}

void Boarder::Start() {
  FindSceneParts();
  gameControl = pl::FindObjectOfType<GameControl>();
  animControl = pl::FindObjectOfType<BoarderAnimation>();
  if (auto* bounds = dynamic_cast<CourseBounds*>(NamedComponents::Find("CourseGenerator")))
    courseHalfWidth_ = bounds->rideableHalfWidth();

  std::string missing;
  if (!pl::GameObject::Find("RampA") || !pl::GameObject::Find("RampB")) missing += " RampA/RampB";
  if (!gameControl) missing += " GameControl";
  if (!animControl) missing += " BoarderAnimation";
  if (!playerModel) missing += " playerModel";
  if (!rigidbody_) missing += " Rigidbody";
  if (!audio_) missing += " AudioSource";
  if (!missing.empty()) {
    pl::Log::Write("Boarder: the rider cannot ride without" + missing);
    setEnabled(false);
    return;
  }
  configured_ = true;
  if (audio_) audio_->volume = soundOff() ? 0.0f : 1.0f;

  if (playerModel) {
    pl::Transform& m = playerModel->transform();
    origPlayerModelPosition = m.localPosition();
    origPlayerModelRotation = m.localRotation();
    origPlayerModelEuler = m.localEulerAngles();
  }
  if (pl::GameObject* sparks = pl::GameObject::Find("GrindParticles")) {
    grindParticles = sparks->GetComponent<pl::ParticleSystem>();
    sparkRate = 0;
    maxSparkRate = 50;
    if (grindParticles) grindParticles->emission.rateOverTime = 0;
    sparks->SetActive(false);
  }
  if (boardTrail) {
    if (pl::GameObject* trail = pl::Instantiate(boardTrail, Vector3::zero(), pl::Quaternion::identity())) {
      if (boardTrailMaterial)
        if (auto* r = trail->GetComponent<pl::Renderer>()) r->setMaterial(boardTrailMaterial);
    }
    skidmarks = pl::FindObjectOfType<Skidmarks>();
    if (skidmarks && (myTrail.size() < 2 || !myTrail[0] || !myTrail[1])) {
      pl::Log::Write("Boarder: the board trail needs two markers in myTrail");
      skidmarks.reset();
    }
  }
  if (pl::GameObject* shadow = pl::GameObject::Find("Shadow")) {
    myShadow = shadow;
    shadow->setLayer(8);
  }
  rigidbody_->setCenterOfMass({0, massCenterY, 0});
  rigidbody_->setDrag(0);
  if (pl::GameObject* start = pl::GameObject::Find("DummyStart")) Teleport(start->transform().position());
  myCamera = pl::FindObjectOfType<pl::Camera>();
  audio_->clip = soundBoard;
  audio_->Play();
  StartCoroutine(ResetGrabLater());
  SetVelocity(transform().forward().normalized() * 20.0f);
  if (!grindObject) grindObject = &gameObject();
}

pl::Coroutine Boarder::ResetGrabLater() {
  co_await pl::WaitForSeconds{1.0f};
  resetGrab();
}

// ---- every frame ----

void Boarder::Update() {
  // The ride itself runs on the physics step (Step); a frame only sets the
  // board sound, so the same ride plays the same at any frame rate.
  if (status() == 0) {
    CheckGround();
    audio_->volume = 0;
    return;
  }
  audio_->volume = soundOff() ? 0.0f : myVolume;
}

void Boarder::Step() {
  CheckGround();
  if (status() == 0) return;
  if (transform().position().y < myResetY) {
    SetVelocity(Vector3::zero());
    MoveToStart();
  }
  SparkDecay();
  if (ActionStateUpdate()) return;
  if (airborne())
    AirborneRotationInput();
  else
    BoardSoundVolume();
  AdjustAngle();
}

void Boarder::CheckGround() {
  pl::Transform& t = transform();
  Vector3 up = t.up();
  pl::RaycastHit hit;
  if (!pl::Physics::Raycast(t.position() + up * 2.0f, -up, 10.0f, kGroundMask, hit) || !hit.gameObject) {
    NoSurface();
    return;
  }
  const std::string& name = hit.gameObject->name;
  if (name.find("Grind") != std::string::npos) {
    if (hit.distance <= tuning.railReach)
      AdjustGrind(hit.gameObject->transform());
    else
      NoSurface();
    return;
  }
  if (name == "MoveTrigger" || name == "TopEndTree" || name == "Pickup") return;
  if (hit.distance <= tuning.snowReach)
    mySurface = "Track";
  else
    NoSurface();
}

void Boarder::NoSurface() {
  // Only the change from a surface to none restarts the count. Later calls find mySurface empty
  // and leave it alone, so FixedUpdate can add up the steps in the air.
  if (!mySurface.empty()) myAirCount = 0;
  mySurface = "";
}

void Boarder::BoardSoundVolume() {
  if (myAction == RiderActions::kWipeout || myAction == RiderActions::kLand) {
    myVolume = 1;
    return;
  }
  myVolume += (myTurn.empty() ? -0.04f : 0.02f) * kTicksPerStep;
  myVolume = pl::Mathf::Clamp(myVolume, 0.25f, 1.0f);
}

void Boarder::AdjustAngle() {
  pl::Transform& t = transform();
  Vector3 v = rigidbody_->velocity();
  bool level = v.magnitude() < 5.0f && t.eulerAngles().x != 0.0f;
  // A standing rider (zero velocity, the frame of a fall reset) keeps its facing.
  if (v.sqrMagnitude() > 1e-8f) SetForward(v);
  if (level) {
    // At low speed the pitch is flattened after the turn towards the velocity, leaving the other
    // two angles as they are.
    Vector3 e = t.eulerAngles();
    e.x = 0;
    rigidbody_->setRotation(pl::Quaternion::Euler(e));
  }
}

// ---- every physics step ----

void Boarder::FixedUpdate() {
  Step();
  if (status() == 0) return;
  --myWipeCount;
  ++myAirCount;
  ++myGrabCount;
  if (myAction == RiderActions::kGrind) GrindHold();
  TurnInput();
  AirTimeScoring();
  Steer();
  GuardBanks();
  if (myAction == RiderActions::kWipeout) {
    SetVelocity(rigidbody_->velocity().normalized() * tuning.wipeoutSpeed);
  } else {
    float push = mySurface == "Track" ? forwardForce : tuning.airPush;
    rigidbody_->AddRelativeForce({0, 0, push});
  }
  Vector3 v = rigidbody_->velocity();
  if (v.magnitude() > maxVelocity) SetVelocity(v.normalized() * maxVelocity);
}

void Boarder::TurnInput() {
  myTurnInput = pl::Mathf::Clamp(InputState::leftJoyX, -1.0f, 1.0f);
  if (airborne()) myTurnInput *= tuning.airTurnScale;
  if (myAction == RiderActions::kWipeout) myTurnInput = 0;
}

void Boarder::Steer() {
  if (speed() < tuning.slowSpeed) myTurnInput *= tuning.slowTurnScale;
  myTurn = "";
  if (myTurnInput > tuning.turnDeadZone || myTurnInput < -tuning.turnDeadZone) {
    ++turnCount;
    if (myAction != RiderActions::kGrind) {
      rigidbody_->AddRelativeForce({myTurnInput * turnForce, 0, 0});
      rigidbody_->AddRelativeForce({0, 0, -std::abs(myTurnInput) * tuning.turnBrake});
    }
    // Positive input pushes to the right and is named "left".
    myTurn = myTurnInput > 0 ? "left" : "right";
  } else {
    turnCount = 0;
  }
}

void Boarder::GuardBanks() {
  if (courseHalfWidth_ <= 0 || guardRamp <= 0 || myAction == RiderActions::kGrind) return;
  Vector3 p = transform().position();
  float ax = std::abs(p.x);
  float start = courseHalfWidth_ - guardRamp;
  if (ax <= start) return;
  float side = p.x > 0 ? 1.0f : -1.0f;
  float over = std::min((ax - start) / guardRamp, 2.0f);  // 0 where it starts, 1 at the bank top
  Vector3 v = rigidbody_->velocity();
  float outward = v.x * side;
  float push = guardAccel * over * over;
  if (outward > 0)
    push += outward * guardDamping * over;
  else
    // Already heading back: ease off, so the rider is turned along the bank
    // rather than thrown across the course.
    push *= pl::Mathf::Clamp(1.0f + outward / kGuardReturnSpeed, 0.0f, 1.0f);
  rigidbody_->AddForce({-side * push, 0, 0}, pl::ForceMode::Acceleration);
  if (ax > courseHalfWidth_) {
    // Past the top of the bank: the wall sends nobody up into the trees.
    if (outward > 0) v.x = 0;
    if (v.y > 0) v.y = 0;
    SetVelocity(v);
  }
}

// ---- loop, reset, obstacles ----

void Boarder::OnTriggerEnter(pl::Collider& other) {
  const std::string& name = other.gameObject().name;
  if (name == "MoveTrigger") {
    lastTrailIndex = -1;
    // Rider and camera move by the same offset, so the view between them does not change, and the
    // velocity is left alone so the ride goes on at the same speed.
    Teleport(transform().position() - myEnvironmentOffset);
    if (myCamera) {
      pl::Transform& cam = myCamera->transform();
      cam.setPosition(cam.position() - myEnvironmentOffset);
    }
  } else if (name.find("Tree") != std::string::npos) {
    // Any trigger with "Tree" in its name lands here, including the "TopEndTree" that CheckGround
    // ignores. The message is set even when a wipeout is already under way and Wipeout returns at
    // once.
    jumpMessage = Translate("ouch");
    Wipeout();
  }
}

void Boarder::OnCollisionEnter(pl::Collision& collision) {
  // Other collisions are left to the physics; only rails need an answer here.
  if (!collision.gameObject || collision.gameObject->name.find("Grind") == std::string::npos) return;
  pl::Transform& rail = collision.gameObject->transform();
  // Riding into a rail's end or side is a way onto it, not a crash: the step
  // that brought the two together has already stopped the body against the
  // rail, so a new rail is entered at the speed the rider had before it.
  if (rail.position() != grindTransform().position()) SetVelocity(collision.relativeVelocity);
  AdjustGrind(rail);
}

void Boarder::MoveToStart() {
  ++tally.fallResets;
  Teleport(myOrigPos);
  // A fall ends the jump under way: nothing of it is paid, and the next
  // jump starts from the mission's own multiplier.
  resetGrab();
  myAction = RiderActions::kStand;
  myAirCount = 0;
  myWipeCount = 0;
  squatCounter = 0;
  jumpMessage.clear();
  if (playerModel) {
    playerModel->transform().setLocalPosition(origPlayerModelPosition);
    playerModel->transform().setLocalRotation(origPlayerModelRotation);
  }
  if (myCamera) {
    // Behind the rider and a little above, looking at it.
    pl::Transform& cam = myCamera->transform();
    Vector3 back = transform().forward();
    back.y = 0;
    back = back.sqrMagnitude() > 1e-6f ? back.normalized() : Vector3::forward();
    cam.setPosition(myOrigPos - back * kResetCameraBack + Vector3{0, kResetCameraUp, 0});
    cam.LookAt(myOrigPos);
  }
}

void Boarder::Wipeout() {
  if (myAction == RiderActions::kWipeout) return;
  ++tally.wipeouts;
  ShakeCamera(kWipeoutShake);
  myWipeCount = tuning.wipeoutSteps;
  myAction = RiderActions::kWipeout;
  if (animControl) animControl->Wipeout();
  if (GameControl* gc = control()) gc->PlaySound(soundWipeout);
  jumpScore = 0;
  resetGrab();
  if (playerModel) {
    playerModel->transform().setLocalPosition(origPlayerModelPosition);
    playerModel->transform().setLocalRotation(origPlayerModelRotation);
  }
}

// ---- helpers ----

float Boarder::speed() const { return rigidbody_->velocity().magnitude(); }

void Boarder::SetVelocity(Vector3 v) { rigidbody_->setVelocity(v); }

void Boarder::SetPosition(Vector3 p) {
  if (rigidbody_)
    rigidbody_->setPosition(p);
  else
    transform().setPosition(p);
}

void Boarder::Teleport(Vector3 p) {
  SetPosition(p);
  // The tunnelling guard must not take the jump for a crossing.
  if (auto* guard = GetComponent<TunnelGuard>()) guard->previousPosition = p;
}

// The direction must not be zero, since a zero vector has none to face; AdjustAngle tests for this
// before it calls.
void Boarder::SetForward(Vector3 f) { rigidbody_->setRotation(pl::Quaternion::LookRotation(f.normalized())); }

pl::Transform& Boarder::grindTransform() const {
  // With no rail object the rider's own transform stands in, so callers always get a valid
  // reference and OnCollisionEnter can compare positions without a null test.
  return grindObject ? grindObject->transform() : transform();
}

GameControl* Boarder::control() const { return gameControl.get(); }

// Without a GameControl the status reads 0, which Update and FixedUpdate treat as a ride that is
// not running.
int Boarder::status() const { return gameControl ? gameControl->status : 0; }

bool Boarder::soundOff() const { return gameControl && gameControl->soundfxOff; }

std::string Boarder::Translate(const std::string& id) const { return Translator::Translate(id); }

void Boarder::ShakeCamera(float strength) {
  if (pl::Component* cam = NamedComponents::Find("ChaseCamera")) cam->HandleMessage("Shake", pl::Message(strength));
}

}  // namespace powderline
