#pragma once
// Which GL context is current. GPU copies made under one context are stale in
// the next (tests open several windows in one process), so each copy records
// the epoch it was made in and is rebuilt, never deleted, when it differs.
#include <cstdint>

namespace pl {

class GlContextEpoch {
 public:
  // 0 while no context is alive.
  static uint64_t current() { return current_; }
  static void Begin() { current_ = ++last_; }
  static void End() { current_ = 0; }

 private:
  static inline uint64_t current_ = 0;
  static inline uint64_t last_ = 0;
};

}  // namespace pl
