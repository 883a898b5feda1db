// Feeds arbitrary bytes to the scripted-input reader, then plays the first
// frames of what it read: a frame holds a bounded number of touches and only
// finite positions (tests/support/ReaderChecks.h).
#include <cstdio>
#include <cstdlib>

#include "support/ReaderChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string fault = pltest::ScriptFault(std::string(reinterpret_cast<const char*>(data), size));
  if (!fault.empty()) {
    std::fprintf(stderr, "script reader fault: %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}
