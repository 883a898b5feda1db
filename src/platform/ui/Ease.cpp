/*
 * Maps tween time to progress with closed-form curves and finds a curve by its name. Evaluate
 * clamps t before choosing the curve, so input outside 0..1 gives an end value, but OutBack and
 * OutElastic still rise above 1 on their way.
 */
#include "platform/ui/Ease.h"

#include <cmath>

#include "platform/core/Math.h"

namespace pl {

float Evaluate(Ease ease, float t) {
  t = Mathf::Clamp01(t);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
      // The halves meet at t = 0.5: 2 * 0.25 = 0.5 on the left and 1 - 1 / 2 = 0.5 on the right.
      return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1) / 2;
    case Ease::OutBack: {
      const float c1 = 1.70158f, c3 = c1 + 1;
      // Because c3 is c1 + 1, t = 0 gives 1 - c3 + c1 = 0.
      return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
    }
    case Ease::OutElastic: {
      // The formula gives about 1.0005 at t = 1, so both ends are returned exactly.
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      const float c4 = 2 * kPi / 3;
      return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c4) + 1;
    }
    case Ease::OutBounce: {
      const float n1 = 7.5625f, d1 = 2.75f;
      // Four parabolas that join at height 1. The later ones shift t to their own low point, at
      // 0.75, 0.9375 and 0.984375.
      if (t < 1 / d1) return n1 * t * t;
      if (t < 2 / d1) {
        t -= 1.5f / d1;
        return n1 * t * t + 0.75f;
      }
      if (t < 2.5f / d1) {
        t -= 2.25f / d1;
        return n1 * t * t + 0.9375f;
      }
      t -= 2.625f / d1;
      return n1 * t * t + 0.984375f;
    }
  }
  return t;
}

bool EaseFromName(const std::string& name, Ease& out) {
  static const struct {
    const char* name;
    Ease ease;
  } kTable[] = {{"linear", Ease::Linear},       {"inQuad", Ease::InQuad},       {"outQuad", Ease::OutQuad},
                {"inOutQuad", Ease::InOutQuad}, {"inOutSine", Ease::InOutSine}, {"outBack", Ease::OutBack},
                {"outElastic", Ease::OutElastic}, {"outBounce", Ease::OutBounce}};
  // The match is case-sensitive, and an unknown name leaves `out` untouched.
  for (auto& e : kTable)
    if (name == e.name) {
      out = e.ease;
      return true;
    }
  return false;
}

}  // namespace pl
