#pragma once
// Easing curves for tweens: t in 0..1 to progress (0 at the start, 1 at the end).
#include <string>

namespace pl {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InOutSine, OutBack, OutElastic, OutBounce };

// The standard curves; OutElastic is 2^(-10t) sin((10t - 0.75) 2pi/3) + 1.
float Evaluate(Ease ease, float t);
// "linear", "outElastic", ...; false for an unknown name.
bool EaseFromName(const std::string& name, Ease& out);

}  // namespace pl
