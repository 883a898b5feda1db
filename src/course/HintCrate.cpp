/*
 * Each Update runs down a countdown first; only once it has run out does the crate spin and
 * measure its distance to the path the rider took since the last such check. A take plays the
 * sound, reports to GameControl, restarts the countdown and lowers the crate if hide is set. The
 * player is looked up once, in Start, and without one the crate just spins.
 */
#include "course/HintCrate.h"

#include "course/Pickup.h"
#include "game/GameControl.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneData.h"

namespace powderline {

void HintCrate::Configure(pl::ComponentData& d) {
  d.Read("spinVector", spinVector);
  d.Read("score", score);
  d.Read("pickupDist", pickupDist);
  d.Read("missionPickup", missionPickup);
  audioPickup = pl::AudioClip::Read(d, "audioPickup");
  d.Read("hide", hide);
}

void HintCrate::Start() {
  myPlayer = pl::GameObject::Find("Player1");
  gameControl = GameControl::Find();
}

void HintCrate::Raise(float dy) { transform().setPosition(transform().position() + pl::Vector3{0, dy, 0}); }

void HintCrate::Update() {
  const int before = pickupCount;
  pickupCount -= pl::Time::ticks();
  if (pickupCount > 0) return;
  // Holds only in the update where the countdown runs out, so the crate is raised once per take:
  // with 3 left and 4 ticks passed, before is 3 and pickupCount is -1.
  if (before > 0 && ready == 0) {
    ready = 1;
    if (hide) Raise(kHideDepth);
  }
  if (spinVector != pl::Vector3::zero()) transform().Rotate(spinVector * pl::Time::deltaTime(), pl::Space::Self);
  pl::GameObject* player = myPlayer.get();
  if (!player) return;
  pl::Vector3 now = player->transform().position();
  // The first check has no earlier position, so the path shrinks to a point instead of starting at
  // the vector's initial value.
  pl::Vector3 from = riderSeen ? lastRiderPosition : now;
  lastRiderPosition = now;
  riderSeen = true;
  if (Pickup::DistanceToPath(transform().position(), from, now) >= static_cast<float>(pickupDist)) return;
  if (auto* source = gameObject().GetComponent<pl::AudioSource>(); source && audioPickup)
    source->PlayOneShot(audioPickup);
  if (GameControl* gc = gameControl.get()) {
    gc->updateScore(score);
    if (missionPickup) gc->updatePickups(1);
  }
  ready = 0;
  pickupCount = kRearmFrames;
  if (hide) Raise(-kHideDepth);
}

}  // namespace powderline
