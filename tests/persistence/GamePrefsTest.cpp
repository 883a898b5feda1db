// The slot store in the running game: first start, damaged documents, slot
// switching and the file route.
#include "persistence/GamePrefs.h"

#include <unistd.h>

#include <filesystem>

#include "game/GameFixture.h"
#include "persistence/SlotDocument.h"
#include "platform/core/Resources.h"

namespace {

using gametest::GameFixture;
using powderline::SettingsKeys;

// Runs the slot store inside a booted game: a test seeds or inspects the stored slot rows, lets
// Load read them into the game object gc, then compares gc, the slot text, the backup row and the
// log. Where a test seeds a row or passes engine options, Boot comes first and Load after it,
// because Load is what reads the slot. The text below is the document a fresh slot must hold to
// the byte: one token count, three entries each for missions, scores and medals, thirteen each for
// boards and outfits, and sixteen grabs. Tests that use a data folder destroy the runtime before
// deleting it.
const char* kStarting =
    ":tokens:\n0\n:missions:\n1\n0\n0\n:scores:\n0\n0\n0\n:medals:\n0\n0\n0\n"
    ":boards:\n10\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n:outfits:\n10\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n"
    ":grabs:\n10\n20\n30\n40\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0";

class GamePrefsTest : public GameFixture {};

TEST_F(GamePrefsTest, FirstStartWritesStartingValues) {
  Boot();
  rt->runtime.settings().SetString(SettingsKeys::Slot(0), "");  // empty reads like absent
  Load("test");
  EXPECT_EQ(SlotText(0), kStarting);
  EXPECT_TRUE(rt->Logged("ResetPrefs mission count: 3"));
  // The starting grabs section holds 10, 20, 30 and 40 at positions 0 to 3, which come out as the
  // active grabs g0 to g3 in that order.
  EXPECT_EQ(gc->activeGrabs, (std::vector<std::string>{"g0", "g1", "g2", "g3"}));
  EXPECT_FALSE(gc->allGold);
}

TEST_F(GamePrefsTest, DamagedLinesAreSkippedKeptAndTheRestApplied) {
  Boot();
  const std::string damaged = ":tokens:\n4200\n:missions:\n1\n1\n1\n:scores:\n3000\nlots\n800\n:medals:\n1\n2\n3\n"
                              ":boards:\n1\n1\n10\n:grabs:\n10\n20\n30\n40\n1\n1";
  store().SetString(SettingsKeys::Slot(0), damaged);
  Load("test");
  EXPECT_EQ(gc->tokens, 4200);
  // The unreadable middle score keeps the 0 it had, and 800 still lands in the third place instead
  // of moving up.
  EXPECT_EQ(gc->scores, (std::vector<int>{3000, 0, 800}));
  EXPECT_EQ(gc->medals, (std::vector<int>{1, 2, 3}));
  // The 10 marks the board in use; it stands third in the section, so the index is 2.
  EXPECT_EQ(gc->activeBoard, 2);
  EXPECT_EQ(gc->grabs[5], 1);
  EXPECT_TRUE(rt->LoggedContaining("GamePrefs: slot 0 line 9 unreadable"));
  // The backup must equal the text as found, bad line included, since the next save replaces the
  // slot's own row.
  EXPECT_EQ(store().GetString(SettingsKeys::SlotBackup(0), ""), damaged);

  gc->SavePrefs();  // the slot now holds everything that could be read
  // Reading never resizes a list, so the target needs its full lengths up front: three missions,
  // scores and medals, thirteen boards and outfits, sixteen grabs.
  powderline::SlotContent back{0, std::vector<int>(3), std::vector<int>(3), std::vector<int>(3), std::vector<int>(13),
                           std::vector<int>(13), std::vector<int>(16)};
  EXPECT_TRUE(powderline::SlotDocument::Read(SlotText(0), back).complete());
  EXPECT_EQ(back.tokens, 4200);
  EXPECT_EQ(back.scores, (std::vector<int>{3000, 0, 800}));
  // Saving the repaired slot must leave the backup alone, or the only copy of the damaged text
  // would be lost.
  EXPECT_EQ(store().GetString(SettingsKeys::SlotBackup(0), ""), damaged);
}

// Damage that costs whole sections: each keeps the document as found under
// the backup key before the next save, applies what it can and names slot
// and place in the log.
struct DamageCase {
  const char* name;
  const char* document;  // null: the slot row holds a number, not a text
  int tokens;
  const char* logged;
};

// Each case goes through load, save and backup check; the save comes before the check to prove
// that it does not disturb the backup.
class SlotDamageTest : public GameFixture, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(SlotDamageTest, KeepsTheDocumentBeforeTheNextSave) {
  const DamageCase& k = GetParam();
  Boot();
  // A null document stores an integer in the row, so the load meets a value of the wrong type.
  if (k.document)
    store().SetString(SettingsKeys::Slot(0), k.document);
  else
    store().SetInt(SettingsKeys::Slot(0), 4200);
  Load("test");
  EXPECT_EQ(gc->tokens, k.tokens);
  EXPECT_TRUE(rt->LoggedContaining(k.logged)) << k.logged;
  gc->SavePrefs();
  // The integer row is expected in the backup as its decimal text, although no tokens are taken
  // from it.
  const std::string kept = k.document ? k.document : "4200";
  EXPECT_EQ(store().GetString(SettingsKeys::SlotBackup(0), ""), kept);
}

INSTANTIATE_TEST_SUITE_P(
    Documents, SlotDamageTest,
    ::testing::Values(
        DamageCase{"MisspeltMarker",
                   ":tokens:\n4200\n:missions:\n1\n1\n1\n:scroes:\n3000\n10\n800\n:medals:\n1\n2\n3\n"
                   ":boards:\n10\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n:outfits:\n10\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n"
                   ":grabs:\n10\n20\n30\n40\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0",
                   4200, "GamePrefs: slot 0: section :scores: missing"},
        DamageCase{"Truncated", ":tokens:\n4200\n:missions:\n1\n1\n1\n:scores:\n3000\n1", 4200,
                   "GamePrefs: slot 0: section :scores: cut short"},
        DamageCase{"RowOfTheWrongType", nullptr, 0, "GamePrefs: slot 0: the stored document is not a text"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GamePrefsTest, SwitchingToAFreshSlotResetsThatSlotOnly) {
  Load("test");
  gc->tokens = 1234;
  // This puts 1234 into slot 0's row, so finding 999 there later proves that the switch itself
  // saved again.
  gc->updateBoard(3);  // saves slot 0
  gc->tokens = 999;    // not saved yet: the switch saves it under slot 0
  gc->loadSlot(1);
  EXPECT_EQ(gc->gameSlot, 1);
  // Slot 1 had no document, so loading it writes the starting values instead of carrying over the
  // 999 tokens and board 3 still in memory.
  EXPECT_EQ(SlotText(1), kStarting);
  EXPECT_EQ(gc->tokens, 0);
  EXPECT_EQ(gc->activeBoard, 0);
  EXPECT_EQ(gc->activeOutfit, 0);
  EXPECT_NE(SlotText(0).find(":tokens:\n999\n"), std::string::npos);

  gc->loadSlot(0);
  EXPECT_EQ(gc->tokens, 999);
  EXPECT_EQ(gc->activeBoard, 3);
  // Going back must not write slot 0's values into slot 1.
  EXPECT_EQ(SlotText(1), kStarting);
}

TEST_F(GamePrefsTest, FileRouteWritesTheDataFolderAtomically) {
  // The process id keeps test runs at the same time apart, and the removal below clears what an
  // earlier run with the same id left behind.
  auto dir = std::filesystem::temp_directory_path() / ("powderline_prefs_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  pl::EngineOptions options;
  options.dataFolder = dir.string();
  Boot(options);
  Load("test", "", "", R"(, "saveToFile": true)");
  auto file = dir / "snowprefs0.txt";
  EXPECT_EQ(pl::ReadFileText(file.string()).value_or(""), kStarting);
  // With the file route on, the slot lives in the file alone and the settings store gets no row
  // for it.
  EXPECT_FALSE(store().HasKey(SettingsKeys::Slot(0)));

  gc->tokens = 77;
  gc->SavePrefs();
  EXPECT_NE(pl::ReadFileText(file.string()).value_or("").find(":tokens:\n77\n"), std::string::npos);
  // The runtime uses this folder, so it has to be gone before the folder is deleted.
  rt.reset();
  std::filesystem::remove_all(dir);
}

TEST_F(GamePrefsTest, TheSlotChosenLastComesBackAtTheNextLaunch) {
  auto dir = std::filesystem::temp_directory_path() / ("powderline_slot_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  pl::EngineOptions options;
  options.dataFolder = dir.string();
  Boot(options);
  Load("test");
  gc->loadSlot(2);
  gc->tokens = 321;
  gc->SavePrefs();
  // Ending the first runtime drops everything in memory, so slot 2 and its 321 tokens can reach
  // the second launch only through the shared data folder.
  rt.reset();

  Boot(options);
  Load("test");
  EXPECT_EQ(gc->gameSlot, 2);
  EXPECT_EQ(gc->tokens, 321);
  rt.reset();
  std::filesystem::remove_all(dir);
}

TEST_F(GamePrefsTest, UnlockFillsDeveloperValuesWithoutSaving) {
  Load("test");
  // Taken after Load, so it is the text the slot holds just before the unlock.
  const std::string before = SlotText(0);
  gc->unlockAll();
  EXPECT_EQ(gc->tokens, 100000);
  EXPECT_EQ(gc->missions, (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(gc->medals, (std::vector<int>{3, 1, 1}));
  // The last board stays locked at 0, as does the last grab below; the entries 10, 20, 30 and 40
  // keep their values.
  EXPECT_EQ(gc->boards, (std::vector<int>{10, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}));
  EXPECT_EQ(gc->grabs, (std::vector<int>{10, 20, 30, 40, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}));
  // Medals of 3, 1 and 1 are not enough for the gold check.
  EXPECT_FALSE(gc->checkGold());
  EXPECT_EQ(SlotText(0), before);
}

}  // namespace
