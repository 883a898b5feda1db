// Feeds arbitrary bytes to the translation parser and checks what must hold
// for the table read from any text (tests/localisation/TranslationInvariants.h).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "localisation/TranslationInvariants.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  powderline::TranslationParser::Table table;
  powderline::TranslationParser::Parse(text, table, [](const std::string&) {});
  std::string fault = pltest::TranslationTableFault(text, table);
  if (!fault.empty()) {
    std::fprintf(stderr, "translation table fault: %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}
