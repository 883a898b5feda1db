/*
 * Restarts the object's tween on show and on "UpdateUI"; without a TweenAnimation it does nothing.
 */
#include "ui/UIRewindTween.h"

#include "platform/core/GameObject.h"
#include "platform/ui/TweenAnimation.h"

namespace powderline {

void UIRewindTween::Awake() {
  anim = GetComponent<pl::TweenAnimation>();
  OnMessage("UpdateUI", [this](const pl::Message&) { UpdateUI(); });
}

void UIRewindTween::OnEnable() { UpdateUI(); }

void UIRewindTween::UpdateUI() {
  if (pl::TweenAnimation* t = anim.get()) {
    // Rewinding first makes a half-played tween begin again.
    t->Rewind();
    t->Play();
  }
}

}  // namespace powderline
