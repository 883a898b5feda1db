#pragma once
// Frame-time figures of a run: how many frames, mean and median rate, the
// 99th-percentile frame time, the 1 % low (the mean rate of the slowest 1 %
// of frames) and the worst whole second (the fewest frames that ended inside
// one second of real time). Fed one frame time at a time.
#include <cstddef>
#include <vector>

namespace pl {

class ReportObject;

class FrameStats {
 public:
  struct Summary {
    long long frames = 0;
    double seconds = 0;
    double meanFps = 0;
    double medianMs = 0;
    double p99Ms = 0;
    double onePercentLowFps = 0;
    double worstSecondFps = 0;
  };

  void Add(double ms) { ms_.push_back(static_cast<float>(ms)); }
  void Clear() { ms_.clear(); }
  size_t size() const { return ms_.size(); }
  void Reserve(size_t n) { ms_.reserve(n); }

  Summary Summarise() const;
  static void Write(const Summary& s, ReportObject& out);

 private:
  std::vector<float> ms_;
};

// The process's peak resident memory so far, in MiB (0 where unknown).
double PeakMemoryMiB();

// CPU time spent so far, in seconds: by the calling thread, and by the
// whole process (every thread, the renderer's included).
struct CpuTime {
  double thread = 0;
  double process = 0;
};
CpuTime CpuTimeNow();

}  // namespace pl
