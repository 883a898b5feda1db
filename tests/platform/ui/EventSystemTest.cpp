// Pointer ray casts, rect-local coordinates, keyboard and pad focus, submit,
// mouse and touch clicks, through the real runtime.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/input/DeviceInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "support/TestRuntime.h"
#include "platform/ui/DeviceFeed.h"

namespace {

using pltest::TestRuntime;

// A touch-control layout: a wide "steering" strip at the bottom with a
// button over it, a full-screen backdrop behind both that ray casts ignore.
const char* kControls = R"({"objects": [
  {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
  {"name": "UI", "components": [{"type": "Canvas"}], "children": [
    {"name": "Backdrop", "components": [{"type": "RectTransform", "stretch": true}, {"type": "Image", "raycastTarget": false}]},
    {"name": "steering", "components": [{"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0],
       "pivot": [0.5, 0.5], "sizeDelta": [600, 200], "anchoredPosition": [0, 100]}, {"type": "Image"}],
     "children": [{"name": "R1", "components": [{"type": "RectTransform", "sizeDelta": [100, 100], "anchoredPosition": [200, 0]},
        {"type": "Image"}, {"type": "Button", "action": "R1"}]}]}]}]})";

class EventSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt.Scene(kControls);
    rt.Frames(1);
    es = pl::EventSystem::current();
    ASSERT_NE(es, nullptr);
    in = pl::DeviceInput::Get();
  }
  // Sets device state for the next frame and runs it.
  void Frame(std::function<void(pl::DeviceInput&)> f) {
    feed.Next(std::move(f));
    rt.Frames(1);
  }
  std::vector<std::string> HitNames(pl::Vector2 p) {
    std::vector<std::string> names;
    for (auto& h : es->RaycastAll(p)) names.push_back(h.gameObject->name);
    return names;
  }
  TestRuntime rt;
  pl::EventSystem* es = nullptr;
  pl::DeviceInput* in = nullptr;
  pltest::DeviceFeed& feed = pltest::DeviceFeed::InstallInto(rt.runtime);
};

TEST_F(EventSystemTest, RaycastAllReturnsEveryTargetUnderThePointFrontMostFirst) {
  // The strip's pivot is at (640, 100); the button's at (840, 100).
  EXPECT_EQ(HitNames({840, 100}), (std::vector<std::string>{"R1", "steering"}));
  EXPECT_EQ(HitNames({400, 100}), (std::vector<std::string>{"steering"}));
  EXPECT_TRUE(HitNames({640, 500}).empty());  // only the backdrop, which ignores ray casts
}

struct LocalCase {
  pl::Vector2 screen;
  pl::Vector2 local;
};

TEST_F(EventSystemTest, ScreenPointsConvertToOffsetsFromThePivot) {
  auto* steering = rt.Find("steering")->GetComponent<pl::RectTransform>();
  const LocalCase cases[] = {{{640, 100}, {0, 0}}, {{760, 100}, {120, 0}}, {{500, 130}, {-140, 30}}};
  for (const LocalCase& c : cases) {
    pl::Vector2 local;
    ASSERT_TRUE(pl::RectTransformUtility::ScreenPointToLocalPointInRectangle(*steering, c.screen, local));
    EXPECT_NEAR(local.x, c.local.x, 1e-3f) << c.screen.x;
    EXPECT_NEAR(local.y, c.local.y, 1e-3f) << c.screen.x;
  }
  // Scaled and turned controls read in their own units; edge-on ones cannot convert.
  steering->transform().setLocalScale({2, 2, 1});
  pl::Vector2 local;
  ASSERT_TRUE(pl::RectTransformUtility::ScreenPointToLocalPointInRectangle(*steering, {760, 100}, local));
  EXPECT_NEAR(local.x, 60, 1e-3f);
  steering->transform().setLocalEulerAngles({0, 90, 0});
  EXPECT_FALSE(pl::RectTransformUtility::ScreenPointToLocalPointInRectangle(*steering, {760, 100}, local));
}

