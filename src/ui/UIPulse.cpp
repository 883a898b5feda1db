/*
 * Builds one endless tween sequence per component, then restarts, pauses or kills that same
 * sequence as the element is shown, hidden or destroyed.
 */
#include "ui/UIPulse.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneData.h"
#include "platform/ui/TweenSequence.h"

namespace powderline {

void UIPulse::Configure(pl::ComponentData& d) {
  d.Read("duration", duration);
  d.Read("loopDelay", loopDelay);
}

void UIPulse::Awake() { StartPulse(); }

void UIPulse::OnEnable() { StartPulse(); }

void UIPulse::StartPulse() {
  if (mySequence) {
    mySequence->Restart();
    return;
  }
  mySequence = pl::TweenSequence::Create();
  // A loop lasts duration + loopDelay: with 0.5 and 2 the steps are 0.5 + 0.01 + 0.49 + 1.5 = 2.5
  // s. Keep duration above 0.01 and loopDelay no smaller than duration, or a step gets a negative
  // length.
  mySequence->SetLoops(-1)
      .AppendInterval(duration)
      .AppendScale(&gameObject(), {0.9f, 0.9f, 0.9f}, 0.01f, pl::Ease::Linear)
      .AppendScale(&gameObject(), pl::Vector3{1, 1, 1}, duration - 0.01f, pl::Ease::OutElastic)
      .AppendInterval(loopDelay - duration);
}

void UIPulse::OnDisable() {
  if (mySequence) mySequence->Pause();
}

void UIPulse::OnDestroy() {
  if (mySequence) mySequence->Kill();
}

}  // namespace powderline
