/*
 * Holds one key per action in a single array that starts from the defaults table, is refilled by
 * Load and is changed by Bind and ResetToDefaults. Changes go to the settings store at once when a
 * runtime exists; without one they last only in memory. ControlAction's value is the index into
 * both the table and the array.
 */
#include "input/ControlBindings.h"

#include <array>
#include <cctype>

#include "platform/core/Runtime.h"

namespace powderline {
namespace {

using pl::Key;
// Rows stand in the order of ControlAction, since Info and the loops index by its value; the
// assertion below checks the number of rows, not their order.
constexpr ControlInfo kInfo[] = {
    {"control_steer_left", "", Key::Left, "pad_left", "controlKeySteerLeft"},
    {"control_steer_right", "", Key::Right, "pad_right", "controlKeySteerRight"},
    {"control_flip_front", "", Key::Up, "pad_up", "controlKeyFlipFront"},
    {"control_flip_back", "", Key::Down, "pad_down", "controlKeyFlipBack"},
    {"control_jump", "", Key::Space, "A", "controlKeyJump"},
    {"control_grab_", "1", Key::A, "A", "controlKeyGrab1"},
    {"control_grab_", "2", Key::B, "B", "controlKeyGrab2"},
    {"control_grab_", "3", Key::Y, "X", "controlKeyGrab3"},
    {"control_grab_", "4", Key::X, "Y", "controlKeyGrab4"},
    {"control_spin_left", "", Key::LeftShift, "LB", "controlKeySpinLeft"},
    {"control_spin_right", "", Key::RightShift, "RB", "controlKeySpinRight"},
    {"control_pause", "", Key::Escape, "Start", "controlKeyPause"},
};
static_assert(std::size(kInfo) == ControlBindings::kCount);

// Filled from the defaults on first use, so KeyFor has a key to give even before Load.
std::array<Key, ControlBindings::kCount>& Keys() {
  static std::array<Key, ControlBindings::kCount> keys = [] {
    std::array<Key, ControlBindings::kCount> k{};
    for (int i = 0; i < ControlBindings::kCount; ++i) k[static_cast<size_t>(i)] = kInfo[i].defaultKey;
    return k;
  }();
  return keys;
}

pl::SettingsStore* Store() { return pl::Runtime::TryCurrent() ? &pl::Runtime::Current().settings() : nullptr; }

}  // namespace

const ControlInfo& ControlBindings::Info(ControlAction a) { return kInfo[static_cast<int>(a)]; }

Key ControlBindings::KeyFor(ControlAction a) { return Keys()[static_cast<size_t>(a)]; }

bool ControlBindings::Bindable(Key key) {
  return key != Key::Escape && key != Key::F11 && key != Key::F12 && key != Key::Count;
}

bool ControlBindings::Bind(ControlAction action, Key key) {
  // Pause keeps Escape as its default; any other action takes a bindable key.
  if (!Bindable(key) && !(action == ControlAction::Pause && key == Key::Escape)) return false;
  auto& keys = Keys();
  const size_t a = static_cast<size_t>(action);
  // Runs before keys[a] changes, because another holder of the key takes this action's old one:
  // with the defaults, binding Jump to A gives Grab1 Space.
  for (size_t i = 0; i < keys.size(); ++i) {
    if (i == a || keys[i] != key) continue;
    keys[i] = keys[a];
    if (auto* s = Store()) s->SetInt(kInfo[i].settingsKey, static_cast<int>(keys[i]));
  }
  keys[a] = key;
  if (auto* s = Store()) s->SetInt(kInfo[a].settingsKey, static_cast<int>(key));
  return true;
}

void ControlBindings::ResetToDefaults() {
  auto& keys = Keys();
  for (int i = 0; i < kCount; ++i) {
    keys[static_cast<size_t>(i)] = kInfo[i].defaultKey;
    // With the entry gone, a later Load falls back to the default.
    if (auto* s = Store()) s->DeleteKey(kInfo[i].settingsKey);
  }
}

void ControlBindings::Load() {
  auto& keys = Keys();
  pl::SettingsStore* s = Store();
  for (int i = 0; i < kCount; ++i) {
    Key k = kInfo[i].defaultKey;
    if (s) {
      const int v = s->GetInt(kInfo[i].settingsKey, static_cast<int>(k));
      // A stored number outside the key range is dropped before Bindable sees it. A stored Escape
      // fails Bindable, yet Pause still gets it, as its default.
      if (v >= 0 && v < static_cast<int>(Key::Count) && Bindable(static_cast<Key>(v))) k = static_cast<Key>(v);
    }
    keys[static_cast<size_t>(i)] = k;
  }
}

std::string ControlBindings::KeyLabel(Key key) {
  std::string name = pl::DeviceInput::KeyName(key), out;
  for (size_t i = 0; i < name.size(); ++i) {
    // A space goes in only between a lower-case and an upper-case letter, so a run of capitals
    // stays whole.
    if (i > 0 && std::isupper(static_cast<unsigned char>(name[i])) && std::islower(static_cast<unsigned char>(name[i - 1])))
      out += ' ';
    out += name[i];
  }
  return out;
}

}  // namespace powderline
