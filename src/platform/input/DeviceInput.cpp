#include "platform/input/DeviceInput.h"

#include "platform/core/Runtime.h"

namespace pl {

DeviceInput* DeviceInput::Get() {
  Runtime* r = Runtime::TryCurrent();
  return r ? r->Get<DeviceInput>() : nullptr;
}

void DeviceInput::BeginFrame() {
  for (size_t i = 0; i < keys_.size(); ++i) prevKeys_[i] = keys_[i] || tapped_[i];
  tapped_.fill(false);
  prevPad_ = pad_;
  prevPointerHeld_ = pointerHeld_;
  text_.clear();
}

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
