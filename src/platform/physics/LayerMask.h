#pragma once
// Layer masks: bit n stands for layer n (0..31).
#include <initializer_list>

namespace pl {

struct LayerMask {
  int value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(int v) : value(v) {}  // NOLINT(implicit): masks are plain ints in game code
  constexpr operator int() const { return value; }

  // The mask of the given layer numbers: GetMask({9}) == 1 << 9.
  static constexpr LayerMask GetMask(std::initializer_list<int> layers) {
    int m = 0;
    for (int l : layers)
      if (l >= 0 && l < 32) m |= static_cast<int>(1u << l);
    return LayerMask(m);
  }
  // Every layer but the given ones.
  static constexpr LayerMask AllBut(std::initializer_list<int> layers) { return LayerMask(~GetMask(layers).value); }
  constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value & static_cast<int>(1u << layer)); }
};

}  // namespace pl
