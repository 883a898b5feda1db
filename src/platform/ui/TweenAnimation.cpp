/*
 * Plays one configured tween by turning accumulated real time into a progress value and writing
 * the eased result to the object. Update works out the loop and the position in it, and Apply does
 * the writing. Rewind, Restart and Play may be called while the object is inactive; rewound_ then
 * carries that request over to OnEnable, so autoPlay does not override it.
 */
#include "platform/ui/TweenAnimation.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneData.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace pl {

void TweenAnimation::Apply(float p) {
  float e = Evaluate(ease, p);
  switch (animationType) {
    case Kind::Scale:
      // Unclamped, so an ease that leaves 0..1 can overshoot the end values.
      transform().setLocalScale(Vector3::LerpUnclamped(from, to, e));
      break;
    case Kind::Position: {
      Vector3 v = Vector3::LerpUnclamped(from, to, e);
      // With a RectTransform only x and y are used and the anchored position moves; otherwise all
      // three go to the local position.
      if (RectTransform* rt = GetComponent<RectTransform>())
        rt->setAnchoredPosition({v.x, v.y});
      else
        transform().setLocalPosition(v);
      break;
    }
    case Kind::Color:
    case Kind::Alpha:
      if (Graphic* g = GetComponent<Graphic>()) {
        Color c{fromColor.r + (toColor.r - fromColor.r) * e, fromColor.g + (toColor.g - fromColor.g) * e,
                fromColor.b + (toColor.b - fromColor.b) * e, fromColor.a + (toColor.a - fromColor.a) * e};
        if (animationType == Kind::Alpha) {
          g->color.a = c.a;
        } else {
          g->color = c;
        }
      }
      break;
  }
}

void TweenAnimation::Rewind() {
  time_ = 0;
  playing_ = false;
  // While the object is active no OnEnable is due, and a flag left set would suppress autoPlay at
  // the next showing.
  if (!isActiveAndEnabled()) rewound_ = true;
  Apply(0);
}

void TweenAnimation::Restart() {
  Rewind();
  playing_ = true;
}

// Carries on from the current time_, unlike Restart.
void TweenAnimation::Play() {
  playing_ = true;
  if (!isActiveAndEnabled()) rewound_ = true;
}

void TweenAnimation::Pause() { playing_ = false; }

void TweenAnimation::OnEnable() {
  // Shown: play from the start unless someone already rewound or restarted it
  // for this showing (the menu controller restarts a menu's tweens first).
  if (autoPlay && !rewound_) Restart();
  // Holds for one showing only; the next enable plays from the start again if autoPlay is set.
  rewound_ = false;
}

void TweenAnimation::Update() {
  if (!playing_) return;
  time_ += Time::unscaledDeltaTime();
  float t = time_ - delay;
  // The start value is not applied during the delay; the object keeps what it has.
  if (t < 0) return;
  // A zero duration would divide by zero; the tiny length makes the tween finish almost at once.
  float len = duration > 0 ? duration : 1e-6f;
  int loop = static_cast<int>(std::floor(t / len));
  if (loops >= 0 && loop >= loops) {
    // An even number of yoyo plays ends back at the start: with loops = 2 the last value applied
    // is progress 0.
    bool backwards = loopType == LoopType::Yoyo && loops % 2 == 0;
    Apply(backwards ? 0.0f : 1.0f);
    playing_ = false;
    return;
  }
  float p = (t - loop * len) / len;
  // Flipped before the ease, so the way back retraces the same curve. With duration 0.4, delay 0.1
  // and time_ 0.6, t is 0.5, loop is 1 and p goes from 0.25 to 0.75.
  if (loopType == LoopType::Yoyo && loop % 2 == 1) p = 1 - p;
  Apply(p);
}

void TweenAnimation::Configure(ComponentData& d) {
  std::string kind;
  d.Read("animationType", kind);
  if (kind == "scale" || kind.empty())
    animationType = Kind::Scale;
  else if (kind == "position")
    animationType = Kind::Position;
  else if (kind == "color")
    animationType = Kind::Color;
  else if (kind == "alpha")
    animationType = Kind::Alpha;
  else
    d.Fail("animationType", "expected \"scale\", \"position\", \"color\" or \"alpha\"");
  // The type must be known by now, as it decides whether "from" and "to" are read as colours or
  // vectors.
  if (animationType == Kind::Color || animationType == Kind::Alpha) {
    d.Read("from", fromColor);
    d.Read("to", toColor);
  } else {
    d.Read("from", from);
    d.Read("to", to);
  }
  d.Read("duration", duration);
  d.Read("delay", delay);
  std::string e;
  d.Read("ease", e);
  if (!e.empty() && !EaseFromName(e, ease)) d.Fail("ease", "unknown ease '" + e + "'");
  d.Read("loops", loops);
  std::string lt;
  d.Read("loopType", lt);
  if (lt == "yoyo")
    loopType = LoopType::Yoyo;
  else if (lt == "restart" || lt.empty())
    loopType = LoopType::Restart;
  else
    d.Fail("loopType", "expected \"restart\" or \"yoyo\"");
  d.Read("autoPlay", autoPlay);
}

}  // namespace pl
