// The input state through the real runtime: keys and pad into flags and
// axes, the touch pass through the UI ray cast, tilt.
#include <gtest/gtest.h>

#include <algorithm>

#include "input/InputState.h"
#include "platform/input/DeviceInput.h"
#include "support/TestRuntime.h"

namespace {

using powderline::InputState;
using pl::Key;

// Runs the static InputState against a real TestRuntime. Each test writes simulated keys, pad,
// touches or acceleration into DeviceInput, runs one frame through Pass, and then reads the static
// flags and axes that the frame left behind. SetUp calls Initialize before any frame runs, and the
// touch and tilt tests also load a small canvas so that touches have named controls to hit. The
// override test needs no frame, because Override acts on the table at once.
class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InputState::Initialize();
    dev = pl::DeviceInput::Get();
  }
  void Pass() {
    rt.Frames(1);
  }
  pltest::TestRuntime rt;
  // Borrowed from DeviceInput::Get in SetUp; the fixture does not delete it.
  pl::DeviceInput* dev = nullptr;
};

// SetUp has already called Initialize, so the call here is the second one, and a count of 1 shows
// that it added no further object.
TEST_F(InputTest, InitializeMakesOnePersistentObject) {
  InputState::Initialize();
  int count = 0;
  for (auto& o : rt.runtime.world().objects())
    if (o && o->name == "InputState") ++count;
  EXPECT_EQ(count, 1);
  EXPECT_TRUE(rt.Find("InputState")->persistent());
}

// One row of simulated input with its outcome. A flag that is not listed is expected to be false,
// so a row also catches input that sets too much.
struct KeyCase {
  std::vector<Key> keys;
  pl::PadState pad;
  // The flags are static bools, so their addresses identify them and can be searched for in the
  // loop below.
  std::vector<bool*> flags;  // the flags expected true
  float joyX;
};

TEST_F(InputTest, KeysAndPadSetFlagsAndSteering) {
  pl::PadState stick;
  stick.connected = true;
  stick.lx = 0.3f;
  pl::PadState faceX;
  faceX.connected = true;
  faceX.x = true;
  pl::PadState start;
  start.connected = true;
  start.start = true;
  const KeyCase cases[] = {
      {{Key::Left, Key::Right}, {}, {&InputState::leftPadLeft, &InputState::leftPadRight}, 1},  // right wins
      {{Key::Left}, stick, {&InputState::leftPadLeft}, -1},           // the arrow beats the stick
      {{}, stick, {}, 0.3f},
      {{Key::Space}, {}, {&InputState::rightPadDown}, 0},
      {{Key::A}, {}, {&InputState::rightPadDown}, 0},
      {{Key::Y}, {}, {&InputState::rightPadLeft}, 0},  // letters cross the face positions
      {{Key::X}, {}, {&InputState::rightPadUp}, 0},
      {{Key::B}, {}, {&InputState::rightPadRight}, 0},
      {{}, faceX, {&InputState::rightPadLeft}, 0},
      {{Key::Escape}, {}, {&InputState::Start}, 0},
      {{}, start, {&InputState::Start}, 0},
      {{Key::LeftShift}, {}, {&InputState::L1}, 0},
      {{Key::RightShift}, {}, {&InputState::R1}, 0},
      {{Key::Up}, {}, {&InputState::leftPadUp}, 0},
      {{Key::Down}, {}, {&InputState::leftPadDown}, 0},
  };
  // Only flags listed here are checked. A flag named in a case but absent from this array would go
  // untested.
  bool* all[] = {&InputState::leftPadUp,    &InputState::leftPadLeft,  &InputState::leftPadDown, &InputState::leftPadRight,
                 &InputState::rightPadLeft, &InputState::rightPadUp,   &InputState::rightPadDown, &InputState::rightPadRight,
                 &InputState::Start,        &InputState::L1,           &InputState::R1};
  for (size_t i = 0; i < std::size(cases); ++i) {
    // Clearing first keeps the keys of one case from leaking into the next; the pad is then
    // replaced whole, and a default PadState stands for no pad.
    dev->ClearAll();
    for (Key k : cases[i].keys) dev->SetKey(k, true);
    dev->SetPad(cases[i].pad);
    Pass();
    // Membership is tested by address: a flag must be true exactly when the case lists it.
    for (bool* f : all)
      EXPECT_EQ(*f, std::find(cases[i].flags.begin(), cases[i].flags.end(), f) != cases[i].flags.end())
          << "case " << i;
    EXPECT_FLOAT_EQ(InputState::leftJoyX, cases[i].joyX) << "case " << i;
    EXPECT_EQ(InputState::gamepad, cases[i].pad.connected) << "case " << i;
  }
  // No latch: released, the flag reads false at the next pass.
  dev->ClearAll();
  Pass();
  EXPECT_FALSE(InputState::Start);
}

