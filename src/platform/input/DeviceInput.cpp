/*
 * Holds the current frame of device state beside the previous frame's keys, pad and pointer
 * button; the Down and Up readings compare the two. BeginFrame shifts current into previous, so it
 * has to run before a backend writes the new frame. Capture and Restore copy the current state out
 * and in, while RestorePrevious sets only the previous side.
 */
#include "platform/input/DeviceInput.h"

#include "platform/core/Runtime.h"

namespace pl {

DeviceInput* DeviceInput::Get() {
  Runtime* r = Runtime::TryCurrent();
  return r ? r->Get<DeviceInput>() : nullptr;
}

// A tap counts as held here, so a key pressed and released within one frame reads Down in that
// frame and Up in the next. Keys, pad and touches carry over until they are written again.
void DeviceInput::BeginFrame() {
  for (size_t i = 0; i < keys_.size(); ++i) prevKeys_[i] = keys_[i] || tapped_[i];
  tapped_.fill(false);
  prevPad_ = pad_;
  prevPointerHeld_ = pointerHeld_;
  text_.clear();
}

// The previous values stay, so a key that was held last frame reads as Up unless it is set again.
void DeviceInput::ClearAll() {
  keys_.fill(false);
  tapped_.fill(false);
  pad_ = PadState{};
  touches_.clear();
  pointerHeld_ = false;
}

namespace {
const struct {
  const char* name;
  Key key;
} kKeyNames[] = {{"Up", Key::Up},         {"Down", Key::Down},           {"Left", Key::Left},
                 {"Right", Key::Right},   {"A", Key::A},                 {"B", Key::B},
                 {"X", Key::X},           {"Y", Key::Y},                 {"Space", Key::Space},
                 {"Escape", Key::Escape}, {"LeftShift", Key::LeftShift}, {"RightShift", Key::RightShift},
                 {"Return", Key::Return}, {"Tab", Key::Tab},             {"Backspace", Key::Backspace},
                 {"W", Key::W},           {"S", Key::S},                 {"D", Key::D},
                 {"Q", Key::Q},           {"E", Key::E},                 {"Z", Key::Z},
                 {"C", Key::C},           {"F11", Key::F11},             {"LeftAlt", Key::LeftAlt},
                 {"RightAlt", Key::RightAlt}, {"LeftControl", Key::LeftControl}, {"RightControl", Key::RightControl},
                 {"F12", Key::F12}};
}  // namespace

DeviceFrame DeviceInput::Capture() const {
  DeviceFrame f;
  // A tap within the frame is held for that frame, as GetKey reads it.
  for (size_t k = 0; k < keys_.size(); ++k)
    if (keys_[k] || tapped_[k]) f.keys |= uint64_t{1} << k;
  f.pad = pad_;
  f.touches = touches_;
  f.touchSupported = touchSupported_;
  f.pointer = pointer_;
  f.pointerHeld = pointerHeld_;
  f.acceleration = acceleration_;
  f.accelerometer = accelerometer_;
  f.screen = screen_;
  return f;
}

// Taps are dropped because f.keys already includes the recorded ones; a live tap left over would
// show as an extra held key.
void DeviceInput::Restore(const DeviceFrame& f) {
  for (size_t k = 0; k < keys_.size(); ++k) keys_[k] = (f.keys >> k) & 1u;
  tapped_.fill(false);
  pad_ = f.pad;
  touches_ = f.touches;
  touchSupported_ = f.touchSupported;
  pointer_ = f.pointer;
  pointerHeld_ = f.pointerHeld;
  acceleration_ = f.acceleration;
  accelerometer_ = f.accelerometer;
  screen_ = f.screen;
}

void DeviceInput::RestorePrevious(const DeviceFrame& f) {
  for (size_t k = 0; k < prevKeys_.size(); ++k) prevKeys_[k] = (f.keys >> k) & 1u;
  prevPad_ = f.pad;
  prevPointerHeld_ = f.pointerHeld;
}

// Case counts, and `out` keeps its value when no name matches.
bool DeviceInput::KeyFromName(const std::string& name, Key& out) {
  for (auto& e : kKeyNames)
    if (name == e.name) {
      out = e.key;
      return true;
    }
  return false;
}

const char* DeviceInput::KeyName(Key key) {
  for (auto& e : kKeyNames)
    if (e.key == key) return e.name;
  return "";
}

}  // namespace pl
