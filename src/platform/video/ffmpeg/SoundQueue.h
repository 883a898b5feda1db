#pragma once
// The decoded sound waiting for the mixer: a fixed ring of interleaved 16-bit
// samples written by the worker thread and read by the main thread, which
// hands it to the audio stream a little ahead of the clock. The worker blocks
// while the ring is full.
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

namespace pl {

class SoundQueue {
 public:
  SoundQueue(int channels, int rate, double seconds);

  // Worker: appends `frames` sample frames starting at clip time `time`
  // (only the first write after a reset sets the ring's time). False once
  // Stop() was called.
  bool Write(const int16_t* interleaved, size_t frames, double time);

  // Main thread: up to `maxFrames` frames into `out`; returns the count.
  size_t Read(int16_t* out, size_t maxFrames);
  // Clip time of the next frame Read() would give (0 before the first write).
  double readTime() const;
  size_t available() const;

  void Stop();
  void Reset();

 private:
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<int16_t> ring_;
  int channels_, rate_;
  size_t capacityFrames_;
  size_t head_ = 0, count_ = 0;  // in frames
  double startTime_ = 0;
  bool started_ = false;
  size_t framesRead_ = 0;
  bool stopped_ = false;
};

}  // namespace pl
