/*
 * Turns each frame's real length into capped, scaled game time, sixtieth ticks and a count of
 * physics steps, carrying the remainder to the next frame. fixedTime_ moves only as EndFixedStep
 * closes each step.
 */
#include "platform/core/Clock.h"

#include <algorithm>

namespace pl {

int Clock::BeginFrame(double realSeconds) {
  ++frameCount_;
  unscaledDeltaTime_ = std::max(0.0, realSeconds);
  realTime_ += unscaledDeltaTime_;
  // A 0.5 s stall at time scale 0.5 gives 1/3 x 0.5 = 0.167 s, which from an empty accumulator is
  // 8 steps with about 0.007 s left.
  deltaTime_ = std::min(unscaledDeltaTime_, kMaxFrameTime) * timeScale_;
  gameTime_ += deltaTime_;
  // The slack keeps 60 x 1/60 at 60 ticks despite rounding.
  long long total = static_cast<long long>(gameTime_ * 60.0 + 1e-6);
  ticks_ = static_cast<int>(total - tickTotal_);
  tickTotal_ = total;
  if (deltaTime_ <= 0.0) return 0;
  accumulator_ += deltaTime_;
  // A little slack so that sums like 6 x 1/60 count as 5 whole steps.
  int steps = static_cast<int>((accumulator_ + 1e-9) / kFixedStep);
  // The slack can round up to a step not quite reached, so the remainder is kept from going below
  // 0.
  accumulator_ = std::max(0.0, accumulator_ - steps * kFixedStep);
  return steps;
}

Clock::State Clock::state() const {
  return {deltaTime_, unscaledDeltaTime_, gameTime_, realTime_, fixedTime_, accumulator_, frameCount_, fixedStepCount_,
          timeScale_};
}

void Clock::Restore(const State& s) {
  deltaTime_ = s.deltaTime;
  unscaledDeltaTime_ = s.unscaledDeltaTime;
  gameTime_ = s.gameTime;
  realTime_ = s.realTime;
  fixedTime_ = s.fixedTime;
  accumulator_ = s.accumulator;
  frameCount_ = s.frameCount;
  fixedStepCount_ = s.fixedStepCount;
  timeScale_ = s.timeScale;
}

void Clock::EndFixedStep() {
  inFixedStep_ = false;
  fixedTime_ += kFixedStep;
  ++fixedStepCount_;
}

}  // namespace pl
