/*
 * Runs small menu widgets inside a scene built from JSON strings and checks what a player would
 * notice: focus, visibility, label text and scale. The WidgetsTest cases share one scene, where
 * SetUp loads the menus, installs a scripted device feed, opens Main and runs a frame. A test then
 * changes the menu or the devices, steps frames where the effect needs time, and reads the result
 * from the scene objects. The touch controls test at the end loads its own small scene and
 * installs its own feed.
 */
#include <string>

#include "game/TextFormat.h"
#include "platform/core/Runtime.h"
#include "platform/ui/DeviceFeed.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/TweenSequence.h"
#include "ui/FirstSelected.h"
#include "ui/MenuFixture.h"
#include "ui/TranslateUI.h"
#include "ui/UIPulse.h"

using menutest::MenuTest;

namespace {

class WidgetsTest : public MenuTest {
 protected:
  void SetUp() override {
    const std::string main = menutest::Menu(
        "Main", R"("children": [{"name": "Play", "components": [{"type": "RectTransform"}, {"type": "Image"},
          {"type": "Button"}, {"type": "FirstSelected"}]},
        {"name": "Pulse", "components": [{"type": "RectTransform"}, {"type": "UIPulse"}]},
        {"name": "Caption", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "as designed"},
          {"type": "TranslateUI", "stringID": "pause", "toUpper": true, "retainFont": true}]},
        {"name": "Blank", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "keep me"},
          {"type": "TranslateUI"}]}])");
    Load(menutest::Controller(R"(, "enabled": false)") + "," +
         menutest::Menus(main + "," + menutest::Menu("Game") + "," + menutest::Menu("Pause")) + "," +
         menutest::kEventSystem + R"(, {"name": "Hud", "components": [{"type": "UIMenuHide", "objectToHide": "Badge",
           "hideMenus": ["Game", "Pause"]}]}, {"name": "Badge"})");
    feed = &pltest::DeviceFeed::InstallInto(rt.runtime);
    mc->DoAction("Main");
    rt.Frames(1);
  }
  // Null while nothing has focus. The scene must hold an event system, since current() is
  // dereferenced unchecked.
  pl::GameObject* Selected() { return pl::EventSystem::current()->currentSelectedGameObject(); }
  void Pad(bool connected) {
    // The flag is captured by value, so the lambda stays valid even if it runs after Pad has
    // returned.
    feed->Next([connected](pl::DeviceInput& in) {
      pl::PadState p;
      p.connected = connected;
      in.SetPad(p);
    });
  }
  pltest::DeviceFeed* feed = nullptr;
};

TEST_F(WidgetsTest, FirstSelectedWaitsForAPad) {
  rt.Frames(60);
  EXPECT_EQ(Selected(), nullptr);  // touch and mouse only: no focus taken
  Pad(true);
  rt.Frames(31);
  ASSERT_NE(Selected(), nullptr);
  EXPECT_EQ(Selected()->name, "Play");
}

TEST_F(WidgetsTest, FirstSelectedDeactivatedNeverTakesFocus) {
  rt.Find("Play")->GetComponent<powderline::FirstSelected>()->Activate(false);
  Pad(true);
  // Nearly three times the 31 frames that are enough when the widget is active, so a merely late
  // focus would be caught too.
  rt.Frames(90);
  EXPECT_EQ(Selected(), nullptr);
  // The pad is still connected, so activating the widget again must be enough to take focus.
  rt.Find("Play")->GetComponent<powderline::FirstSelected>()->Activate(true);
  rt.Frames(31);
  EXPECT_NE(Selected(), nullptr);
}

TEST_F(WidgetsTest, MenuHideFollowsTheMenu) {
  // The order covers hidden to hidden (Game, Pause), back to shown, and hidden a second time.
  // Splash is neither a loaded menu nor in hideMenus, so the badge must show.
  struct {
    const char* menu;
    bool shown;
  } cases[] = {{"Game", false}, {"Pause", false}, {"Main", true}, {"Game", false}, {"Splash", true}};
  for (const auto& c : cases) {
    mc->DoAction(c.menu);
    // Visibility is read through Find, which has to return null for a hidden object. No frame runs
    // in between, so the change must happen within DoAction.
    EXPECT_EQ(rt.Find("Badge") != nullptr, c.shown) << c.menu;
  }
}

TEST_F(WidgetsTest, TranslateUIFillsOrLeavesLabels) {
  pl::Text* caption = rt.Find("Caption")->GetComponent<pl::Text>();
  EXPECT_EQ(caption->text(), powderline::TextFormat::ToUpper(powderline::TextFormat::Translate("pause")));
  EXPECT_NE(caption->font(), powderline::Translator::activeFont);  // retainFont keeps the scene's font
  EXPECT_EQ(rt.Find("Blank")->GetComponent<pl::Text>()->text(), "keep me");
  powderline::Translator::ChangeLanguage("German");
  mc->RefreshUI();
  EXPECT_EQ(caption->text(), powderline::TextFormat::ToUpper(powderline::TextFormat::Translate("pause")));
}

TEST_F(WidgetsTest, PulseRestartsFromItsRestWhenShownAgain) {
  pl::GameObject* pulse = rt.Find("Pulse");
  auto* widget = pulse->GetComponent<powderline::UIPulse>();
  EXPECT_FLOAT_EQ(widget->sequence()->duration(), 3.0f);
  int snap = 0;  // one second of rest, then the snap to 90 %
  // 0.95 lies halfway between rest and the snap. The cap of 90 ends the loop if the pulse never
  // snaps, and the range check of 59 to 63 then fails.
  while (pulse->transform().localScale().x > 0.95f && snap < 90) {
    rt.Frames(1);
    ++snap;
  }
  EXPECT_NEAR(snap, 61, 2);
  pulse->SetActive(false);
  rt.Frames(30);
  const float held = pulse->transform().localScale().x;
  pulse->SetActive(true);
  rt.Frames(30);  // inside the first second's rest again: the scale is as the pause left it
  EXPECT_FLOAT_EQ(pulse->transform().localScale().x, held);
  // The snap came after more than a second, so a sequence that merely resumed would already be
  // past 1.0; a restarted one is about half a second in.
  EXPECT_LT(widget->sequence()->elapsed(), 1.0f);
}

}  // namespace

namespace {

// A touch screen alone keeps the touch controls hidden; the first touch shows
// them for the rest of the ride.
TEST_F(MenuTest, TouchControlsAppearOnceATouchIsSeen) {
  Load(R"({"name": "Game", "components": [{"type": "TouchControls", "controls": "Pad"}],
           "children": [{"name": "Pad", "active": false}]})");
  auto& feed = pltest::DeviceFeed::InstallInto(rt.runtime);
  // Pad starts inactive, so it is reached through its parent's transform and the pointer is kept
  // for both checks.
  pl::Transform* padAt = rt.Find("Game")->transform().Find("Pad");
  ASSERT_NE(padAt, nullptr);
  pl::GameObject* pad = &padAt->gameObject();
  feed.Next([](pl::DeviceInput& in) { in.SetTouchSupported(true); });
  rt.Frames(3);
  EXPECT_FALSE(pad->activeSelf());
  feed.Next([](pl::DeviceInput& in) { in.SetTouches({pl::Touch{}}); });
  rt.Frames(1);
  // The touch lasts one frame and is then lifted; the controls must still be active three frames
  // later.
  feed.Next([](pl::DeviceInput& in) { in.SetTouches({}); });
  rt.Frames(3);
  EXPECT_TRUE(pad->activeSelf());
}

}  // namespace