// A canvas with touch controls: "steering" 200 wide, pivot in its middle at
// x 200; "leftJoyX" at x 600; "leftJoyXLeft" and "leftJoyXRight" side by side.
constexpr const char* kTouchScene = R"({"objects": [
  {"name": "Events", "components": [{"type": "EventSystem"}]},
  {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
    {"name": "steering", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
       "anchoredPosition": [200, 100], "sizeDelta": [200, 100]}, {"type": "Image"}]},
    {"name": "leftJoyX", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
       "anchoredPosition": [600, 100], "sizeDelta": [300, 100]}, {"type": "Image"}]},
    {"name": "leftJoyXLeft", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
       "anchoredPosition": [900, 100], "sizeDelta": [100, 100]}, {"type": "Image"}]},
    {"name": "leftJoyXRight", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
       "anchoredPosition": [1100, 100], "sizeDelta": [100, 100]}, {"type": "Image"}]},
    {"name": "rightPadDown", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
       "anchoredPosition": [900, 400], "sizeDelta": [100, 100]}, {"type": "Image"}]}
  ]}
]})";

// The default id serves cases with one finger; a second finger in the same case passes its own id.
pl::Touch At(float x, float y, int id = 0) { return {id, {x, y}, {}, pl::TouchPhase::Moved}; }

// Follows touches from screen position to control name to input value. "leftJoyX" is 300 wide
// around x 600, so it spans 450 to 750, and a touch at 720 yields 720 - 600 = 120, not limited to
// the range of a stick. "steering" yields only a side: 150 lies left of 200 and gives -1.
TEST_F(InputTest, TouchControlsByName) {
  ASSERT_TRUE(rt.Scene(kTouchScene));
  struct Case {
    std::vector<pl::Touch> touches;
    float joyX;
    bool jump;
  } cases[] = {
      {{At(150, 100)}, -1, false},                   // left of the steering pivot
      {{At(200, 100)}, 1, false},                    // on the pivot: right
      {{At(720, 100)}, 120, false},                  // raw offset from the pivot
      {{At(900, 100), At(1100, 100, 1)}, 1, false},  // the later entry wins
      {{At(1100, 100), At(900, 100, 1)}, -1, false},
      {{At(900, 400)}, 0, true},
      {{}, 0, false},
  };
  // The cases share one runtime, so the final case without touches also shows that the axis, the
  // jump flag and the overrides of earlier frames do not linger.
  for (size_t i = 0; i < std::size(cases); ++i) {
    dev->SetTouches(cases[i].touches);
    Pass();
    EXPECT_FLOAT_EQ(InputState::leftJoyX, cases[i].joyX) << "case " << i;
    EXPECT_EQ(InputState::rightPadDown, cases[i].jump) << "case " << i;
    EXPECT_EQ(InputState::touchCount, static_cast<int>(cases[i].touches.size()));
    // The sizes match because every touch in these cases lands on a different control, which gives
    // one entry per touch.
    EXPECT_EQ(InputState::touchOverrides.size(), cases[i].touches.size()) << "case " << i;
  }
}

TEST_F(InputTest, TiltSteersOnlyWithoutAPad) {
  ASSERT_TRUE(rt.Scene(kTouchScene));
  dev->SetAcceleration({0.4f, 0, -0.9f}, true);
  InputState::UseTilt(true);
  // This touch alone would steer to -1, so reading 0.4 below shows which source prevailed.
  dev->SetTouches({At(150, 100)});
  Pass();
  EXPECT_FLOAT_EQ(InputState::leftJoyX, 0.4f);  // tilt replaces the touch steering
  pl::PadState pad;
  pad.connected = true;
  pad.lx = -0.2f;
  // Tilt is still on and the acceleration is still 0.4 here, while the touches are removed, so
  // -0.2 can only come from the stick.
  dev->SetPad(pad);
  dev->SetTouches({});
  Pass();
  EXPECT_FLOAT_EQ(InputState::leftJoyX, -0.2f);

  // With the second argument false, asking for tilt leaves it off.
  dev->SetAcceleration({0.4f, 0, -0.9f}, false);
  InputState::UseTilt(true);
  EXPECT_FALSE(InputState::tiltOn());
}

// A value of 0 removes the entry and is not stored as a zero, so the table holds only controls
// that are in effect.
TEST_F(InputTest, OverrideSetsAndRemovesEntries) {
  InputState::Override("L1", 0);  // not there: nothing happens
  EXPECT_TRUE(InputState::touchOverrides.empty());
  InputState::Override("L1", 3);
  // Fatal on null, since the next line dereferences the pointer.
  ASSERT_NE(InputState::touchOverrides.Get("L1"), nullptr);
  EXPECT_FLOAT_EQ(*InputState::touchOverrides.Get("L1"), 3);
  InputState::Override("L1", 0);
  EXPECT_TRUE(InputState::touchOverrides.empty());
}

}  // namespace
