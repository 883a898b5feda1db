/*
 * Builds small menu scenes from JSON text and drives the item chooser, the grab slots and the
 * mission grid in them, by direct calls and by scripted pointer, key and pad input. A scene is
 * loaded first, then DoAction opens the screen and at least one frame runs before anything is
 * checked. Tests change the lists and tokens on gc, let the screen redraw, and compare its texts,
 * button states and visible objects with them. Input is queued on the feed and followed by a frame
 * in which the screen reacts.
 */
#include <string>

#include "game/TextFormat.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/ChooseUI.h"
#include "ui/GrabUI.h"
#include "ui/MenuFixture.h"
#include "ui/MissionUI.h"
#include "platform/ui/DeviceFeed.h"

using menutest::MenuTest;
using powderline::TextFormat;

namespace {

std::string Label(const std::string& name) {
  return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform"}, {"type": "Text"}]})";
}

// Fixture with one shop screen whose ChooseUI serves outfits, boards or grabs, depending on the
// type a test passes to Open. A test calls Open first, because feed and chooser are null until
// then.
class ChooserTest : public MenuTest {
 protected:
  void Open(const std::string& type) {
    const std::string p = "MenuControl/Shop/";
    // The component finds its labels and overlays by full path from MenuControl, so the names of
    // the children below must match these paths.
    std::string shop = R"({"name": "Shop", "active": false, "components": [{"type": "RectTransform"}, {"type": "ChooseUI",
      "menuType": ")" + type + R"(", "pointsText": ")" + p + R"(Points", "costText": ")" + p + R"(Cost",
      "nameText": ")" + p + R"(Name", "dotsText": ")" + p + R"(Dots", "buttonText": ")" + p + R"(Caption",
      "useButton": ")" + p + R"(Use", "matte": ")" + p + R"(Matte", "padlock": ")" + p + R"(Padlock",
      "upsell": ")" + p + R"(Upsell"}], "children": [)" + Label("Points") + "," + Label("Cost") + "," + Label("Name") +
                       "," + Label("Dots") + "," + Label("Caption") + "," +
                       R"({"name": "Use", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]},
      {"name": "Matte"}, {"name": "Padlock"}, {"name": "Upsell"}]})";
    // Bonus and Grabs are here as destinations: choosing a board leads to the first, buying a grab
    // to the second.
    Load(menutest::Controller() + "," + menutest::Menus(menutest::Menu("Main") + "," + menutest::Menu("Bonus") + "," +
                                                         menutest::Menu("Grabs") + "," + shop) +
         "," + menutest::kEventSystem);
    feed = &pltest::DeviceFeed::InstallInto(rt.runtime);
    // The shop is loaded inactive and Find passes over inactive objects, so it has to be opened
    // before the chooser can be looked up.
    mc->DoAction("Shop");
    rt.Frames(1);
    chooser = rt.Find("Shop")->GetComponent<powderline::ChooseUI>();
  }
  std::string Text(const std::string& name) { return rt.Find(name)->GetComponent<pl::Text>()->text(); }
  bool UseEnabled() { return rt.Find("Use")->GetComponent<pl::Button>()->interactable(); }
  // The padlock stands for all the overlays. It exists in the scene throughout, so a null result
  // means that it is hidden.
  bool Overlays() { return rt.Find("Padlock") != nullptr; }
  // Steps forward with wrapping, so a lower id is reached too; an id outside the list would keep
  // the loop running forever.
  void Step(int id) {
    while (chooser->shownID() != id) chooser->IncrementID(1);
  }
  pltest::DeviceFeed* feed = nullptr;
  powderline::ChooseUI* chooser = nullptr;
};

struct RedrawCase {
  const char* name;
  int item;
  int tokens;
  bool allGold;
  const char* caption;
  bool enabled;
  bool overlays;
  // True when the points line shows the player's tokens and the cost line a price. A case with
  // overlays but no price expects the star requirement in the points line instead.
  bool priced;
};

class ChooserRedraw : public ChooserTest, public ::testing::WithParamInterface<RedrawCase> {};

