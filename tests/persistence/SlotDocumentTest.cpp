// The slot document: its exact text, and how reading applies a document onto
// the lists it finds (missing lines keep values, extra lines are ignored,
// damaged lines are skipped without losing the rest).
#include "persistence/SlotDocument.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using powderline::SlotContent;
using powderline::SlotDocument;

// 2 missions, 3 item ids, 5 grabs.
SlotContent Small() {
  SlotContent c;
  c.tokens = 7;
  c.missions = {1, 0};
  c.scores = {0, 0};
  c.medals = {0, 0};
  c.boards = {10, 0, 0};
  c.outfits = {10, 0, 0};
  c.grabs = {10, 20, 30, 40, 0};
  return c;
}

TEST(SlotDocumentTest, WritesTheSevenSectionsAndReadsThemBack) {
  SlotContent c = Small();
  c.tokens = 900;
  c.missions = {1, 1};
  c.scores = {750, 0};
  c.medals = {2, 0};
  EXPECT_EQ(SlotDocument::Write(c),
            ":tokens:\n900\n:missions:\n1\n1\n:scores:\n750\n0\n:medals:\n2\n0\n:boards:\n10\n0\n0\n"
            ":outfits:\n10\n0\n0\n:grabs:\n10\n20\n30\n40\n0");

  c.boards = {1, 0, 10};
  c.outfits = {0, 10, 1};
  c.scores = {-5, 2147483647};
  SlotContent back = Small();
  EXPECT_TRUE(SlotDocument::Read(SlotDocument::Write(c), back).complete());
  EXPECT_EQ(back.tokens, c.tokens);
  EXPECT_EQ(back.missions, c.missions);
  EXPECT_EQ(back.scores, c.scores);
  EXPECT_EQ(back.medals, c.medals);
  EXPECT_EQ(back.boards, c.boards);
  EXPECT_EQ(back.outfits, c.outfits);
  EXPECT_EQ(back.grabs, c.grabs);
  EXPECT_EQ(back.activeBoard, 2);
  EXPECT_EQ(back.activeOutfit, 1);
}

struct ReadCase {
  const char* name;
  const char* text;
  int tokens;
  std::vector<int> missions, scores, boards, grabs;
  int activeBoard;
  std::vector<int> unreadLines;
};

class SlotReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(SlotReadTest, AppliesWhatItCanAndReportsTheRest) {
  const ReadCase& k = GetParam();
  SlotContent c = Small();
  c.activeBoard = 1;  // the value held before the load
  auto report = SlotDocument::Read(k.text, c);
  EXPECT_EQ(c.tokens, k.tokens);
  EXPECT_EQ(c.missions, k.missions);
  EXPECT_EQ(c.scores, k.scores);
  EXPECT_EQ(c.boards, k.boards);
  EXPECT_EQ(c.grabs, k.grabs);
  EXPECT_EQ(c.activeBoard, k.activeBoard);
  EXPECT_EQ(report.unreadLines, k.unreadLines);
  EXPECT_EQ(c.medals, (std::vector<int>{0, 0}));  // no medal lines anywhere: untouched
}

INSTANTIATE_TEST_SUITE_P(
    Documents, SlotReadTest,
    ::testing::Values(
        ReadCase{"TwoTensTheLaterWins", ":boards:\n10\n0\n10", 7, {1, 0}, {0, 0}, {10, 0, 10}, {10, 20, 30, 40, 0}, 2, {}},
        ReadCase{"NoTenKeepsTheActiveBoard", ":boards:\n1\n1\n0", 7, {1, 0}, {0, 0}, {1, 1, 0}, {10, 20, 30, 40, 0}, 1, {}},
        ReadCase{"TrailingEmptyGrabLineChangesNothing", ":grabs:\n1\n1\n1\n1\n",
                 7, {1, 0}, {0, 0}, {10, 0, 0}, {1, 1, 1, 1, 0}, 1, {}},
        ReadCase{"EmptyGrabLineTakesItsPosition", ":grabs:\n\n5", 7, {1, 0}, {0, 0}, {10, 0, 0}, {10, 5, 30, 40, 0}, 1, {}},
        ReadCase{"ExtraMissionLinesAreIgnored", ":missions:\n1\n1\n1\n1\nnot read", 7, {1, 1}, {0, 0}, {10, 0, 0},
                 {10, 20, 30, 40, 0}, 1, {}},
        ReadCase{"MissingLinesKeepTheirValues", ":tokens:\n3\n:scores:\n44", 3, {1, 0}, {44, 0}, {10, 0, 0},
                 {10, 20, 30, 40, 0}, 1, {}},
        ReadCase{"ASecondTokensLineOverrides", ":tokens:\n3\n4", 4, {1, 0}, {0, 0}, {10, 0, 0}, {10, 20, 30, 40, 0}, 1, {}},
        ReadCase{"CarriageReturnsReadLikeLineFeeds", ":tokens:\r\n12\r\n:missions:\r\n1\r\n1\r\n:boards:\r\n0\r\n10\r\n",
                 12, {1, 1}, {0, 0}, {0, 10, 0}, {10, 20, 30, 40, 0}, 1, {}},
        ReadCase{"NumberShapes", ":scores:\n +2 \n-0\n:tokens:\n\t-2147483648", -2147483647 - 1, {1, 0}, {2, 0},
                 {10, 0, 0}, {10, 20, 30, 40, 0}, 1, {}},
        // Damaged lines: each is skipped, its entry keeps its value, and
        // everything after it is still applied.
        ReadCase{"BadNumbersLoseNothing",
                 ":tokens:\n12x\n:missions:\n1.5\n1\n:scores:\n2147483648\n9\n:boards:\n\n10\n:grabs:\n1 2\n7", 7,
                 {1, 1}, {0, 9}, {10, 10, 0}, {10, 7, 30, 40, 0}, 1, {2, 4, 7, 10, 13}},
        ReadCase{"LinesBeforeAnyMarker", "hello\n\n:tokens:\n5", 5, {1, 0}, {0, 0}, {10, 0, 0}, {10, 20, 30, 40, 0}, 1,
                 {1}}),
    [](const auto& info) { return std::string(info.param.name); });

// The fuzz corpus (tests/data/fuzz/slots, kept by the libFuzzer target):
// every document reads without changing a list's length or an in-use id
// beyond its list, and what was read writes out and reads back the same.
TEST(SlotDocumentTest, SavedFuzzCorpusReadsSafely) {
  namespace fs = std::filesystem;
  int files = 0;
  for (const auto& entry : fs::directory_iterator(PL_TEST_DATA_DIR "/fuzz/slots")) {
    std::ifstream in(entry.path(), std::ifstream::binary);
    std::stringstream text;
    text << in.rdbuf();
    SlotContent c = Small(), start = Small();
    SlotDocument::Read(text.str(), c);
    SCOPED_TRACE(entry.path().filename().string());
    ASSERT_EQ(c.missions.size(), start.missions.size());
    ASSERT_EQ(c.grabs.size(), start.grabs.size());
    ASSERT_LT(static_cast<size_t>(c.activeBoard), c.boards.size());
    SlotContent back = Small();
    ASSERT_TRUE(SlotDocument::Read(SlotDocument::Write(c), back).complete());
    ASSERT_EQ(back.scores, c.scores);
    ASSERT_EQ(back.grabs, c.grabs);
    ++files;
  }
  EXPECT_GT(files, 0);
}

}  // namespace
