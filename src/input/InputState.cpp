/*
 * Polls the devices into class-wide flags and axes that readers take without holding an instance.
 * Poll sets the flags from keys and pad first, then UpdateTouch collects the names of touched
 * controls through CheckHits and hands them to ApplyOverride, and tilt comes last. The order
 * carries the precedence, since a later step writes over the axis values left by an earlier one.
 * Initialize makes the instance whose Update and FixedUpdate run the pass, and Awake loads the key
 * bindings it needs.
 */
#include "input/InputState.h"

#include "input/ControlBindings.h"

#include "platform/core/Runtime.h"
#include "platform/core/SceneData.h"
#include "platform/input/DeviceInput.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace powderline {

namespace {

// Hits of one touch, reused between frames so the pass does not allocate.
std::vector<pl::RaycastResult>& HitBuffer() {
  static std::vector<pl::RaycastResult> hits;
  return hits;
}

}  // namespace

// A name has one entry at most: setting it again changes the value but keeps its place in the
// order, which UpdateTouch applies from first to last.
void InputState::OverrideTable::Set(const std::string& name, float value) {
  for (auto& e : entries_)
    if (e.first == name) {
      e.second = value;
      return;
    }
  entries_.emplace_back(name, value);
}

bool InputState::OverrideTable::Remove(const std::string& name) {
  for (auto it = entries_.begin(); it != entries_.end(); ++it)
    if (it->first == name) {
      entries_.erase(it);
      return true;
    }
  return false;
}

// The pointer goes into the vector, so it holds only until the next Set, Remove or Clear.
const float* InputState::OverrideTable::Get(const std::string& name) const {
  for (auto& e : entries_)
    if (e.first == name) return &e.second;
  return nullptr;
}

void InputState::Initialize() {
  if (Instance) return;
  pl::GameObject* obj = pl::CurrentWorld().CreateObject("InputState");
  Instance = obj->AddComponent<InputState>();
}

void InputState::UseTilt(bool turnOn) {
  pl::DeviceInput* dev = pl::DeviceInput::Get();
  tilt = turnOn && dev && dev->accelerometerPresent();
}

void InputState::Override(const std::string& buttonName, float newValue) {
  if (newValue == 0.0f)
    touchOverrides.Remove(buttonName);
  else
    touchOverrides.Set(buttonName, newValue);
}

void InputState::ResetState() {
  touchCount = 0;
  tilt = false;
  leftPadUp = leftPadLeft = leftPadDown = leftPadRight = leftAction = false;
  rightPadLeft = rightPadUp = rightPadDown = rightPadRight = rightAction = false;
  Select = Start = L1 = L2 = R1 = R2 = Skip = Back = false;
  leftJoyX = leftJoyY = rightJoyX = rightJoyY = 0;
  touchOverrides.Clear();
  gamepad = false;
  // Drops the reference but not the object; Initialize can then make a new instance.
  Instance.reset();
}

void InputState::Configure(pl::ComponentData& d) { d.Read("debugOn", debugOn); }

void InputState::Awake() {
  // Keeps the object through scene loads, so that input goes on being polled in the next scene.
  pl::DontDestroyOnLoad(&gameObject());
  ControlBindings::Load();
  UseTilt(true);
}

void InputState::OnDestroy() {
  if (Instance == this) Instance.reset();
}

void InputState::Update() { Poll(); }

void InputState::FixedUpdate() { Poll(); }

