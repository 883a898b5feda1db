#pragma once
// The one polled input state of the game: keyboard keys, the active game pad,
// the on-screen touch controls and device tilt folded into class-wide button
// flags (true while held, never latched) and four stick axes.
//
// Input pass, once per frame in the live instance's Update, and again before
// each physics step (FixedUpdate) for the rider, which rides on the step:
//  1. the pad service's active device (a null device when none is connected);
//  2. every flag afresh from its keys and pad control;
//  3. left stick to leftJoyX / leftJoyY; 4. the arrow pads force leftJoyX to
//     -1, then +1 (right wins); 5. right stick; 6. `gamepad`;
//  7. the touch pass: every touch is ray cast against the UI and each control
//     under it is entered in `touchOverrides` by name, then applied by name;
//  8. with no pad and tilt on, leftJoyX is the accelerometer's x (in g).
// Readers see this frame's values or the previous frame's; all of them
// tolerate that one-frame lag.
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Math.h"

namespace powderline {

class InputState : public pl::Component {
 public:
  // Touched controls of this frame, in the order they were first entered:
  // control name to the touch's horizontal offset from the control's pivot
  // (the control's local units, not scaled to -1..+1).
  class OverrideTable {
   public:
    void Set(const std::string& name, float value);
    bool Remove(const std::string& name);
    const float* Get(const std::string& name) const;
    void Clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }
    size_t size() const { return entries_.size(); }
    const std::vector<std::pair<std::string, float>>& entries() const { return entries_; }

   private:
    std::vector<std::pair<std::string, float>> entries_;
  };

  bool debugOn = false;  // editor setting; nothing reads it

  static inline int touchCount = 0;
  static inline bool leftPadUp = false;
  static inline bool leftPadLeft = false;
  static inline bool leftPadDown = false;
  static inline bool leftPadRight = false;
  static inline bool leftAction = false;  // no source
  static inline bool rightPadLeft = false;
  static inline bool rightPadUp = false;
  static inline bool rightPadDown = false;
  static inline bool rightPadRight = false;
  static inline bool rightAction = false;  // no source
  static inline bool Select = false;       // touch control "Select" only
  static inline bool Start = false;
  static inline bool L1 = false;
  static inline bool L2 = false;  // no source
  static inline bool R1 = false;
  static inline bool R2 = false;  // no source
  static inline bool Skip = false;  // touch control "Skip" only
  static inline bool Back = false;  // no source
  static inline float leftJoyX = 0;  // steering, negative = left
  static inline float leftJoyY = 0;  // positive = up
  static inline float rightJoyX = 0;
  static inline float rightJoyY = 0;
  static inline OverrideTable touchOverrides;
  static inline bool gamepad = false;
  static inline pl::Ref<InputState> Instance;

  // Makes the object "InputState" with the live instance once; later calls do nothing.
  static void Initialize();
  // Tilt steering on where the device has an accelerometer, otherwise off.
  static void UseTilt(bool turnOn);
  static bool tiltOn() { return tilt; }
  // 0 removes the entry; any other value sets (or adds) it.
  static void Override(const std::string& buttonName, float newValue);
  // Every class-wide value back to its initial state (tests, a new runtime).
  static void ResetState();

  void Configure(pl::ComponentData& d) override;
  void Awake() override;
  void Update() override;
  // Headless scripted input sets the controls afresh for each physics step;
  // the rider, which rides on the step, reads them here.
  void FixedUpdate() override;
  void OnDestroy() override;

  // The input pass (what Update runs).
  void Poll();

 private:
  void UpdateTouch();
  void CheckHits(pl::Vector2 pointer);
  static void ApplyOverride(const std::string& name, float value);

  static inline bool tilt = false;
};

}  // namespace powderline
