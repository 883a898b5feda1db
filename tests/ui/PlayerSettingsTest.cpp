// The player's Display and Controls settings: what is saved, what the command
// line overrides for one run, and rebinding keys on the Controls page.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "input/ControlBindings.h"
#include "input/InputState.h"
#include "ui/MenuFixture.h"
#include "platform/render/DisplaySettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/DeviceFeed.h"
#include "ui/ControlsUI.h"

namespace {

using pl::DisplaySettings;
using powderline::ControlAction;
using powderline::ControlBindings;

// One runtime plays a run started with overrides, and later DisplaySettings objects on the same
// settings store stand for the runs after it.
TEST(DisplaySettingsTest, ChoicesAreSavedAndTheCommandLineWinsForOneRun) {
  pl::EngineOptions once;
  once.fpsCap = 0;
  once.vsync = 0;
  pltest::TestRuntime rt(once);
  DisplaySettings* ds = DisplaySettings::Get();
  ASSERT_NE(ds, nullptr);
  // Both checks below rest on the store being empty of display keys: the override shows in the
  // getters but leaves nothing behind for the next run.
  pl::SettingsStore& store = rt.runtime.settings();
  EXPECT_EQ(ds->frameRateCap(), 0);
  EXPECT_FALSE(ds->vsync());
  EXPECT_FALSE(store.HasKey("displayFpsCap") || store.HasKey("displayVsync"));  // an override is not a choice

  // The menu's buttons walk the lists round and save every step.
  const int caps[] = {30, 60, 120, 0, 30};
  // The override left the cap at 0, the last entry of the list, so the first step wraps to 30 and
  // five steps go once round and back to 30. The -1 default keeps a missing key from passing for a
  // saved 0, which means no cap.
  for (int cap : caps) {
    ds->NextFrameRateCap();
    EXPECT_EQ(ds->frameRateCap(), cap);
    EXPECT_EQ(store.GetInt("displayFpsCap", -1), cap);
  }
  const int scales[] = {50, 60, 70, 80, 90, 100, 50};
  // Starting from 100, the top of the list, makes the first step wrap to 50. The seventh step
  // reaches 50 again, and that is the value the next run must read.
  ds->SetRenderScale(100);
  for (int s : scales) {
    ds->NextRenderScale();
    EXPECT_EQ(ds->renderScale(), s);
  }
  // Vsync was overridden to off, so turning it on here checks that a choice made during the run is
  // saved over the override. Fullscreen is turned on so that the windowed resize below has
  // something to switch off.
  ds->SetVsync(true);
  ds->SetFullscreen(true);

  // Resizing keeps a windowed size only; going fullscreen is remembered.
  ds->WindowResized(1920, 1080, true);
  // The last argument says whether the window is fullscreen. This call therefore stores 1000 x 640
  // and clears the fullscreen choice as well.
  ds->WindowResized(1000, 640, false);
  ds->WindowResized(100, 50, false);  // below the smallest window: ignored
  EXPECT_FALSE(ds->fullscreen());

  // The next run reads them back; the window options follow unless --window was given.
  DisplaySettings next(rt.runtime, pl::EngineOptions{});
  // Built with plain options, this object has no override to hide behind. 30 and 50 also differ
  // from the 60 and 100 % that the page test sees without saved choices.
  EXPECT_EQ(next.frameRateCap(), 30);
  EXPECT_EQ(next.renderScale(), 50);
  EXPECT_TRUE(next.vsync());
  EXPECT_FALSE(next.fullscreen());
  // Without windowGiven the saved size is copied into the returned options, so the window opens at
  // 1000 x 640.
  pl::EngineOptions window = next.WindowOptions(pl::EngineOptions{});
  EXPECT_EQ(window.windowWidth, 1000);
  EXPECT_EQ(window.windowHeight, 640);
  pl::EngineOptions given;
  // This flag, not the size itself, is what makes 800 win over the saved 1000.
  given.windowGiven = true;
  given.windowWidth = 800;
  given.windowHeight = 600;
  EXPECT_EQ(next.WindowOptions(given).windowWidth, 800);
  // A window opening at the given size also reports a resize. Were that saved, one run with
  // --window would replace the player's 1000, so the store must still hold the old width.
  DisplaySettings withWindow(rt.runtime, given);
  withWindow.WindowResized(800, 600, false);  // the window opening at --window's size
  EXPECT_EQ(store.GetInt("displayWidth", 0), 1000);
}

class DisplayPage : public menutest::MenuTest {};

// The page's buttons change the choice they show, and the label follows.
TEST_F(DisplayPage, ButtonsShowAndChangeTheirChoice) {
  auto text = [](const char* name) {
    return R"({"name": ")" + std::string(name) + R"(", "components": [{"type": "RectTransform"}, {"type": "Text", "font": "english"}]})";
  };
  // The message is the name of the action DisplayUI carries out, and the target path leads to the
  // menu object that holds DisplayUI. Both must match the scene built below or a press changes
  // nothing.
  auto press = [](const char* name, const char* message) {
    return R"({"name": ")" + std::string(name) + R"(", "components": [{"type": "RectTransform"}, {"type": "Button", "message": ")" +
           message + R"(", "target": "MenuControl/Display"}]})";
  };
  // The label paths given to DisplayUI have to agree with the names of the children. The page
  // starts inactive and is switched on by DoAction, as in the game.
  Load(menutest::Controller(R"(, "enabled": false)") + ", " +
       menutest::Menus(R"({"name": "Display", "active": false, "components": [{"type": "RectTransform", "stretch": true},
         {"type": "DisplayUI", "fullscreenText": "MenuControl/Display/Full", "frameRateText": "MenuControl/Display/Rate",
          "renderScaleText": "MenuControl/Display/Scale", "windowText": "MenuControl/Display/Window"}], "children": [)" +
                       text("Full") + ", " + text("Rate") + ", " + text("Scale") + ", " + text("Window") + ", " +
                       press("ToggleFullscreen", "ToggleFullscreen") + ", " + press("NextFrameRateCap", "NextFrameRateCap") +
                       ", " + press("NextRenderScale", "NextRenderScale") + "]}") +
       ", " + menutest::kEventSystem);
  mc->DoAction("Display");
  rt.Frames(2);
  // Looks the label up on each call, so it reads the text as it is after the latest frame.
  auto shown = [this](const char* name) { return rt.Find(name)->GetComponent<pl::Text>()->text(); };
  EXPECT_EQ(shown("Full"), "Fullscreen: Off");
  EXPECT_EQ(shown("Rate"), "Frame-rate cap: 60");
  EXPECT_EQ(shown("Scale"), "Render scale: 100 %");
  EXPECT_EQ(shown("Window"), "Window: 1280 x 720");
  // The order matters, because each press builds on the one before: the two cap presses go from 60
  // to 120 and then to None, and the scale wraps from 100 to 50.
  const struct {
    const char* button;
    const char* label;
    const char* after;
  } presses[] = {{"ToggleFullscreen", "Full", "Fullscreen: On"}, {"NextFrameRateCap", "Rate", "Frame-rate cap: 120"},
                 {"NextFrameRateCap", "Rate", "Frame-rate cap: None"}, {"NextRenderScale", "Scale", "Render scale: 50 %"}};
  for (auto& p : presses) {
    EXPECT_TRUE(rt.Find(p.button)->GetComponent<pl::Button>()->Press()) << p.button;
    rt.Frames(1);
    EXPECT_EQ(shown(p.label), p.after);
  }
  // The label's None is stored as 0; -1 would mean that nothing was saved.
  EXPECT_EQ(rt.runtime.settings().GetInt("displayFpsCap", -1), 0);
  // A resize shows at once.
  DisplaySettings::Get()->WindowResized(1000, 700, false);
  rt.Frames(1);
  EXPECT_EQ(shown("Window"), "Window: 1000 x 700");
}

