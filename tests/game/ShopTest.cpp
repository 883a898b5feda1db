// Shop and loadout: purchases, the one-item-in-use invariant, grab slots.
#include "game/GameFixture.h"

namespace {

using gametest::GameFixture;

TEST_F(GameFixture, BuyingABoardPaysPutsItInUseSavesAndReturnsToTheShop) {
  Load("test");
  gc->tokens = 3000;
  gc->buyBoard(5);
  EXPECT_EQ(gc->tokens, 500);
  EXPECT_EQ(gc->boards[5], 10);
  EXPECT_EQ(gc->boards[0], 1);
  EXPECT_EQ(gc->activeBoard, 5);
  EXPECT_EQ(menu->actions.back(), "Bonus");
  EXPECT_NE(SlotText().find(":tokens:\n500\n"), std::string::npos);

  gc->buyGrab(7);
  EXPECT_EQ(gc->grabs[7], 1);  // owned, in no slot until a slot is chosen
  EXPECT_EQ(gc->tokens, -200);  // affordability is the screens' business
  EXPECT_TRUE(rt->Logged("BuyGrab: g7"));
}

// Whatever the order of purchases and changes, exactly one board and one
// outfit are in use, the ones at activeBoard and activeOutfit, and nothing
// owned is lost.
TEST_F(GameFixture, ExactlyOneItemInUseWhateverTheOrder) {
  Load("test");
  gc->tokens = 1000000;
  const int ops[][2] = {{0, 3}, {1, 3}, {2, 3}, {0, 7}, {0, 7}, {3, 12}, {1, 0}, {2, 12}, {0, 3}, {3, 1}};
  for (auto [op, id] : ops) {
    switch (op) {
      case 0: gc->updateBoard(id); break;
      case 1: gc->updateOutfit(id); break;
      case 2: gc->buyBoard(id); break;
      case 3: gc->buyOutfit(id); break;
    }
    for (const auto* list : {&gc->boards, &gc->outfits}) {
      int active = list == &gc->boards ? gc->activeBoard : gc->activeOutfit;
      EXPECT_EQ(std::count(list->begin(), list->end(), 10), 1);
      EXPECT_EQ((*list)[active], 10);
    }
  }
  EXPECT_EQ(gc->boards, (std::vector<int>{1, 0, 0, 10, 0, 0, 0, 1, 0, 0, 0, 0, 1}));
  EXPECT_EQ(gc->outfits, (std::vector<int>{1, 10, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
}

struct GrabMove {
  const char* name;
  std::vector<std::pair<int, int>> moves;  // (grab id, slot)
  std::vector<int> grabs;                  // first 8 entries afterwards
  std::vector<std::string> activeGrabs;
  std::vector<std::string> afterInit;      // activeGrabs after initGrabs
};

class GrabSlotTest : public GameFixture, public ::testing::WithParamInterface<GrabMove> {};

TEST_P(GrabSlotTest, MovesKeepEntriesAndSlotNamesInStep) {
  Load("test");
  for (int i = 4; i < 8; ++i) gc->grabs[i] = 1;  // grabs 4..7 owned
  for (auto [id, slot] : GetParam().moves) gc->updateGrab(id, slot);
  EXPECT_EQ(std::vector<int>(gc->grabs.begin(), gc->grabs.begin() + 8), GetParam().grabs);
  EXPECT_EQ(gc->activeGrabs, GetParam().activeGrabs);
  gc->initGrabs();
  EXPECT_EQ(gc->activeGrabs, GetParam().afterInit);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, GrabSlotTest,
    ::testing::Values(
        GrabMove{"IntoAnOccupiedSlot", {{7, 2}}, {10, 20, 1, 40, 1, 1, 1, 30},
                 {"g0", "g1", "g7", "g3"}, {"g0", "g1", "g7", "g3"}},
        GrabMove{"IntoItsOwnSlot", {{1, 1}}, {10, 20, 30, 40, 1, 1, 1, 1},
                 {"g0", "g1", "g2", "g3"}, {"g0", "g1", "g2", "g3"}},
        // Grab 0 leaves slot 0 for slot 3: no entry names slot 0 any more, so
        // slot 0 keeps the name it had.
        GrabMove{"FromOneSlotToAnother", {{0, 3}}, {40, 20, 30, 1, 1, 1, 1, 1},
                 {"g0", "g1", "g2", "g0"}, {"g0", "g1", "g2", "g0"}},
        GrabMove{"Swaps", {{5, 0}, {0, 1}}, {20, 1, 30, 40, 1, 10, 1, 1},
                 {"g5", "g0", "g2", "g3"}, {"g5", "g0", "g2", "g3"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameFixture, ResetAllRestartsTheSlotAndCheckGoldNeedsEveryGold) {
  Load("test");
  gc->medals = {1, 2, 1};
  EXPECT_FALSE(gc->checkGold());
  gc->medals = {1, 1, 1};
  EXPECT_TRUE(gc->checkGold());
  gc->tokens = 50;
  gc->updateBoard(4);
  gc->resetAll();
  EXPECT_EQ(gc->tokens, 0);
  EXPECT_EQ(gc->activeBoard, 0);
  EXPECT_EQ(gc->boards[4], 0);
  EXPECT_EQ(gc->medals, (std::vector<int>{0, 0, 0}));
  EXPECT_NE(SlotText().find(":tokens:\n0\n"), std::string::npos);
  gc->showHint();
  rt->Frames(10);
  EXPECT_EQ(gc->hintCounter, 110);
}

}  // namespace