TEST_F(EventSystemTest, MouseAndTouchClickTheButtonReleasedOn) {
  std::vector<std::string> actions;
  pl::Button::actionHandler = [&](const std::string& a) { actions.push_back(a); };
  Frame([](pl::DeviceInput& d) { d.SetPointer({840, 100}, true); });
  Frame([](pl::DeviceInput& d) { d.SetPointer({840, 100}, false); });
  Frame([](pl::DeviceInput& d) { d.SetPointer({840, 100}, true); });  // pressed on the button, released off it: no click
  Frame([](pl::DeviceInput& d) { d.SetPointer({300, 400}, false); });
  Frame([](pl::DeviceInput& d) { d.SetTouches({pl::Touch{3, {850, 90}, {}, pl::TouchPhase::Began}}); });
  Frame([](pl::DeviceInput& d) { d.SetTouches({pl::Touch{3, {850, 90}, {}, pl::TouchPhase::Ended}}); });
  EXPECT_EQ(actions, (std::vector<std::string>{"R1", "R1"}));

  rt.Find("R1")->GetComponent<pl::Button>()->setInteractable(false);
  Frame([](pl::DeviceInput& d) { d.SetTouches({pl::Touch{4, {850, 90}, {}, pl::TouchPhase::Began}}); });
  Frame([](pl::DeviceInput& d) { d.SetTouches({pl::Touch{4, {850, 90}, {}, pl::TouchPhase::Ended}}); });
  EXPECT_EQ(actions.size(), 2u);
  pl::Button::actionHandler = nullptr;
}

// A 3x2 block of buttons; the focus moves by arrow keys and the pad, and
// submit presses the focused one.
TEST(EventSystemNavigationTest, ArrowsPadAndStickMoveTheFocusAndSubmitPresses) {
  TestRuntime rt;
  pltest::DeviceFeed& feed = pltest::DeviceFeed::InstallInto(rt.runtime);
  std::string buttons;
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 3; ++col) {
      std::string name = "B" + std::to_string(row) + std::to_string(col);
      buttons += std::string(buttons.empty() ? "" : ",") + R"({"name": ")" + name +
                 R"(", "components": [{"type": "RectTransform", "sizeDelta": [100, 60], "anchoredPosition": [)" +
                 std::to_string(-200 + col * 200) + ", " + std::to_string(100 - row * 200) +
                 R"(]}, {"type": "Image"}, {"type": "Button", "action": ")" + name + R"("}]})";
    }
  rt.Scene(R"({"objects": [{"name": "EventSystem", "components": [{"type": "EventSystem", "firstSelected": "B00"}]},
    {"name": "UI", "components": [{"type": "Canvas"}], "children": [)" + buttons + "]}]}");
  rt.Frames(1);
  pl::EventSystem* es = pl::EventSystem::current();
  std::vector<std::string> actions;
  pl::Button::actionHandler = [&](const std::string& a) { actions.push_back(a); };
  auto selected = [&] { return es->currentSelectedGameObject() ? es->currentSelectedGameObject()->name : "none"; };
  ASSERT_EQ(selected(), "B00");

  // Each input held for one frame, then everything released for one.
  using Input = std::function<void(pl::DeviceInput&)>;
  auto pad = [](auto set) {
    return [set](pl::DeviceInput& d) {
      pl::PadState p;
      p.connected = true;
      set(p);
      d.SetPad(p);
    };
  };
  auto key = [](pl::Key k) { return [k](pl::DeviceInput& d) { d.SetKey(k, true); }; };
  struct Step {
    Input press;
    const char* selected;
  };
  const Step steps[] = {
      {key(pl::Key::Right), "B01"},
      {pad([](pl::PadState& p) { p.right = true; }), "B02"},
      {pad([](pl::PadState& p) { p.ly = -0.9f; }), "B12"},  // stick down
      {key(pl::Key::Left), "B11"},
      {key(pl::Key::Up), "B01"},
      {key(pl::Key::Up), "B01"},  // nothing above: stays
      {key(pl::Key::Return), "B01"},
      {key(pl::Key::Left), "B00"},
      {key(pl::Key::Space), "B00"},
      {pad([](pl::PadState& p) { p.a = true; }), "B00"},
  };
  for (const Step& s : steps) {
    feed.Next(s.press);
    rt.Frames(1);
    feed.Next([](pl::DeviceInput& d) { d.ClearAll(); });
    rt.Frames(1);
    EXPECT_EQ(selected(), s.selected);
  }
  EXPECT_EQ(actions, (std::vector<std::string>{"B01", "B00", "B00"}));

  // Held: one move, then repeats after half a second, every 0.1 s.
  feed.Next(key(pl::Key::Right));
  rt.Frames(1);
  EXPECT_EQ(selected(), "B01");
  rt.Frames(20);
  EXPECT_EQ(selected(), "B01");
  rt.Frames(15);
  EXPECT_EQ(selected(), "B02");
  pl::Button::actionHandler = nullptr;
}

}  // namespace
