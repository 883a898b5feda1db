#pragma once
// Scripted input for --input: one line per frame range,
//   FROM[-TO] control[=value] ...     # comment
// Controls: key names (Up Down Left Right A B X Y Space Escape LeftShift
// RightShift, and Return Tab W S D Q E Z C F11 F12), pad controls (pad.a pad.b
// pad.x pad.y pad.start pad.back pad.lb pad.rb pad.up pad.down pad.left
// pad.right, pad.lx=V pad.ly=V pad.rx=V pad.ry=V), touch=X,Y (several
// allowed, ten at most at once), pointer=X,Y (held), tilt=X,Y,Z; numbers must
// be finite. Frames count from 1. A control
// holds for every frame of its range; frames no line names have nothing held.
// Headless, a script frame is a sixtieth of a second of game time whatever
// the frame rate: a game frame holds every control of the script frames its
// time span overlaps, and so does each physics step (set again before the
// step, so the ride reads the controls of its own moment). In a window,
// script frames are the game's frames.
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

  // Writes the controls of script frames `first`..`last` into the device state.
  void Apply(long long first, long long last, DeviceInput& devices);
  void Apply(long long frame, DeviceInput& devices) { Apply(frame, frame, devices); }
  // The script frames the span of time [from, to) seconds overlaps.
  static void ScriptFrames(double from, double to, long long& first, long long& last);
  void PollPlatform() override;
  void BeforePhysicsStep() override;
  // From now on the script runs on game time, its frame 1 starting at game
  // time `origin` (a ride's first step): controls change only with the
  // physics steps, so a ride follows the script step for step at any frame
  // rate, whenever its clock started.
  void KeyToGameTime(double origin) {
    gameKeyed_ = true;
    origin_ = origin;
  }

 private:
  // Keys, pad, pointer and tilt only; touches as they are.
  void ApplyHeld(long long first, long long last, DeviceInput& devices);

  std::vector<Line> lines_;
  std::vector<Vector2> lastTouches_;
  bool gameKeyed_ = false;
  double origin_ = 0;
};

}  // namespace pl
