// Feeds arbitrary bytes to the sound decoder (OGG Vorbis, and WAV when the
// bytes say RIFF): decoded sound has one or two channels, a rate and whole
// frames (tests/support/ReaderChecks.h).
#include <cstdio>
#include <cstdlib>

#include "support/ReaderChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string fault = pltest::SoundFault(std::vector<uint8_t>(data, data + size));
  if (!fault.empty()) {
    std::fprintf(stderr, "sound reader fault: %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}