void InputState::Poll() {
  using pl::Key;
  pl::DeviceInput* dev = pl::DeviceInput::Get();
  static const pl::PadState kNullPad{};
  const pl::PadState& pad = dev && dev->pad().connected ? dev->pad() : kNullPad;
  auto key = [dev](Key k) { return dev && dev->GetKey(k); };

  // Keys as the player bound them on the Controls page.
  auto bound = [&key](ControlAction a) { return key(ControlBindings::KeyFor(a)); };
  leftPadUp = bound(ControlAction::FlipFront) || pad.up;
  leftPadLeft = bound(ControlAction::SteerLeft) || pad.left;
  leftPadDown = bound(ControlAction::FlipBack) || pad.down;
  leftPadRight = bound(ControlAction::SteerRight) || pad.right;
  // Jump and Grab1 share this flag, so a reader cannot tell from it which of their keys is held.
  rightPadDown = bound(ControlAction::Grab1) || bound(ControlAction::Jump) || pad.a;
  rightPadRight = bound(ControlAction::Grab2) || pad.b;
  // The letters cross the face positions: Y is the left button, X the top one.
  rightPadLeft = bound(ControlAction::Grab3) || pad.x;
  rightPadUp = bound(ControlAction::Grab4) || pad.y;
  // Escape pauses whatever key the player chose.
  Start = bound(ControlAction::Pause) || key(Key::Escape) || pad.start;
  L1 = bound(ControlAction::SpinLeft) || pad.lb;
  R1 = bound(ControlAction::SpinRight) || pad.rb;
  // Select and Skip come from the touch controls alone; like every other
  // flag they read true only while held.
  Select = false;
  Skip = false;

  leftJoyX = pad.lx;
  leftJoyY = pad.ly;
  // Runs after the stick is read, so an arrow or its key gives full deflection whatever the stick
  // says.
  if (leftPadLeft) leftJoyX = -1;
  if (leftPadRight) leftJoyX = 1;
  rightJoyX = pad.rx;
  rightJoyY = pad.ry;
  gamepad = pad.connected;

  UpdateTouch();

  // Replaces the whole axis, including what steering keys or touch wrote; the leftPad flags keep
  // their values.
  if (!pad.connected && tilt && dev) leftJoyX = dev->acceleration().x;
}

void InputState::UpdateTouch() {
  touchOverrides.Clear();
  pl::DeviceInput* dev = pl::DeviceInput::Get();
  touchCount = dev ? dev->touchCount() : 0;
  for (int i = 0; i < touchCount; ++i) CheckHits(dev->GetTouch(i).position);
  for (auto& [name, value] : touchOverrides.entries()) ApplyOverride(name, value);
}

void InputState::CheckHits(pl::Vector2 pointer) {
  pl::EventSystem* events = pl::EventSystem::current();
  if (!events) return;
  auto& hits = HitBuffer();
  events->RaycastAll(pointer, hits);
  for (const pl::RaycastResult& hit : hits) {
    if (!hit.gameObject) continue;
    auto* rect = hit.gameObject->GetComponent<pl::RectTransform>();
    pl::Vector2 local;
    // A hit without a rectangle or a local point ends the work for this touch; names entered
    // before it stay in the table.
    if (!rect || !pl::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, pointer, local)) return;
    touchOverrides.Set(hit.gameObject->name, local.x);
  }
}

void InputState::ApplyOverride(const std::string& name, float value) {
  // Touch can only switch a flag on; the false values come from the start of Poll. A name found
  // neither here nor among the axes below changes nothing.
  static const struct {
    const char* name;
    bool* flag;
  } kFlags[] = {{"leftPadUp", &leftPadUp},       {"leftPadLeft", &leftPadLeft},     {"leftPadDown", &leftPadDown},
                {"leftPadRight", &leftPadRight}, {"rightPadUp", &rightPadUp},       {"rightPadLeft", &rightPadLeft},
                {"rightPadDown", &rightPadDown}, {"rightPadRight", &rightPadRight}, {"L1", &L1},
                {"R1", &R1},                     {"Select", &Select},               {"Skip", &Skip}};
  for (auto& f : kFlags)
    if (name == f.name) {
      *f.flag = true;
      return;
    }
  // For "steering" only the side of the pivot counts: -12 gives -1, while 30 and 0 give 1.
  // leftJoyX and leftJoyY take the offset unscaled.
  if (name == "leftJoyXLeft")
    leftJoyX = -1;
  else if (name == "leftJoyXRight")
    leftJoyX = 1;
  else if (name == "steering")
    leftJoyX = value < 0 ? -1.0f : 1.0f;
  else if (name == "leftJoyX")
    leftJoyX = value;
  else if (name == "leftJoyY")
    leftJoyY = value;
}

}  // namespace powderline
