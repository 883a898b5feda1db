// Replays the saved corpora of the reader fuzzers (tests/data/fuzz/NAME,
// kept by the libFuzzer targets in fuzz/): every file, including those that
// once crashed or hung a reader, is read safely.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "support/ReaderChecks.h"
#include "support/TestRuntime.h"

namespace {

namespace fs = std::filesystem;

// Turns each saved folder into one parameterised test. A Corpus row pairs a folder name with a
// function that takes a file path and returns a fault text, and the test expects that text to be
// empty for each file it finds there. Bytes and Text load a file whole for the checks that work on
// memory, while the video check gets the path itself.
std::vector<uint8_t> Bytes(const fs::path& p) {
  std::ifstream in(p, std::ifstream::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

struct Corpus {
  const char* folder;
  std::function<std::string(const fs::path&)> fault;
};

class ReaderCorpora : public ::testing::TestWithParam<Corpus> {};

TEST_P(ReaderCorpora, EveryFileReadsSafely) {
  int files = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(PL_TEST_DATA_DIR) / "fuzz" / GetParam().folder)) {
    SCOPED_TRACE(entry.path().filename().string());
    EXPECT_EQ(GetParam().fault(entry.path()), "");
    ++files;
  }
  // An existing but empty folder would otherwise pass without having read anything.
  EXPECT_GT(files, 0);
}

std::string Text(const fs::path& p) {
  auto b = Bytes(p);
  return {b.begin(), b.end()};
}

INSTANTIATE_TEST_SUITE_P(
    Saved, ReaderCorpora,
    ::testing::Values(Corpus{"scenes",
                             [](const fs::path& p) {
                               // A new runtime for each file, so nothing one scene leaves behind
                               // can change how the next one reads.
                               pltest::TestRuntime rt;
                               return pltest::SceneFault(rt.runtime, Text(p));
                             }},
                      Corpus{"input", [](const fs::path& p) { return pltest::ScriptFault(Text(p)); }},
                      Corpus{"png", [](const fs::path& p) { return pltest::ImageFault(Bytes(p)); }},
                      Corpus{"ogg", [](const fs::path& p) { return pltest::SoundFault(Bytes(p)); }},
                      Corpus{"video", [](const fs::path& p) { return pltest::ClipFault(p.string()); }}),
    [](const auto& info) { return std::string(info.param.folder); });

}  // namespace
