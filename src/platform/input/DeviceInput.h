#pragma once
// What the devices report this frame: keys held, the active game pad, the
// primary pointer, touches and the accelerometer. Backends (SDL, scripted
// input) write it at the start of each frame; the game's input state reads it.
//
// Screen coordinates are pixels with the origin at the bottom-left corner of
// the window and y up.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Service.h"

namespace pl {

enum class Key {
  Up, Down, Left, Right, A, B, X, Y, Space, Escape, LeftShift, RightShift, Return, Tab, Backspace,
  W, S, D, Q, E, Z, C, F11, LeftAlt, RightAlt, LeftControl, RightControl, F12,
  // New keys go last: the chosen controls are saved as these numbers.
  Count
};

// The face buttons follow the pad's positions: a = bottom, b = right, x = left, y = top.
struct PadState {
  bool connected = false;
  bool a = false, b = false, x = false, y = false;
  bool start = false, back = false, lb = false, rb = false;
  bool up = false, down = false, left = false, right = false;
  float lx = 0, ly = 0, rx = 0, ry = 0;  // -1..1, y up
  float lt = 0, rt = 0;                  // 0..1
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;       // screen pixels
  Vector2 deltaPosition;  // since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

static_assert(static_cast<int>(Key::Count) <= 32, "a frame keeps the keys in 32 bits");

// Everything the devices said in one frame, as a recording keeps it.
struct DeviceFrame {
  uint32_t keys = 0;  // bit k = Key k held
  PadState pad;
  std::vector<Touch> touches;
  bool touchSupported = false;
  Vector2 pointer;
  bool pointerHeld = false;
  Vector3 acceleration{0, 0, -1};
  bool accelerometer = false;
  Vector2 screen{1280, 720};
};

class DeviceInput : public Service {
 public:
  static DeviceInput* Get();  // the running one, or null

  // Held this frame. A key pressed and let go again within one frame reads as
  // held for that frame, so a quick tap is never lost.
  bool GetKey(Key k) const { return keys_[static_cast<size_t>(k)] || tapped_[static_cast<size_t>(k)]; }
  bool GetKeyDown(Key k) const { return GetKey(k) && !prevKeys_[static_cast<size_t>(k)]; }
  bool GetKeyUp(Key k) const { return !GetKey(k) && prevKeys_[static_cast<size_t>(k)]; }
  // The pad used most recently; all false when none is connected.
  const PadState& pad() const { return pad_; }
  const PadState& previousPad() const { return prevPad_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& GetTouch(int i) const { return touches_.at(static_cast<size_t>(i)); }
  const std::vector<Touch>& touches() const { return touches_; }
  bool touchSupported() const { return touchSupported_; }
  Vector2 pointerPosition() const { return pointer_; }
  bool pointerHeld() const { return pointerHeld_; }
  bool pointerPressed() const { return pointerHeld_ && !prevPointerHeld_; }
  bool pointerReleased() const { return !pointerHeld_ && prevPointerHeld_; }
  // In units of g, device frame; (0, 0, -1) lying flat. Absent on most desktops.
  Vector3 acceleration() const { return acceleration_; }
  bool accelerometerPresent() const { return accelerometer_; }
  Vector2 screenSize() const { return screen_; }
  // Text typed this frame (UTF-8).
  const std::string& textInput() const { return text_; }

  void PollPlatform() override { BeginFrame(); }

  // Backends: start a frame (previous values kept for the Down/Up readings),
  // then write what the devices say. ClearAll (scripted input, which states
  // whole frames rather than events) also forgets this frame's taps.
  void BeginFrame();
  // A press is kept for the frame even when its release follows in the same frame.
  void SetKey(Key k, bool down) {
    auto i = static_cast<size_t>(k);
    if (down && !keys_[i]) tapped_[i] = true;
    keys_[i] = down;
  }
  void SetPad(const PadState& p) { pad_ = p; }
  void SetTouches(std::vector<Touch> t) { touches_ = std::move(t); }
  void SetTouchSupported(bool on) { touchSupported_ = on; }
  void SetPointer(Vector2 p, bool held) {
    pointer_ = p;
    pointerHeld_ = held;
  }
  void SetAcceleration(Vector3 a, bool present) {
    acceleration_ = a;
    accelerometer_ = present;
  }
  void SetScreenSize(Vector2 s) { screen_ = s; }
  void AppendText(const std::string& t) { text_ += t; }
  void ClearAll();

  // This frame's state, and putting a recorded one in its place. Restoring
  // the previous frame as well makes the Down and Up readings of the next
  // frame follow the recording.
  DeviceFrame Capture() const;
  void Restore(const DeviceFrame& frame);
  void RestorePrevious(const DeviceFrame& frame);

  static bool KeyFromName(const std::string& name, Key& out);
  // The key's name as KeyFromName reads it ("LeftShift"); "" for none.
  static const char* KeyName(Key key);

 private:
  std::array<bool, static_cast<size_t>(Key::Count)> keys_{}, prevKeys_{}, tapped_{};
  PadState pad_, prevPad_;
  std::vector<Touch> touches_;
  bool touchSupported_ = false;
  Vector2 pointer_;
  bool pointerHeld_ = false, prevPointerHeld_ = false;
  Vector3 acceleration_{0, 0, -1};
  bool accelerometer_ = false;
  Vector2 screen_{1280, 720};
  std::string text_;
};

}  // namespace pl
