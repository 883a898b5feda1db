// The --input script format.
#include <gtest/gtest.h>

#include "platform/input/ScriptedInput.h"

namespace {

// Parses script text, applies chosen frame numbers to a DeviceInput and reads the device state
// back. One device is kept through a test and the frame numbers rise, because a touch's end
// depends on what an earlier Apply left there. Bad text makes Parse return false and fill the
// error string.
TEST(ScriptedInput, FrameRangesHoldTheirControls) {
  pl::ScriptedInput s;
  std::string error;
  ASSERT_TRUE(s.Parse("# a ride\n1-3 Up pad.a pad.lx=-0.5\n2 touch=10,20 touch=30,40 tilt=0.1,0,-1\n", &error)) << error;
  pl::DeviceInput d;
  s.Apply(1, d);
  EXPECT_TRUE(d.GetKey(pl::Key::Up));
  EXPECT_TRUE(d.pad().a);
  EXPECT_FLOAT_EQ(d.pad().lx, -0.5f);
  EXPECT_EQ(d.touchCount(), 0);
  s.Apply(2, d);
  ASSERT_EQ(d.touchCount(), 2);
  EXPECT_EQ(d.GetTouch(1).position, pl::Vector2(30, 40));
  EXPECT_TRUE(d.accelerometerPresent());
  // Frame 4 lies past the range 1-3, so the key and the pad button must read as let go without a
  // line that says so.
  s.Apply(4, d);
  EXPECT_FALSE(d.GetKey(pl::Key::Up));
  EXPECT_FALSE(d.pad().a);
  ASSERT_EQ(d.touchCount(), 2);  // the touches of frame 2 end in frame 3
}

TEST(ScriptedInput, MalformedLinesNameTheLine) {
  // Blank lines count towards the line number. The value 1e39 is an ordinary number as text but
  // exceeds the largest float, about 3.4e38, so it is refused like inf.
  const std::pair<const char*, const char*> cases[] = {
      {"1 Up\nx Up\n", "line 2: 'x' is not a frame or frame range"},
      {"5-2 Up\n", "line 1: frame range '5-2' ends before it starts"},
      {"1 Jump\n", "line 1: unknown control 'Jump'"},
      {"1 pad.lx=3\n", "line 1: bad pad control 'pad.lx=3'"},
      {"\n\n1 touch=1\n", "line 3: unknown control 'touch=1'"},
      {"1 touch=nan,0\n", "line 1: 'touch=nan,0' is not a finite number"},
      {"1 tilt=0,inf,-1\n", "line 1: 'tilt=0,inf,-1' is not a finite number"},
      {"1 pointer=1e39,5\n", "line 1: 'pointer=1e39,5' is not a finite number"},
      {"1 pad.lx=nan\n", "line 1: bad pad control 'pad.lx=nan'"},
      {"1 touch=1,1 touch=1,1 touch=1,1 touch=1,1 touch=1,1 touch=1,1 touch=1,1 touch=1,1 touch=1,1 touch=1,1 "
       "touch=1,1\n",
       "line 1: more than 10 touches at once"},
  };
  for (auto& [text, message] : cases) {
    pl::ScriptedInput s;
    std::string error;
    EXPECT_FALSE(s.Parse(text, &error));
    EXPECT_EQ(error, message);
  }
}

TEST(ScriptedInput, OverlappingLinesHoldTenTouchesAtMost) {
  // Six touches a line pass the limit in Parse, but three such lines ask for 18 in frames 1 and 2,
  // and Apply keeps 10.
  std::string six = "1-2";
  for (int i = 0; i < 6; ++i) six += " touch=" + std::to_string(i) + ",0";
  pl::ScriptedInput s;
  std::string error;
  ASSERT_TRUE(s.Parse(six + "\n" + six + "\n" + six + "\n", &error)) << error;
  pl::DeviceInput d;
  s.Apply(1, d);
  EXPECT_EQ(d.touchCount(), 10);
  s.Apply(3, d);
  EXPECT_EQ(d.touchCount(), 10);  // each held touch ends
}

}  // namespace
