#pragma once
// The keys the player has chosen for each action of the ride, kept in the
// settings store (one integer per action). The defaults are the keys the
// README lists; the game pad's buttons are fixed.
#include <string>

#include "platform/input/DeviceInput.h"

namespace powderline {

enum class ControlAction { SteerLeft, SteerRight, FlipFront, FlipBack, Jump, Grab1, Grab2, Grab3, Grab4, SpinLeft,
                           SpinRight, Pause, Count };

struct ControlInfo {
  const char* stringId;     // the action's name on the Controls page
  const char* argument;     // filled into the name's {0} ("" for none)
  pl::Key defaultKey;
  const char* padButton;    // string id or a button's own label ("A", "LB")
  const char* settingsKey;  // where the chosen key is kept
};

class ControlBindings {
 public:
  static constexpr int kCount = static_cast<int>(ControlAction::Count);
  static const ControlInfo& Info(ControlAction action);
  static pl::Key KeyFor(ControlAction action);
  // Binds the key to the action and saves it; an action that had the key
  // takes the action's old key, so no key does two things. False for keys
  // that cannot be bound (Escape cancels, F11 switches fullscreen, F12 takes
  // a screenshot).
  static bool Bind(ControlAction action, pl::Key key);
  static bool Bindable(pl::Key key);
  static void ResetToDefaults();
  // Reads the chosen keys from the settings store (defaults where unset or
  // not a bindable key).
  static void Load();
  // "Left Shift" for LeftShift.
  static std::string KeyLabel(pl::Key key);
};

}  // namespace powderline