// Opens the Controls page with one label for each action and replaces the device input with a feed
// the tests write to. Tests start a rebind on the page, press keys through the feed and then
// compare the label, the binding and the saved setting.
class ControlsPage : public menutest::MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    feed = &pltest::DeviceFeed::InstallInto(rt.runtime);
    std::string keys;
    // Entry i of keyTexts names the object Key i, and the actions' enum values are used as the
    // same index. KeyText depends on that match.
    for (int i = 0; i < ControlBindings::kCount; ++i) {
      keys += std::string(i ? ", " : "") + "\"MenuControl/Controls/Key" + std::to_string(i) + "\"";
    }
    std::string rows;
    for (int i = 0; i < ControlBindings::kCount; ++i)
      rows += std::string(i ? ", " : "") + R"({"name": "Key)" + std::to_string(i) +
              R"(", "components": [{"type": "RectTransform"}, {"type": "Text", "font": "english"}]})";
    // The Settings menu is here because Back leads to it; the Escape test checks that it ends up
    // there.
    Load(menutest::Controller(R"(, "enabled": false)") + ", " +
         menutest::Menus(menutest::Menu("Settings") + ", " +
                         R"({"name": "Controls", "active": false, "components": [{"type": "RectTransform", "stretch": true},
                            {"type": "ControlsUI", "keyTexts": [)" + keys + R"(]}], "children": [)" + rows +
                         R"(, {"name": "Back", "components": [{"type": "RectTransform"}, {"type": "Button", "action": "Settings"}]}]})") +
         ", " + R"({"name": "EventSystem", "components": [{"type": "EventSystem"}, {"type": "KeyFocus"}]})");
    // The bindings are static and outlive a single test, so they are reset here as well as in
    // TearDown. Otherwise a rebind in one test would change the keys another test starts with.
    ControlBindings::ResetToDefaults();
    mc->DoAction("Controls");
    rt.Frames(2);
    page = pl::FindObjectOfType<powderline::ControlsUI>();
    // A fatal failure in SetUp keeps the test body from running, so the tests can use page without
    // checking it.
    ASSERT_NE(page, nullptr);
  }
  void TearDown() override {
    ControlBindings::ResetToDefaults();
    MenuTest::TearDown();
  }
  // Holds the key for a frame, then lets go for a few.
  void Press(pl::Key k) {
    // A key stays down until the feed lets it go, so press and release are two separate steps with
    // a frame between them. Without that frame the page would never see the key held.
    feed->Next([k](pl::DeviceInput& in) { in.SetKey(k, true); });
    rt.Frames(1);
    feed->Next([k](pl::DeviceInput& in) { in.SetKey(k, false); });
    rt.Frames(3);
  }
  std::string KeyText(int i) { return rt.Find("Key" + std::to_string(i))->GetComponent<pl::Text>()->text(); }
  pltest::DeviceFeed* feed = nullptr;
  powderline::ControlsUI* page = nullptr;
};

