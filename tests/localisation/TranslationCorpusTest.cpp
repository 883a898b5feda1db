// Replays the translation fuzzer's saved corpus (tests/data/fuzz/translations)
// through the same parser and checks what must hold for any text.
#include <gtest/gtest.h>

#include <filesystem>

#include "localisation/TranslationInvariants.h"
#include "platform/core/Resources.h"

namespace {

TEST(TranslationCorpus, EveryInputReadsIntoASoundTable) {
  std::filesystem::path dir = std::filesystem::path(PL_TEST_DATA_DIR) / "fuzz" / "translations";
  int inputs = 0;
  for (auto& e : std::filesystem::directory_iterator(dir)) {
    auto text = pl::ReadFileText(e.path().string());
    ASSERT_TRUE(text) << e.path();
    powderline::TranslationParser::Table table;
    powderline::TranslationParser::Parse(*text, table);
    EXPECT_EQ(pltest::TranslationTableFault(*text, table), "") << e.path().filename();
    ++inputs;
  }
  EXPECT_GT(inputs, 0) << "the saved corpus is missing";
}

}  // namespace
