// Feeds arbitrary bytes to the image reader: a picture it accepts has a sane
// size and exactly width * height * 4 bytes (tests/support/ReaderChecks.h).
#include <cstdio>
#include <cstdlib>

#include "support/ReaderChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string fault = pltest::ImageFault(std::vector<uint8_t>(data, data + size));
  if (!fault.empty()) {
    std::fprintf(stderr, "image reader fault: %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}
