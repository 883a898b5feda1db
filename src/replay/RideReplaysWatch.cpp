// Watching a ride again ("Watch replay" on the end screens).
//  1. The ride's recording is loaded; the player's own settings store is put
//     aside and one in memory with the settings of the ride's start takes
//     its place, and the controller reads its progress from it.
//  2. The course loads again; the recording plays from the frame after.
//  3. Every frame, before the game's own frame, the live devices drive the
//     viewer: Space or pad A pause, Z or pad X half speed, Tab or pad RB skip
//     five seconds, C or pad Y chase or orbit camera (arrows or the left
//     stick turn it, W and S bring it nearer or farther), Escape or pad B
//     skip to the end.
//  4. At the end the player's own store comes back and the controller reads
//     its progress again: the end screen of the replayed ride stays up.
#include "cameras/ChaseCamera.h"
#include "game/GameControl.h"
#include "game/NamedComponents.h"
#include "game/TextFormat.h"
#include "persistence/GamePrefs.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/input/DeviceInput.h"
#include "platform/input/InputPlayer.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "replay/RideReplays.h"

namespace powderline {

using pl::Key;
using pl::Runtime;

namespace {

constexpr double kSkipSeconds = 5;
constexpr float kOrbitDegreesPerSecond = 90, kZoomPerSecond = 6;

bool Held(uint32_t keys, Key k) { return (keys >> static_cast<int>(k)) & 1u; }

void SetChaseCamera(bool on) {
  for (ChaseCamera* c : pl::FindObjectsOfType<ChaseCamera>()) c->setEnabled(on);
}

}  // namespace

void RideReplays::WatchReplay() {
  if (watch_ || lastRide_.empty()) return;
  pl::Recording rec;
  std::string error;
  if (!pl::Recording::Load(lastRide_, rec, &error)) {
    pl::Log::Write("Replay not shown: " + error);
    return;
  }
  auto store = std::make_unique<pl::MemorySettingsStore>();
  for (const auto& s : rec.settings) {
    if (s.isInt)
      store->SetInt(s.key, s.intValue);
    else
      store->SetString(s.key, s.stringValue);
  }
  const std::string scene = rec.scene;
  auto& rt = Runtime::Current();
  ownStore_ = rt.ExchangeSettings(std::move(store));
  if (GamePrefs* prefs = pl::FindObjectOfType<GamePrefs>()) prefs->ReadPrefs();
  watch_ = std::make_unique<pl::InputPlayer>(rt, std::move(rec), lastRide_);
  pl::Ref<RideReplays> self(this);
  watch_->onFinished = [self](pl::InputPlayer&) {
    if (RideReplays* r = self.get()) r->endWatch_ = true;
  };
  orbit_ = false;
  if (viewer) viewer->SetActive(true);
  if (GameControl* g = gc()) g->nextScene(scene);
}

void RideReplays::EndWatch() {
  endWatch_ = false;
  if (!watch_) return;
  watch_.reset();
  auto& rt = Runtime::Current();
  if (ownStore_) rt.ExchangeSettings(std::move(ownStore_));
  if (GamePrefs* prefs = pl::FindObjectOfType<GamePrefs>()) prefs->ReadPrefs();
  SetChaseCamera(true);
  if (viewer) viewer->SetActive(false);
}

pl::FrameFilter::Turn RideReplays::FilterFrame(double&) {
  if (watch_ && watch_->playing()) {
    ViewerControls();
    if (orbit_) PlaceOrbitCamera();
  }
  return Turn::Run;
}

void RideReplays::ViewerControls() {
  // This filter runs before the replay's own, so the devices still hold what
  // the player does now (or, in a replayed run, what the player did then).
  auto* devices = pl::DeviceInput::Get();
  if (!devices) return;
  const pl::DeviceFrame in = devices->Capture();
  const uint32_t keys = in.keys;
  auto pressed = [&](Key k) { return Held(keys, k) && !Held(lastKeys_, k); };
  const pl::PadState& pad = in.pad;
  if (pressed(Key::Space) || (pad.a && !lastPadA_)) watch_->SetPaused(!watch_->paused());
  if (pressed(Key::Z) || (pad.x && !lastPadX_)) watch_->SetHalfSpeed(!watch_->halfSpeed());
  if (pressed(Key::Tab) || (pad.rb && !lastPadRb_)) watch_->SkipAhead(kSkipSeconds);
  if (pressed(Key::Escape) || (pad.b && !lastPadB_)) watch_->SkipAhead(1e9);
  if (pressed(Key::C) || (pad.y && !lastPadY_)) {
    orbit_ = !orbit_;
    SetChaseCamera(!orbit_);
  }
  lastKeys_ = keys;
  lastPadA_ = pad.a;
  lastPadX_ = pad.x;
  lastPadY_ = pad.y;
  lastPadB_ = pad.b;
  lastPadRb_ = pad.rb;

  // The orbit turns by real time, paused or not.
  const float dt = 1.0f / 60.0f;
  float turn = pad.lx, tilt = pad.ly, zoom = 0;
  if (Held(keys, Key::Left)) turn = -1;
  if (Held(keys, Key::Right)) turn = 1;
  if (Held(keys, Key::Up)) tilt = 1;
  if (Held(keys, Key::Down)) tilt = -1;
  if (Held(keys, Key::W)) zoom = -1;
  if (Held(keys, Key::S)) zoom = 1;
  orbitYaw_ += turn * kOrbitDegreesPerSecond * dt;
  orbitPitch_ = pl::Mathf::Clamp(orbitPitch_ + tilt * kOrbitDegreesPerSecond * dt, -10.0f, 80.0f);
  orbitDistance_ = pl::Mathf::Clamp(orbitDistance_ + zoom * kZoomPerSecond * dt, 2.5f, 25.0f);

  if (viewerStatus) {
    std::string status = TextFormat::Translate(watch_->paused() ? "replay_paused"
                                               : watch_->halfSpeed() ? "replay_half_speed"
                                                                     : "replay_playing");
    status += "   " + TextFormat::Translate(orbit_ ? "replay_orbit_camera" : "replay_chase_camera");
    viewerStatus->setText(status);
  }
}

void RideReplays::PlaceOrbitCamera() {
  pl::Camera* cam = pl::Camera::main();
  auto* rider = NamedComponents::Find("Boarder");
  if (!cam || !rider) return;
  const pl::Vector3 centre = rider->transform().position() + pl::Vector3{0, 1, 0};
  const pl::Quaternion around = pl::Quaternion::Euler(orbitPitch_, orbitYaw_, 0);
  cam->transform().setPosition(centre - around * pl::Vector3{0, 0, orbitDistance_});
  cam->transform().LookAt(centre, pl::Vector3::up());
}

}  // namespace powderline