TEST_P(ChooserRedraw, OutfitCaptionsAndButton) {
  const RedrawCase& c = GetParam();
  Open("outfit");
  // Tokens and allGold are set before Step, since stepping is what redraws the item. Item 0 needs
  // no step, so its case checks what Open has already drawn.
  gc->tokens = c.tokens;
  gc->allGold = c.allGold;
  if (c.item == 12) {  // the reward item needs a list long enough to hold it
    // Index 12 needs 13 entries. Growing the lists keeps the existing values and gives the new
    // entries the price 1500, which tells the reward item's cost from the 1000 of item 1.
    gc->outfits.resize(13, 0);
    gc->outfitPrices.resize(13, 1500);
    gc->outfitNames.resize(13, "golden_legend");
    // Start has already run on the shorter lists, so it is run again for the chooser to take in
    // the longer ones.
    chooser->Start();
  }
  Step(c.item);
  EXPECT_EQ(Text("Caption"), TextFormat::Translate(c.caption));
  EXPECT_EQ(UseEnabled(), c.enabled);
  EXPECT_EQ(Overlays(), c.overlays);
  if (c.priced) {
    EXPECT_EQ(Text("Points"), TextFormat::Format(TextFormat::Translate("your_points"), {std::to_string(c.tokens)}));
    EXPECT_NE(Text("Cost").find(c.item == 12 ? "1500" : "1000"), std::string::npos) << Text("Cost");
  } else if (c.overlays) {
    EXPECT_EQ(Text("Points"), TextFormat::Translate("earn_90_stars"));
  } else {
    EXPECT_EQ(Text("Points"), "");
  }
}

