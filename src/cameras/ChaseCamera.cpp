/*
 * Trails the target in physics steps while time runs, and while the time scale is zero moves once
 * a frame instead, orbiting the target or lining up behind it for the countdown. Each move starts
 * from the transform the last one left, so the camera's own position and yaw carry over as state.
 * Start has to run first, since it finds the rider and game control and sets the distances. Camera
 * position and whatever last blocked the view go into the report.
 */
#include "cameras/ChaseCamera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/GameControl.h"
#include "game/MissionRider.h"
#include "game/NamedComponents.h"
#include "game/RiderActions.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Report.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneData.h"
#include "platform/core/Screen.h"
#include "platform/input/DeviceInput.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "game/MissionStatus.h"

namespace powderline {

namespace {
constexpr float kStoppedStep = 0.0333f;  // the frame step moveCamera uses while time is stopped
constexpr int kFarLayer = 14;            // drawn out to 1500 units on a 480-wide screen
constexpr int kRiderLayer = 9;

// Whether a hit blocks the view: solid scenery and trees, not the rider,
// pickups or the loop's trigger volumes.
bool BlocksView(const pl::RaycastHit& hit) {
  // Refusing hits without an object here is what lets KeepClear read the nearest hit's name
  // unchecked.
  if (!hit.gameObject || hit.gameObject->layer() == kRiderLayer) return false;
  if (hit.collider && hit.collider->isTrigger()) return hit.gameObject->name.find("Tree") != std::string::npos;
  return true;
}
}  // namespace

void ChaseCamera::Configure(pl::ComponentData& d) {
  d.ReadRef("target", target);
  d.Read("distance", distance);
  d.Read("height", height);
  d.Read("lookUpOffset", lookUpOffset);
  d.Read("heightDamping", heightDamping);
  d.Read("rotationDamping", rotationDamping);
  d.Read("maxZtilt", maxZtilt);
  d.Read("orbitDistance", orbitDistance);
  d.Read("orbitHeight", orbitHeight);
}

void ChaseCamera::Start() {
  pl::Ref<ChaseCamera> self(this);
  pl::Runtime::Current().AddReportProvider("camera", this, [self](pl::ReportObject& o) {
    ChaseCamera* c = self.get();
    if (!c) return;
    pl::Vector3 p = c->transform().position();
    o.Set("position", p);
    pl::GameObject* t = c->target.get();
    o.Set("distanceToRider", t ? pl::Vector3::Distance(p, t->transform().position()) : 0.0f);
    o.Set("between", c->blockedBy_);
  });
  OnMessage("Shake", [this](const pl::Message& m) { Shake(m.asFloat()); });
  gameControl = GameControl::Find();
  myAudioSource = gameObject().GetComponent<pl::AudioSource>();
  myBoarder = NamedComponents::Find("Boarder");
  pl::AudioListener::setVolume(0);
  GameControl* gc = gameControl.get();
  if (gc && !gc->musicOff)
    if (pl::AudioSource* music = myAudioSource.get()) music->Play();
  pl::Camera* cam = pl::Camera::main();
  if (cam) cam->fieldOfView = 70;
  // Overwrites four fields that Configure also reads, so values loaded before Start do not last;
  // heightDamping, maxZtilt and the orbit values keep theirs.
  lookUpOffset = 25;
  distance = 2;
  height = 1;
  rotationDamping = 2;
  if (cam && pl::Screen::width() == 480) {
    // The fill has to come first, or it would pull the far layer in to 150 as well.
    cam->layerCullDistances.fill(150.0f);
    cam->layerCullDistances[kFarLayer] = 1500.0f;
  }
}

void ChaseCamera::FixedUpdate() {
  if (pl::Time::timeScale() == 0.0f) return;
  pl::GameObject* t = target.get();
  if (!t) return;
  // The look point is `height` above the target. It is computed here rather
  // than by lifting the target itself for the step: the target is the rider,
  // and moving its transform would hand the physics a teleport.
  pl::Vector3 aim = t->transform().position() + pl::Vector3{0, height, 0};
  pl::Transform& me = transform();
  me.LookAt(aim);
  float d = pl::Vector3::Distance(aim, me.position());
  // The chase rests once d falls to distance / 0.75, about 2.67 for a distance of 2. At d = 4 the
  // step is 1, which moves the camera 0.2 units in a 0.02 s tick. Clamping at zero means a rider
  // who comes closer does not push it back.
  float step = 0.75f * d - distance;
  if (step < 0.0f) step = 0.0f;
  me.Translate(me.forward() * (step * pl::Time::fixedDeltaTime() * 10.0f), pl::Space::World);
  // In the air the camera backs off a little along its line of sight.
  float dt = pl::Time::fixedDeltaTime();
  float wantAir = RiderAirborne() ? 1.0f : 0.0f;
  float before = airBlend_;
  airBlend_ = pl::Mathf::MoveTowards(airBlend_, wantAir, dt * 2.0f);
  // Only the change in blend is applied, so the pull-back adds up to kAirPullBack over half a
  // second of flight and is undone after landing.
  if (airBlend_ != before) me.Translate(me.forward() * (-(airBlend_ - before) * kAirPullBack), pl::Space::World);
  // Must follow both moves, as either can leave an obstacle in the view; the LookAt after it aims
  // from the final spot.
  KeepClear(aim);
  me.LookAt(aim);
  if (shakeLeft_ > 0) {
    shakeLeft_ = std::max(0.0f, shakeLeft_ - dt);
    float k = shakeStrength_ * shakeLeft_ / kShakeSeconds;
    // A fixed pattern, so a ride looks the same every time it is run.
    float phase = shakeLeft_ * 90.0f;
    me.Translate(pl::Vector3{std::sin(phase) * k, std::cos(phase * 1.3f) * k, 0}, pl::Space::Self);
  }
}

// Casts from the look point out to the camera, a little beyond it, and pulls the camera in front
// of the nearest blocker. The hits are searched for the smallest distance, so their order does not
// matter.
void ChaseCamera::KeepClear(pl::Vector3 aim) {
  pl::Transform& me = transform();
  pl::Vector3 to = me.position() - aim;
  float want = to.magnitude();
  blockedBy_.clear();
  if (want < 1e-4f) return;
  pl::Vector3 dir = to / want;
  const pl::RaycastHit* nearest = nullptr;
  std::vector<pl::RaycastHit> hits = pl::Physics::RaycastAll(aim, dir, want + kClearance);
  for (const pl::RaycastHit& h : hits)
    if (BlocksView(h) && (!nearest || h.distance < nearest->distance)) nearest = &h;
  if (!nearest) return;
  blockedBy_ = nearest->gameObject->name;
  // The 0.3 floor keeps the camera off the look point when a blocker is very close, and the test
  // below lets it move only inwards.
  float keep = std::max(0.3f, nearest->distance - kClearance);
  if (keep < want) me.setPosition(aim + dir * keep);
}

// A missing or different kind of component fails the cast and counts as on the ground.
bool ChaseCamera::RiderAirborne() const {
  const auto* rider = dynamic_cast<const MissionRider*>(myBoarder.get());
  return rider && RiderActions::Airborne(rider->riderAction());
}

// A new shake replaces one still running. FixedUpdate fades it linearly, so strength 0.4 is down
// to 0.2 at half time.
void ChaseCamera::Shake(float strength) {
  shakeStrength_ = strength;
  shakeLeft_ = kShakeSeconds;
}

void ChaseCamera::OnDestroy() {
  if (auto* rt = pl::Runtime::TryCurrent()) rt->RemoveReportProviders(this);
}

void ChaseCamera::LateUpdate() {
  if (pl::Time::timeScale() != 0.0f) return;
  GameControl* gc = gameControl.get();
  if (gc && gc->menu == "Countdown")
    AlignCamera();
  else
    RotateCamera();
}

// Turns one degree per call, as a damping of 1 takes the yaw all the way to the wanted angle.
// Without an orbitDistance the radius is 1.5 times distance, 3 for a distance of 2.
void ChaseCamera::RotateCamera() {
  float radius = orbitDistance > 0 ? orbitDistance : distance * 1.5f;
  moveCamera(transform().eulerAngles().y - 1.0f, radius, 1, 8, orbitHeight, 100);
}

// Eases towards a point 2.5 distances behind the rider, covering a thirtieth of the gap per call,
// so it slows as it nears and stops within 0.1. Facing the wanted point first makes forward the
// direction of travel; the last LookAt turns back to the rider.
void ChaseCamera::AlignCamera() {
  pl::GameObject* t = target.get();
  if (!t) return;
  pl::Vector3 p = t->transform().position();
  pl::Vector3 f = t->transform().forward();
  pl::Vector3 wanted = p - f * (distance * 2.5f);
  wanted.y += height;
  pl::Transform& me = transform();
  float gap = pl::Vector3::Distance(me.position(), wanted);
  if (gap <= 0.1f) return;
  me.LookAt(wanted);
  me.Translate(me.forward() * (gap * 0.0333f), pl::Space::World);
  me.LookAt(p + pl::Vector3{0, height, 0});
}

void ChaseCamera::moveCamera(float wantedRotationAngle, float myDistance, float myRotDamping, float myLookUpOffset,
                              float myHeight, float myHeightDamping) {
  pl::GameObject* t = target.get();
  if (!t) return;
  float dt = pl::Time::deltaTime();
  // A zero step would freeze the roll and height easing below.
  if (dt == 0.0f) dt = kStoppedStep;
  pl::Transform& me = transform();
  pl::Vector3 euler = me.eulerAngles();
  // Roll and yaw are taken from the old rotation before LookAt replaces it.
  float roll = pl::Mathf::LerpAngle(euler.z, -(myTurnInput * maxZtilt), dt);
  float yaw = pl::Mathf::LerpAngle(euler.y, wantedRotationAngle, myRotDamping);
  pl::Vector3 aim = t->transform().position();
  float y = pl::Mathf::Lerp(me.position().y, aim.y + myHeight, dt * myHeightDamping);
  pl::Vector3 pos = aim - pl::Quaternion::Euler(0, yaw, 0) * pl::Vector3::forward() * myDistance;
  pos.y = y;
  me.setPosition(pos);
  me.LookAt(aim);
  pl::Vector3 e = me.eulerAngles();
  me.setEulerAngles({e.x - myLookUpOffset, e.y, roll});
  GameControl* gc = gameControl.get();
  // Position is rebuilt from the yaw on each call, so this sideways shift does not pile up; at the
  // stopped step it is about one unit.
  if (gc && gc->status == MissionStatus::ended) me.Translate(pl::Vector3::left() * (dt * 30.0f), pl::Space::Self);
}

// The call that sees a touch begin only arms the swipe; drags count from the next call on. A
// vertical drag of 40 raises the camera one unit, held between the rider's height and 3 above.
void ChaseCamera::SwipeCamera() {
  pl::DeviceInput* input = pl::DeviceInput::Get();
  pl::Vector2 delta;
  if (!swipeOn) {
    if (input)
      for (const pl::Touch& touch : input->touches())
        if (touch.phase == pl::TouchPhase::Began) {
          swipeOn = true;
          break;
        }
  } else if (input) {
    for (const pl::Touch& touch : input->touches())
      if (touch.phase == pl::TouchPhase::Moved || touch.phase == pl::TouchPhase::Ended) delta = touch.deltaPosition;
  }
  mySwipeHeight += delta.y;
  pl::GameObject* t = target.get();
  if (!t) return;
  float floor = t->transform().position().y;
  pl::Vector3 pos = transform().position();
  pos.y = pl::Mathf::Clamp(pos.y + delta.y * 0.025f, floor, floor + 3.0f);
  transform().setPosition(pos);
  // Height damping 0 makes moveCamera keep the height just clamped, whatever mySwipeHeight holds.
  moveCamera(transform().eulerAngles().y - delta.x, distance * 1.8f, 1, 10, mySwipeHeight, 0);
}

}  // namespace powderline