TEST_F(ControlsPage, PressingANewKeyBindsItAndTheRideReadsIt) {
  EXPECT_EQ(KeyText(0), "Left");
  // Rebind only puts the page in a waiting state for this action, with the label showing dots. The
  // next key pressed ends the wait, and waiting() is -1 when no action is being rebound.
  page->Rebind(static_cast<int>(ControlAction::SteerLeft));
  rt.Frames(1);
  EXPECT_EQ(KeyText(0), "...");
  Press(pl::Key::W);
  EXPECT_EQ(page->waiting(), -1);
  EXPECT_EQ(ControlBindings::KeyFor(ControlAction::SteerLeft), pl::Key::W);
  EXPECT_EQ(KeyText(0), "W");
  // The key is saved as its number, under a name made of controlKey and the action's name.
  EXPECT_EQ(rt.runtime.settings().GetInt("controlKeySteerLeft", -1), static_cast<int>(pl::Key::W));

  // The ride steers with W now, and Left does nothing.
  powderline::InputState::Initialize();
  feed->Next([](pl::DeviceInput& in) { in.SetKey(pl::Key::W, true); });
  rt.Frames(1);
  EXPECT_TRUE(powderline::InputState::leftPadLeft);
  // W goes up and Left goes down in the same frame. If Left still steered, leftPadLeft would stay
  // true.
  feed->Next([](pl::DeviceInput& in) { in.SetKey(pl::Key::W, false); in.SetKey(pl::Key::Left, true); });
  rt.Frames(1);
  EXPECT_FALSE(powderline::InputState::leftPadLeft);
  // Left is let go before the next rebind starts, so the page does not begin waiting with a key
  // held down.
  feed->Next([](pl::DeviceInput& in) { in.SetKey(pl::Key::Left, false); });
  rt.Frames(2);

  // A key another action had swaps the two, so no key does two things.
  page->Rebind(static_cast<int>(ControlAction::SteerRight));
  rt.Frames(1);
  Press(pl::Key::W);
  // Before the press SteerLeft had W and SteerRight had Right. Giving W to SteerRight hands Right
  // to SteerLeft, so neither action is left without a key.
  EXPECT_EQ(ControlBindings::KeyFor(ControlAction::SteerRight), pl::Key::W);
  EXPECT_EQ(ControlBindings::KeyFor(ControlAction::SteerLeft), pl::Key::Right);

  // A new run loads the saved keys; reset brings back the defaults and forgets them.
  ControlBindings::ResetToDefaults();
  EXPECT_EQ(ControlBindings::KeyFor(ControlAction::SteerRight), pl::Key::Right);
  EXPECT_FALSE(rt.runtime.settings().HasKey("controlKeySteerRight"));
}

