/*
 * Turns the recorded frame times into summary figures and reads CPU time and peak memory from the
 * system. Summarise works in milliseconds on the stored floats and sorts a copy, because the
 * per-second count needs them in the order they were added. Write then copies a finished summary
 * into a report.
 */
#include "platform/core/FrameStats.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "platform/core/Report.h"

namespace pl {

FrameStats::Summary FrameStats::Summarise() const {
  Summary s;
  if (ms_.empty()) return s;
  s.frames = static_cast<long long>(ms_.size());
  double total = 0;
  for (float m : ms_) total += m;
  s.seconds = total / 1000.0;
  s.meanFps = total > 0 ? 1000.0 * static_cast<double>(ms_.size()) / total : 0;

  std::vector<float> sorted(ms_);
  std::sort(sorted.begin(), sorted.end());
  const size_t n = sorted.size();
  s.medianMs = n % 2 ? sorted[n / 2] : 0.5 * (sorted[n / 2 - 1] + sorted[n / 2]);
  // With 200 frames this is index 198; the low rate below averages the slowest 200 / 100 = 2, and
  // at least one frame.
  s.p99Ms = sorted[std::min(n - 1, (n * 99) / 100)];
  const size_t slowest = std::max<size_t>(1, n / 100);
  double slowMs = 0;
  for (size_t i = n - slowest; i < n; ++i) slowMs += sorted[i];
  s.onePercentLowFps = slowMs > 0 ? 1000.0 * static_cast<double>(slowest) / slowMs : 0;

  // Whole seconds of the run, each counting the frames that ended in it; a
  // run shorter than a second counts as its own rate.
  if (s.seconds < 1.0) {
    s.worstSecondFps = s.meanFps;
  } else {
    double clock = 0, second = 1000.0;
    long long count = 0, worst = -1;
    for (float m : ms_) {
      clock += m;
      // A frame that crosses the mark closes the second before being counted. One lasting several
      // seconds closes the empty ones with a count of 0, which then becomes the worst.
      while (clock > second) {
        if (worst < 0 || count < worst) worst = count;
        count = 0;
        second += 1000.0;
      }
      ++count;
    }
    // The last second counts when it is whole.
    if (clock >= second - 1e-3 && (worst < 0 || count < worst)) worst = count;
    s.worstSecondFps = static_cast<double>(worst < 0 ? count : worst);
  }
  return s;
}

void FrameStats::Write(const Summary& s, ReportObject& out) {
  out.Set("frames", s.frames);
  out.Set("seconds", s.seconds);
  out.Set("meanFps", s.meanFps);
  out.Set("medianMs", s.medianMs);
  out.Set("p99Ms", s.p99Ms);
  out.Set("onePercentLowFps", s.onePercentLowFps);
  out.Set("worstSecondFps", s.worstSecondFps);
}

CpuTime CpuTimeNow() {
  auto seconds = [](clockid_t id) {
    timespec t{};
    // A clock that can't be read gives 0.
    return clock_gettime(id, &t) == 0 ? static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec) : 0.0;
  };
  return {seconds(CLOCK_THREAD_CPUTIME_ID), seconds(CLOCK_PROCESS_CPUTIME_ID)};
}

double PeakMemoryMiB() {
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return 0;
  char line[256];
  double kib = 0;
  while (std::fgets(line, sizeof line, f))
    if (std::strncmp(line, "VmHWM:", 6) == 0) {
      // The kernel gives this figure in KiB, hence the division by 1024 below.
      kib = std::atof(line + 6);
      break;
    }
  std::fclose(f);
  return kib / 1024.0;
}

}  // namespace pl
