#include "course/Pickup.h"

#include "course/FaceCamera.h"
#include "game/GameControl.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/render/TextMesh.h"

namespace powderline {

void Pickup::Configure(pl::ComponentData& d) {
  d.Read("steerOnlyHeightOffset", steerOnlyHeightOffset);
  d.Read("spinVector", spinVector);
  d.Read("score", score);
  d.Read("pickupDist", pickupDist);
  d.Read("missionPickup", missionPickup);
  d.Read("showHint", showHint);
  audioPickup = pl::AudioClip::Read(d, "audioPickup");
  d.Read("hide", hide);
  d.Read("rotateToGround", rotateToGround);
  d.Read("explosion", explosion);
  d.Read("faceCamera", faceCamera);
}

void Pickup::Awake() { origRotation = transform().rotation(); }

void Pickup::Start() {
  myPlayer = pl::GameObject::Find("Player1");
  gameControl = GameControl::Find();
  GameControl* gc = gameControl.get();
  if (auto* source = gameObject().GetComponent<pl::AudioSource>()) source->volume = gc && gc->soundfxOff ? 0.0f : 1.0f;
  // The label may sit on a child turned to face the same way as the pickup's
  // front, so that a pickup facing the camera shows its letter the right way.
  if (auto* label = gameObject().GetComponentInChildren<pl::TextMesh>(true)) {
    myTextMesh = label;
    letter = true;
  }
  if (gc && gc->steerOnly) Raise(steerOnlyHeightOffset);
}

void Pickup::OnTriggerEnter(pl::Collider&) {
  // Trigger and distance test can both fire for one take; the status check stops a later contact
  // from scoring again.
  if (status == 1) Collect();
}

// Shifts from the current height, so a steer-only offset survives hiding and return.
void Pickup::Raise(float dy) {
  if (dy != 0.0f) transform().setPosition(transform().position() + pl::Vector3{0, dy, 0});
}

void Pickup::Update() {
  GameControl* gc = gameControl.get();
  const int ticks = pl::Time::ticks();
  const int before = pickupCount;
  pickupCount -= ticks;
  myCounter += ticks;

  if (letter && myCounter >= kLetterRefreshFrames) {
    myCounter = 0;
    int i = gc ? gc->missionPickups : 0;
    const std::string word = gc ? gc->missionWord : std::string();
    if (i >= static_cast<int>(word.size())) {
      pl::Destroy(&gameObject());
      status = 0;
      return;
    }
    if (pl::TextMesh* label = myTextMesh.get()) label->setText(word.substr(static_cast<size_t>(i), 1));
  }

  if (status == 2) {
    if (before > 0 && pickupCount <= 0) {
      Rearm();
    } else if (pickupCount > 0 && rotateToGround) {
      if (pl::Quaternion::Angle(transform().rotation(), origRotation) <= 90.0f)
        transform().Rotate(pl::Vector3::right(), 300.0f * pl::Time::deltaTime(), pl::Space::Self);
    }
    return;
  }

  if (spinVector != pl::Vector3::zero()) transform().Rotate(spinVector * pl::Time::deltaTime(), pl::Space::Self);
  if (pickupDist == 0.0f) return;
  if (faceCamera) FaceCamera::TurnHeading(transform(), origEulerAngles);
  pl::GameObject* player = myPlayer.get();
  if (!player) return;
  // Measured to the path ridden since the last frame, so a fast rider at a
  // low frame rate cannot pass through the reach between two frames.
  pl::Vector3 now = player->transform().position();
  pl::Vector3 from = riderSeen ? lastRiderPosition : now;
  lastRiderPosition = now;
  riderSeen = true;
  if (DistanceToPath(transform().position(), from, now) < pickupDist) Collect();
}

float Pickup::DistanceToPath(pl::Vector3 p, pl::Vector3 a, pl::Vector3 b) {
  pl::Vector3 ab = b - a;
  float len2 = ab.sqrMagnitude();
  // A jump of a loop shift or a reset is no path.
  if (len2 < 1e-8f || len2 > 100.0f) return pl::Vector3::Distance(p, b);
  float t = pl::Mathf::Clamp(pl::Vector3::Dot(p - a, ab) / len2, 0.0f, 1.0f);
  return pl::Vector3::Distance(p, a + ab * t);
}

void Pickup::Rearm() {
  // Measured from the height it had before hiding, so a hidden pickup is
  // compared with the rider as if it stood in its place.
  float height = transform().position().y + (hide ? kHideDepth : 0.0f);
  pl::GameObject* player = myPlayer.get();
  float riderHeight = player ? player->transform().position().y : height;
  // For example, hidden at y -1990 its height counts as 10: a rider at 30 is 20 away, so it waits
  // 50 more frames, while one at 45 lets it re-arm. With no rider the difference is 0 and it keeps
  // waiting.
  if (std::abs(height - riderHeight) < kRearmHeight) {
    pickupCount = kRecheckFrames;
    return;
  }
  status = 1;
  if (showHint) {
    status = 0;
    pl::Destroy(&gameObject());
    return;
  }
  if (hide) Raise(kHideDepth);
  if (rotateToGround) transform().setRotation(origRotation);
}

void Pickup::Collect() {
  GameControl* gc = gameControl.get();
  if (gc) gc->PlayAudioClipPitch(audioPickup, 0.5f, 1.0f);
  if (explosion)
    pl::Instantiate(explosion, transform().position() + pl::Vector3{0, 2, 0}, pl::Quaternion::identity());
  if (gc) {
    gc->updateScore(score);
    if (missionPickup) gc->updatePickups(1);
    if (showHint) gc->showHint();
  }
  pickupCount = kRecheckFrames;
  status = 2;
  // Hiding comes after the explosion, which is spawned from the current position and would
  // otherwise appear far below.
  if (hide) Raise(-kHideDepth);
}

}  // namespace powderline