TEST_F(ControlsPage, EscapeCancelsWithoutLeavingThePage) {
  page->Rebind(static_cast<int>(ControlAction::Jump));
  rt.Frames(1);
  // Press runs three more frames after the release. An Escape that cancelled the rebind and then
  // also counted as leaving the page would show up in currentMenu below.
  Press(pl::Key::Escape);
  EXPECT_EQ(page->waiting(), -1);
  EXPECT_EQ(ControlBindings::KeyFor(ControlAction::Jump), pl::Key::Space);
  EXPECT_EQ(mc->currentMenu, "Controls");
  EXPECT_EQ(KeyText(static_cast<int>(ControlAction::Jump)), "Space");
  // Once the keys are up, Escape is back to leaving the page.
  Press(pl::Key::Escape);
  EXPECT_EQ(mc->currentMenu, "Settings");
}

TEST(ControlBindingsTest, SavedKeysThatCannotBeBoundFallBackToTheDefaults) {
  pltest::TestRuntime rt;
  pl::SettingsStore& store = rt.runtime.settings();
  // Writing to the store directly plays the part of keys saved by an earlier run. Load judges each
  // one by itself: the two bad values fall back to Y and X while the good Q is kept.
  store.SetInt("controlKeyGrab2", static_cast<int>(pl::Key::Q));
  store.SetInt("controlKeyGrab3", 9999);                               // no such key
  store.SetInt("controlKeyGrab4", static_cast<int>(pl::Key::F11));     // fullscreen's own key
  ControlBindings::Load();
  EXPECT_EQ(ControlBindings::KeyFor(ControlAction::Grab2), pl::Key::Q);
  EXPECT_EQ(ControlBindings::KeyFor(ControlAction::Grab3), pl::Key::Y);
  EXPECT_EQ(ControlBindings::KeyFor(ControlAction::Grab4), pl::Key::X);
  // Bind refuses Escape, since that key cancels a rebind and leaves the page.
  EXPECT_FALSE(ControlBindings::Bind(ControlAction::Jump, pl::Key::Escape));
  ControlBindings::ResetToDefaults();
}

// The README's control table shows the default keys: every default key is in
// the keyboard column of the row for its action.
TEST(ControlBindingsTest, TheReadmeControlTableShowsTheDefaults) {
  std::ifstream in(std::string(PL_RESOURCE_DIR) + "/../README.md");
  std::stringstream text;
  text << in.rdbuf();
  const std::string readme = text.str();
  // When Controls is the last section, to is npos and substr simply runs to the end of the text. A
  // missing heading is caught by the assertion before from is used.
  const size_t from = readme.find("## Controls"), to = readme.find("\n## ", from + 1);
  ASSERT_NE(from, std::string::npos);
  std::map<std::string, std::string> keyboardColumn;  // row title -> keyboard cell
  std::istringstream table(readme.substr(from, to - from));
  for (std::string line; std::getline(table, line);) {
    if (line.rfind("| ", 0) != 0) continue;
    // Cuts out the first two cells. For "| pause | P |" a is 8 and b is 12, so the title is the 5
    // characters from index 2, "pause", and the cell is " P " with its spaces. The title needs
    // exactly one space on each side to match.
    const size_t a = line.find('|', 1), b = line.find('|', a + 1);
    keyboardColumn[line.substr(2, a - 3)] = line.substr(a + 1, b - a - 1);
  }
  const std::pair<ControlAction, const char*> rows[] = {
      {ControlAction::SteerLeft, "steer"},  {ControlAction::SteerRight, "steer"},
      {ControlAction::FlipFront, "front / back flip in the air"}, {ControlAction::FlipBack, "front / back flip in the air"},
      {ControlAction::Jump, "crouch, then jump on release"}, {ControlAction::Grab1, "grabs (the four grab slots)"},
      {ControlAction::Grab2, "grabs (the four grab slots)"}, {ControlAction::Grab3, "grabs (the four grab slots)"},
      {ControlAction::Grab4, "grabs (the four grab slots)"}, {ControlAction::SpinLeft, "spin right / left in the air"},
      {ControlAction::SpinRight, "spin right / left in the air"}, {ControlAction::Pause, "pause"},
  };
  // A new action stops the build until it has a row here, so it cannot be left out of the README
  // check unnoticed.
  static_assert(std::size(rows) == ControlBindings::kCount);
  for (auto& [action, row] : rows) {
    // Checked first because operator[] would add an empty cell for an unknown title. Several
    // actions share a row, so each label is looked for inside the cell rather than compared with
    // all of it.
    ASSERT_TRUE(keyboardColumn.count(row)) << row;
    const std::string key = ControlBindings::KeyLabel(ControlBindings::Info(action).defaultKey);
    EXPECT_NE(keyboardColumn[row].find(key), std::string::npos) << row << ": " << key;
  }
}

}  // namespace
