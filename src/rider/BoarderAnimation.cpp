/*
 * Turns the rider's action state into clip fades, once per frame. Start finds the Boarder on
 * parentController and sets up the clips; Update then reads the Boarder's action and counters and
 * returns at the first case that applies, so the order of the checks is their priority. Control
 * also runs back: while the landing clip plays, Update overwrites the Boarder's action.
 */
#include "rider/BoarderAnimation.h"

#include "game/RiderActions.h"
#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneData.h"
#include "platform/physics/Rigidbody.h"
#include "rider/Boarder.h"

namespace powderline {

void BoarderAnimation::Configure(pl::ComponentData& d) { d.ReadRef("parentController", parentController); }

pl::Animation* BoarderAnimation::anim() const { return GetComponent<pl::Animation>(); }

void BoarderAnimation::Start() {
  if (parentController) myBoarder = parentController->GetComponent<Boarder>();
  pl::Animation* a = anim();
  if (!a) return;
  if (pl::AnimationState* s = a->GetState("wipeout")) {
    s->layer = 3;
    s->wrapMode = pl::WrapMode::Once;
    s->speed = 0.75f;
  }
  if (pl::AnimationState* s = a->GetState("land")) {
    s->layer = 2;
    s->wrapMode = pl::WrapMode::Once;
  }
  a->Stop();
  a->Play("stand");
}

void BoarderAnimation::Wipeout() {
  pl::Animation* a = anim();
  if (!a) return;
  a->CrossFade("stand", 1.5f);
  a->CrossFade("wipeout", 0.5f);
}

void BoarderAnimation::Update() {
  ++animLockCount;
  Boarder* b = myBoarder.get();
  pl::Animation* a = anim();
  if (!b || !a) return;
  const std::string& action = b->myAction;

  if (b->myWipeCount >= 1 && b->myWipeCount <= 40) return;
  if (action == RiderActions::kLand) {
    a->CrossFade("stand", 0.5f);
    a->Rewind("land");
    a->CrossFade("land", 0.1f);
    return;
  }
  if (a->IsPlaying("land")) {
    // The hold keeps a rider on the snow in "land"; one that has reached a
    // rail, or left the ground again (off an edge, or a jump straight out of
    // the landing), keeps its own state, so that air time scores and the
    // mission clock waits for the touchdown.
    if (action != RiderActions::kGrind && action != RiderActions::kInAir && action != RiderActions::kGrab) {
      animLockCount = 0;
      // ActionStateUpdate takes a landed rider on to stand or squat, so the hold has to be written
      // again for as long as the clip plays.
      b->myAction = RiderActions::kLand;
    }
    return;
  }
  if (action == RiderActions::kWipeout) {
    a->CrossFade("stand", 1.0f);
    a->CrossFade("wipeout", 0.5f);
    return;
  }
  // The hold zeroes animLockCount, so this case waits until it is back at 11; an earlier stand
  // falls through to the last line, which fades only on a change.
  if (action == RiderActions::kStand && animLockCount >= 11) {
    a->CrossFade(b->myTurn.empty() ? std::string("stand") : b->myTurn, 1.0f);
    return;
  }
  if (action == RiderActions::kGrind) {
    a->CrossFade("inair_up", 0.5f);
    return;
  }
  if (action == RiderActions::kInAir) {
    --preGrabCount;
    if (b->myActionLast == RiderActions::kGrab) {
      a->CrossFade("inair_up", 0.5f);
      // Later frames in the air take one off first, so the pose lasts four more frames and the
      // fifth, at 0, picks by speed.
      preGrabCount = 5;
    } else if (preGrabCount <= 0) {
      float vy = b->body() ? b->body()->velocity().y : 0.0f;
      // At vy 6 an air count of 31 gives inair_up, but 20, where a charged jump starts, gives
      // inair.
      if (vy > 5 && b->myAirCount >= 31)
        a->CrossFade("inair_up", 0.5f);
      else if (vy < -10 && b->myAirCount >= 31)
        a->CrossFade("inair_down", 0.5f);
      else
        a->CrossFade("inair", 0.5f);
    }
    return;
  }
  if (action == RiderActions::kGrab) {
    a->CrossFade(b->myGrab, 0.5f);
    return;
  }
  if (b->myActionLast != action) a->CrossFade(action, 0.5f);
}

}  // namespace powderline
