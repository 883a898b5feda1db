/*
 * Runs a list of timed steps laid end to end on one time line and writes the scale of their
 * targets. The Append calls give each step its start from total_, and Advance moves time_ along,
 * first closing loops that have run out, then settling steps just passed, then easing the current
 * one. Targets are held by Ref and checked at each use.
 */
#include "platform/ui/TweenSequence.h"

#include "platform/core/GameObject.h"
#include "platform/ui/UISystem.h"

namespace pl {

std::shared_ptr<TweenSequence> TweenSequence::Create() {
  auto s = std::make_shared<TweenSequence>();
  // Without a UI service nothing advances the sequence unless the caller does.
  if (UISystem* ui = UISystem::Get()) ui->Add(s);
  return s;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
  Step s;
  s.start = total_;
  // Negative lengths count as zero, so total_ never shrinks and starts stay in order.
  s.length = seconds > 0 ? seconds : 0;
  steps_.push_back(s);
  total_ += s.length;
  return *this;
}

TweenSequence& TweenSequence::AppendScale(GameObject* target, Vector3 to, float seconds, Ease ease) {
  Step s;
  s.start = total_;
  s.length = seconds > 0 ? seconds : 0;
  s.scale = true;
  s.target = target;
  s.to = to;
  s.ease = ease;
  steps_.push_back(s);
  total_ += s.length;
  return *this;
}

TweenSequence& TweenSequence::SetLoops(int loops) {
  loops_ = loops;
  return *this;
}

float TweenSequence::duration() const { return total_; }

// Start values already captured are kept, and a killed sequence stays killed.
void TweenSequence::Restart() {
  time_ = 0;
  loopsDone_ = 0;
  complete_ = false;
  playing_ = true;
}

void TweenSequence::Advance(float dt) {
  if (!isPlaying() || total_ <= 0) {
    if (isPlaying() && total_ <= 0) complete_ = true;
    return;
  }
  float prev = time_;
  time_ += dt;
  // One long frame may close several loops: with a total of 2, time 4.5 takes two passes and
  // leaves 0.5.
  while (time_ >= total_ && !complete_) {
    // Finish this loop: every scale step that ends after `prev` lands on its end value.
    for (Step& s : steps_)
      if (s.scale && s.start + s.length > prev - 1e-6f) {
        if (GameObject* g = s.target.get()) {
          // The start must be saved before the end value overwrites it, or later loops would start
          // from the end.
          if (!s.hasFrom) {
            s.from = g->transform().localScale();
            s.hasFrom = true;
          }
          g->transform().setLocalScale(s.to);
        }
      }
    ++loopsDone_;
    if (loops_ >= 0 && loopsDone_ >= loops_) {
      complete_ = true;
      time_ = total_;
      return;
    }
    // The surplus carries into the next loop, so endless sequences don't drift.
    time_ -= total_;
    prev = 0;
  }
  // Steps that ended between the previous time and now get their end value
  // first, then the one in progress its current one.
  for (Step& s : steps_) {
    if (!s.scale) continue;
    float end = s.start + s.length;
    // Settling comes first because the next step may capture its start from this scale: a step to
    // 0.9 that ended within the frame must leave 0.9 for its follower.
    if (end > prev && end <= time_) {
      if (GameObject* g = s.target.get()) {
        if (!s.hasFrom) {
          s.from = g->transform().localScale();
          s.hasFrom = true;
        }
        g->transform().setLocalScale(s.to);
      } else {
        killed_ = true;
        return;
      }
    }
  }
  for (Step& s : steps_) {
    // The end is excluded, so at a boundary only the following step runs.
    if (!s.scale || time_ < s.start || time_ >= s.start + s.length) continue;
    GameObject* g = s.target.get();
    if (!g) {
      killed_ = true;
      return;
    }
    if (!s.hasFrom) {
      s.from = g->transform().localScale();
      s.hasFrom = true;
    }
    float p = s.length > 0 ? (time_ - s.start) / s.length : 1.0f;
    g->transform().setLocalScale(Vector3::LerpUnclamped(s.from, s.to, Evaluate(s.ease, p)));
  }
}

}  // namespace pl
