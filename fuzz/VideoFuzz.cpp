// Feeds arbitrary bytes to the clip reader as a clip file and decodes a
// bounded number of steps: a clip it opens has a sane picture size, and
// every step converts or ends cleanly (tests/support/ReaderChecks.h).
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "support/ReaderChecks.h"

extern "C" {
#include <libavutil/log.h>
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (av_log_set_level(AV_LOG_QUIET), true);
  (void)quiet;
  static const std::string path = "/tmp/powderline-videofuzz-" + std::to_string(getpid()) + ".webm";
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);
  std::string fault = pltest::ClipFault(path);
  if (!fault.empty()) {
    std::fprintf(stderr, "clip reader fault: %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}
