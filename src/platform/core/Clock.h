#pragma once
// The game's clocks.
//  - game time: scaled by timeScale, stops at 0; frame time is capped at 1/3 s
//  - real time: unaffected by the time scale
//  - frame and physics-step counts
// Headless runs advance real time by exactly 1/60 s per frame.
#include <cstdint>

namespace pl {

class Clock {
 public:
  static constexpr double kFixedStep = 0.02;   // seconds of game time per physics step
  static constexpr double kMaxFrameTime = 1.0 / 3.0;

  // Starts a frame that lasted `realSeconds` of real time. Returns the number
  // of whole physics steps due this frame.
  int BeginFrame(double realSeconds);

  // Seconds of game time this frame (0.02 inside a physics step).
  float deltaTime() const { return inFixedStep_ ? static_cast<float>(kFixedStep) : static_cast<float>(deltaTime_); }
  float unscaledDeltaTime() const { return static_cast<float>(unscaledDeltaTime_); }
  float fixedDeltaTime() const { return static_cast<float>(kFixedStep); }
  // Whole sixtieths of a second of game time this frame ended: 1 every frame
  // at 60 frames per second, 2 or 3 at 25, often 0 at 144. Counts kept in
  // frames of a 60-per-second game advance by this to run alike at any rate.
  int ticks() const { return ticks_; }
  // Game time since start, in seconds.
  double time() const { return gameTime_; }
  double fixedTime() const { return fixedTime_; }
  // Real time since start, in seconds.
  double realtimeSinceStartup() const { return realTime_; }
  long long frameCount() const { return frameCount_; }
  long long fixedStepCount() const { return fixedStepCount_; }

  float timeScale() const { return timeScale_; }
  void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
  int targetFrameRate() const { return targetFrameRate_; }
  void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }

  // Everything the clocks hold, so that a replay can start a ride from the
  // very readings its recording started from.
  struct State {
    double deltaTime = 0, unscaledDeltaTime = 0;
    double gameTime = 0, realTime = 0, fixedTime = 0;
    double accumulator = 0;
    long long frameCount = 0, fixedStepCount = 0;
    float timeScale = 1.0f;
  };
  State state() const;
  void Restore(const State& s);

  void BeginFixedStep() { inFixedStep_ = true; }
  void EndFixedStep();
  bool inFixedStep() const { return inFixedStep_; }

 private:
  double deltaTime_ = 0, unscaledDeltaTime_ = 0;
  double gameTime_ = 0, realTime_ = 0, fixedTime_ = 0;
  double accumulator_ = 0;
  long long tickTotal_ = 0;
  int ticks_ = 0;
  long long frameCount_ = 0, fixedStepCount_ = 0;
  float timeScale_ = 1.0f;
  int targetFrameRate_ = 60;
  bool inFixedStep_ = false;
};

}  // namespace pl
