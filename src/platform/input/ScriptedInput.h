#pragma once
// Scripted input for --input: one line per frame range,
//   FROM[-TO] control[=value] ...     # comment
// Controls: key names (Up Down Left Right A B X Y Space Escape LeftShift
// RightShift, and Return Tab W S D Q E Z C F11), pad controls (pad.a pad.b
// pad.x pad.y pad.start pad.back pad.lb pad.rb pad.up pad.down pad.left
// pad.right, pad.lx=V pad.ly=V pad.rx=V pad.ry=V), touch=X,Y (several
// allowed, ten at most at once), pointer=X,Y (held), tilt=X,Y,Z; numbers must
// be finite. Frames count from 1. A control
// holds for every frame of its range; frames no line names have nothing held.
#include <string>
#include <vector>

#include "platform/input/DeviceInput.h"

namespace pl {

class ScriptedInput : public Service {
 public:
  // The most touches one frame holds, as many as fingers on a screen; a
  // script naming more is refused.
  static constexpr size_t kMaxTouches = 10;
  struct Line {
    long long from = 0, to = 0;
    std::vector<Key> keys;
    PadState pad;
    bool anyPad = false;
    std::vector<Vector2> touches;
    bool pointer = false;
    Vector2 pointerAt;
    bool tilt = false;
    Vector3 tiltValue;
  };

  // Parses a script; false with `error` ("line N: ...") on a malformed line.
  bool Parse(const std::string& text, std::string* error);
  bool LoadFile(const std::string& path, std::string* error);
  const std::vector<Line>& lines() const { return lines_; }

  // Writes frame `frame`'s controls into the device state.
  void Apply(long long frame, DeviceInput& devices);
  void PollPlatform() override;

 private:
  std::vector<Line> lines_;
  std::vector<Vector2> lastTouches_;
};

}  // namespace pl