// Item 1 costs 1000, so 1000 tokens enable the button and 999 do not. The locked reward has 100000
// tokens, far above its price, to show that only allGold opens it to buying. The name field
// becomes part of the test name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Items, ChooserRedraw,
                         ::testing::Values(RedrawCase{"Owned", 0, 0, false, "use_dude", true, false, false},
                                           RedrawCase{"Affordable", 1, 1000, false, "buy_dude", true, true, true},
                                           RedrawCase{"TooDear", 1, 999, false, "buy_dude", false, true, true},
                                           RedrawCase{"RewardLocked", 12, 100000, false, "locked", false, true, false},
                                           RedrawCase{"RewardAfterAllGold", 12, 100000, true, "buy_dude", true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChooserTest, DotsMarkTheItemAndStepsWrap) {
  Open("board");
  // There is one dot per board, and the shown one is wrapped in a black colour tag. With three
  // boards, a step back from 0 gives 2 and a step forward from 2 gives 0.
  EXPECT_EQ(Text("Dots"), "<color=#000000>• </color>• • ");
  chooser->IncrementID(-1);
  EXPECT_EQ(chooser->shownID(), 2);
  EXPECT_EQ(Text("Dots"), "• • <color=#000000>• </color>");
  chooser->IncrementID(1);
  EXPECT_EQ(chooser->shownID(), 0);
}

TEST_F(ChooserTest, GrabInUseAndBuying) {
  Open("grab");
  EXPECT_EQ(Text("Caption"), TextFormat::Translate("in_use"));  // indy sits in slot 0
  EXPECT_FALSE(UseEnabled());
  Step(5);
  gc->tokens = 900;
  // The tokens changed after the last step, so the button still reflects the old amount until this
  // redraw.
  chooser->UpdateID();
  EXPECT_TRUE(UseEnabled());
  chooser->Choose();
  // The grab takes all 900 tokens and is marked 1, owned but in no slot. Its name waits in
  // grabAssignName for the Grabs screen to place it.
  EXPECT_EQ(gc->tokens, 0);
  EXPECT_EQ(gc->grabs[5], 1);
  EXPECT_EQ(gc->grabAssignName, "method");
  EXPECT_EQ(mc->currentMenu, "Grabs");
}

TEST_F(ChooserTest, ChoosingAnOwnedBoardEquipsIt) {
  Open("board");
  gc->boards[2] = 1;
  Step(2);
  chooser->Choose();
  EXPECT_EQ(gc->activeBoard, 2);
  // In this list 10 marks the board in use and 1 one that is merely owned, so equipping board 2
  // must also put board 0 back to 1.
  EXPECT_EQ(gc->boards[2], 10);
  EXPECT_EQ(gc->boards[0], 1);
  EXPECT_EQ(mc->currentMenu, "Bonus");
}

// The pointer goes down at 900 and moves 30 to the left each frame. The step is due in frame 9,
// after eight moves, with the pointer at 660; the limit of 12 frames ends the loop if no step
// comes.
TEST_F(ChooserTest, SteadyDragStepsOnItsEighthMovingFrame) {
  Open("outfit");
  float x = 900;
  int frame = 0, firstStep = 0;
  while (frame < 12 && firstStep == 0) {
    ++frame;
    const float at = x;
    feed->Next([at](pl::DeviceInput& in) { in.SetPointer({at, 300}, true); });
    rt.Frames(1);
    if (chooser->shownID() != 0) firstStep = frame - 1;  // the frame the pointer went down moved nothing
    x -= 30;
  }
  EXPECT_EQ(firstStep, 8);
  EXPECT_EQ(chooser->shownID(), 2);  // a drag to the left steps back
}

TEST_F(ChooserTest, ShoulderStepsOnceOnRelease) {
  Open("outfit");
  // Ten frames of holding must not step at all, and the three frames after the release must give
  // one step, not a repeat.
  for (int i = 0; i < 10; ++i) {
    feed->Next([](pl::DeviceInput& in) { in.SetKey(pl::Key::RightShift, true); });
    rt.Frames(1);
  }
  EXPECT_EQ(chooser->shownID(), 0);
  feed->Next([](pl::DeviceInput& in) { in.SetKey(pl::Key::RightShift, false); });
  rt.Frames(3);
  EXPECT_EQ(chooser->shownID(), 1);
}

// Fixture with the Grabs screen open and four slot labels under it. Prompt is a child of Assign,
// so it can be found only while Assign is showing.
class GrabSlotsTest : public MenuTest {
 protected:
  void SetUp() override {
    std::string labels;
    for (int i = 0; i < 4; ++i) labels += (i ? "," : "") + Label("Slot" + std::to_string(i));
    const std::string grabs = R"({"name": "Grabs", "active": false, "components": [{"type": "GrabUI",
      "buttons": ["MenuControl/Grabs/Slot0", "MenuControl/Grabs/Slot1", "MenuControl/Grabs/Slot2", "MenuControl/Grabs/Slot3"],
      "change": "MenuControl/Grabs/Change", "assign": "MenuControl/Grabs/Assign"}], "children": [)" + labels + R"(,
      {"name": "Change", "components": [{"type": "TweenAnimation", "autoPlay": false}]},
      {"name": "Assign", "components": [{"type": "TweenAnimation", "autoPlay": false}], "children": [)" +
                             Label("Prompt") + "]}]}";
    Load(menutest::Controller() + "," + menutest::Menus(menutest::Menu("Main") + "," + menutest::Menu("Bonus") + "," +
                                                         menutest::Menu("GrabAssign") + "," + grabs) +
         "," + menutest::kEventSystem);
    feed = &pltest::DeviceFeed::InstallInto(rt.runtime);
    mc->DoAction("Grabs");
    rt.Frames(1);
    ui = pl::FindObjectOfType<powderline::GrabUI>();
  }
  pltest::DeviceFeed* feed = nullptr;
  powderline::GrabUI* ui = nullptr;
};

TEST_F(GrabSlotsTest, WaitingGrabGoesIntoThePressedSlot) {
  EXPECT_EQ(rt.Find("Slot2")->GetComponent<pl::Text>()->text(), TextFormat::Translate("mute"));
  gc->grabs[5] = 1;
  gc->grabAssignName = "method";
  // The waiting name was set behind the screen's back; this redraw swaps the Change panel for the
  // Assign prompt.
  ui->UpdateUI();
  EXPECT_TRUE(rt.Find("Assign") != nullptr);
  EXPECT_EQ(rt.Find("Change"), nullptr);
  EXPECT_EQ(rt.Find("Prompt")->GetComponent<pl::Text>()->text(),
            TextFormat::Format(TextFormat::Translate("choose_slot"), {TextFormat::Translate("method")}));
  ui->DoGrab(2);
  // grabs is indexed by grab and activeGrabs by slot. Method, grab 5, gets 30 for its place in
  // slot 2, while the mute it pushes out falls back to 1, owned but unused.
  EXPECT_EQ(gc->grabs[5], 30);
  EXPECT_EQ(gc->grabs[2], 1);
  EXPECT_EQ(gc->activeGrabs[2], "method");
  EXPECT_TRUE(gc->grabAssignName.empty());
  EXPECT_EQ(rt.Find("Slot2")->GetComponent<pl::Text>()->text(), TextFormat::Translate("method"));
  EXPECT_TRUE(rt.Find("Change") != nullptr);
}

TEST_F(GrabSlotsTest, PadButtonsWaitTwoSecondsAfterTheScreenOpens) {
  // Feeds one frame of pad state, so a full press takes two calls, true and then false. The pad is
  // reported as connected each time, so that only the button changes.
  auto tap = [this](bool topHeld) {
    feed->Next([topHeld](pl::DeviceInput& in) {
      pl::PadState p;
      p.connected = true;
      p.y = topHeld;
      in.SetPad(p);
    });
    rt.Frames(1);
  };
  tap(true);
  tap(false);
  rt.Frames(1);
  EXPECT_EQ(ui->grabViewed(), "indy");  // ignored: inside the first two seconds
  // At 60 frames a second these 120 frames are the two seconds, spent with the button up so that
  // the next call is a fresh press.
  for (int i = 0; i < 120; ++i) tap(false);
  tap(true);
  tap(false);
  rt.Frames(1);
  EXPECT_EQ(ui->grabViewed(), "melon");  // the top face button is slot 1
}

class MissionGridTest : public MenuTest {};

TEST_F(MissionGridTest, ButtonsShowStarsAndOnlyUnlockedOnesStart) {
  const std::string grid = R"({"name": "Missions", "active": false, "components": [{"type": "RectTransform", "stretch": true}],
    "children": [{"name": "Grid", "components": [{"type": "RectTransform", "stretch": true},
      {"type": "GridLayoutGroup", "cellSize": [160, 210]}, {"type": "MissionUIParent", "buttonPrefab": "ui/mission_button"}]}]})";
  // The extra fields start with a comma because they are appended to the controller's own.
  // Missions 0 and 1 are unlocked and 2 is locked; each medal count picks the star picture, so 3
  // gives ui/stars_3.
  Load(menutest::Controller(R"(, "missions": [1, 1, 0], "medals": [1, 3, 0])") + "," +
       menutest::Menus(menutest::Menu("Main") + "," + grid));
  mc->DoAction("Missions");
  rt.Frames(2);
  auto buttons = pl::FindObjectsOfType<powderline::MissionUI>();
  ASSERT_EQ(buttons.size(), 3u);
  const char* stars[] = {"ui/stars_1", "ui/stars_3", "ui/stars_0"};
  for (size_t i = 0; i < buttons.size(); ++i) {
    powderline::MissionUI* b = buttons[i];
    ASSERT_EQ(b->missionID(), static_cast<int>(i));
    EXPECT_EQ(b->gameObject().GetComponentInChildren<pl::Text>()->text(), std::to_string(i + 1));
    EXPECT_EQ(b->GetComponent<pl::Button>()->interactable(), i < 2);
    pl::Image* picture = b->gameObject().transform().Find("Stars")->gameObject().GetComponent<pl::Image>();
    EXPECT_EQ(picture->sprite(), stars[i]);
    // A locked tile carries the padlock in place of its stars; an open one does not.
    EXPECT_EQ(picture->enabled(), i < 2);
    EXPECT_EQ(b->gameObject().transform().Find("Padlock")->gameObject().GetComponent<pl::Image>()->enabled(), i >= 2);
  }
  // Calling PressIt directly goes past the disabled button, so this shows that the tile itself
  // refuses a locked mission. The open tile is then pressed through its Button, which also proves
  // the wiring; index 1 leads to mission02 because scene names count from one.
  buttons[2]->PressIt();
  EXPECT_EQ(mc->titleMenu, "Main");
  buttons[1]->GetComponent<pl::Button>()->Press();
  EXPECT_EQ(mc->titleMenu, "Missions");
  EXPECT_EQ(gc->activeMission, 1);
  EXPECT_EQ(gc->currentSceneName, "mission02");
}

}  // namespace
