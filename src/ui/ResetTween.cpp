/*
 * Restarts the object's tween on enable and on "UpdateUI"; rewinding first makes a finished tween
 * run again, and without a tween nothing happens.
 */
#include "ui/ResetTween.h"

#include "platform/core/GameObject.h"
#include "platform/ui/TweenAnimation.h"

namespace powderline {

void ResetTween::Awake() {
  anim = GetComponent<pl::TweenAnimation>();
  OnMessage("UpdateUI", [this](const pl::Message&) { UpdateUI(); });
}

void ResetTween::OnEnable() { UpdateUI(); }

void ResetTween::UpdateUI() {
  if (pl::TweenAnimation* t = anim.get()) {
    t->Rewind();
    t->Play();
  }
}

}  // namespace powderline
