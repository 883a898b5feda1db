#pragma once
// Sums of balances and scores that stop at the ends of their range instead
// of wrapping: a balance near the top that wins more stays at the top.
#include <algorithm>
#include <climits>

namespace powderline {

inline int SaturatingAdd(int a, long long b) {
  long long sum = static_cast<long long>(a) + std::clamp(b, static_cast<long long>(INT_MIN) * 2, static_cast<long long>(INT_MAX) * 2);
  return static_cast<int>(std::clamp(sum, static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
}

}  // namespace powderline
