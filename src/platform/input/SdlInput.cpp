/*
 * Gathers SDL events into device state and publishes it to DeviceInput once per frame. The order
 * is BeginFrame, then HandleEvent for each of the frame's events, then EndFrame. Keys and typed
 * text go to DeviceInput as they arrive; pads, pointer and fingers collect in Impl until EndFrame
 * hands them over and reads the accelerometer. With several pads, only the active one is
 * published, and using another makes that one active. Taps and ended touches last until the next
 * BeginFrame, so EndFrame gets to publish them.
 */
#include "platform/input/SdlInput.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "platform/input/DeviceInput.h"

namespace pl {
namespace {

// A stick or trigger pushed this far counts as using the pad.
constexpr float kUseThreshold = 0.5f;

// Goes by keycode, so letters follow the user's keyboard layout rather than the key's place.
// Return and keypad Enter share one Key, so letting go of either releases it. For an unmapped key
// `out` is left unset.
bool KeyFromSdl(SDL_Keycode sym, Key& out) {
  switch (sym) {
    case SDLK_UP: out = Key::Up; return true;
    case SDLK_DOWN: out = Key::Down; return true;
    case SDLK_LEFT: out = Key::Left; return true;
    case SDLK_RIGHT: out = Key::Right; return true;
    case SDLK_a: out = Key::A; return true;
    case SDLK_b: out = Key::B; return true;
    case SDLK_x: out = Key::X; return true;
    case SDLK_y: out = Key::Y; return true;
    case SDLK_w: out = Key::W; return true;
    case SDLK_s: out = Key::S; return true;
    case SDLK_d: out = Key::D; return true;
    case SDLK_q: out = Key::Q; return true;
    case SDLK_e: out = Key::E; return true;
    case SDLK_z: out = Key::Z; return true;
    case SDLK_c: out = Key::C; return true;
    case SDLK_SPACE: out = Key::Space; return true;
    case SDLK_ESCAPE: out = Key::Escape; return true;
    case SDLK_LSHIFT: out = Key::LeftShift; return true;
    case SDLK_RSHIFT: out = Key::RightShift; return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: out = Key::Return; return true;
    case SDLK_TAB: out = Key::Tab; return true;
    case SDLK_BACKSPACE: out = Key::Backspace; return true;
    case SDLK_F11: out = Key::F11; return true;
    case SDLK_F12: out = Key::F12; return true;
    case SDLK_LALT: out = Key::LeftAlt; return true;
    case SDLK_RALT: out = Key::RightAlt; return true;
    case SDLK_LCTRL: out = Key::LeftControl; return true;
    case SDLK_RCTRL: out = Key::RightControl; return true;
    default: return false;
  }
}

// A Sint16 reaches -32768, which divides to slightly below -1; the clamp brings it back to -1.
float Axis(Sint16 v) { return std::clamp(static_cast<float>(v) / 32767.0f, -1.0f, 1.0f); }

}  // namespace

// Pads and fingers are held by value in vectors, so a pointer or reference from FindPad, PadFor or
// FindFinger lasts only until an entry is added or removed.
struct SdlInput::Impl {
  struct Pad {
    SDL_JoystickID id = -1;
    SDL_GameController* controller = nullptr;  // null for a pad only known from its events
    PadState state;
    PadState tapped;  // buttons pressed this frame, kept even if let go again
    // The value of useCounter when this pad was last used; 0 if it never was. Remove compares
    // these to choose a successor.
    unsigned long long lastUse = 0;
  };
  struct Finger {
    SDL_TouchID device = 0;
    SDL_FingerID finger = 0;
    Touch touch;
  };

  std::vector<Pad> pads;
  // -1 with no pad. An id, unlike an index, stays right when another pad is erased from the
  // vector.
  int active = -1;  // instance id
  unsigned long long useCounter = 0;
  std::vector<Finger> fingers;
  std::vector<Touch> published;
  // Stays true once set, so touch remains reported as supported even if SDL lists no touch
  // devices.
  bool fingerSeen = false;
  Vector2 pointer;
  bool pointerHeld = false;
  bool pointerTapped = false;  // pressed this frame
  SDL_Sensor* accelerometer = nullptr;
  // Whether the subsystems started, so that the destructor gives back only what the constructor
  // took.
  bool subsystems = false;

  Pad* FindPad(SDL_JoystickID id) {
    for (auto& p : pads)
      if (p.id == id) return &p;
    return nullptr;
  }
  // Makes an entry for an id not met before, so events of a pad without an open controller still
  // count. The first pad becomes active without having been used.
  Pad& PadFor(SDL_JoystickID id) {
    if (Pad* p = FindPad(id)) return *p;
    pads.push_back(Pad{id});
    pads.back().state.connected = true;
    if (active < 0) active = id;
    return pads.back();
  }
  void Used(Pad& p) {
    p.lastUse = ++useCounter;
    active = p.id;
  }
  void Remove(SDL_JoystickID id) {
    auto it = std::find_if(pads.begin(), pads.end(), [id](const Pad& p) { return p.id == id; });
    if (it == pads.end()) return;
    if (it->controller) SDL_GameControllerClose(it->controller);
    pads.erase(it);
    if (active != id) return;
    // The pad used most recently takes over: with lastUse values 0, 7 and 3, the one with 7.
    // Testing `active < 0` lets the first pad in even when none was ever used. With no pads left
    // it stays -1.
    active = -1;
    unsigned long long best = 0;
    for (auto& p : pads)
      if (active < 0 || p.lastUse > best) {
        active = p.id;
        best = p.lastUse;
      }
  }
  // The lowest id not in use: with 0 and 2 taken it gives 1. A lifted finger holds its id until
  // BeginFrame drops it, so a new finger in the same frame gets a different one.
  int FreeFingerId() const {
    for (int id = 0;; ++id) {
      bool taken = std::any_of(fingers.begin(), fingers.end(), [id](const Finger& f) { return f.touch.fingerId == id; });
      if (!taken) return id;
    }
  }
  // Both ids must match, since a finger id is looked up within its own touch device.
  Finger* FindFinger(SDL_TouchID d, SDL_FingerID f) {
    for (auto& x : fingers)
      if (x.device == d && x.finger == f) return &x;
    return nullptr;
  }
};

SdlInput::SdlInput(DeviceInput& devices) : devices_(devices), impl_(std::make_unique<Impl>()) {
  // Reference-counted by SDL: the window keeps its own video subsystem.
  impl_->subsystems = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR) == 0;
  // Without the subsystems there is no accelerometer to open, but keys, pointer and touches are
  // still handled.
  if (!impl_->subsystems) return;
  for (int i = 0; i < SDL_NumSensors(); ++i)
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
      impl_->accelerometer = SDL_SensorOpen(i);
      // Keeps the first accelerometer that opens; one that fails to open lets the search go on.
      if (impl_->accelerometer) break;
    }
  // Pads already plugged in arrive as SDL_CONTROLLERDEVICEADDED events.
}

// Controllers and the sensor are closed before the subsystems they belong to are shut down.
SdlInput::~SdlInput() {
  for (auto& p : impl_->pads)
    if (p.controller) SDL_GameControllerClose(p.controller);
  if (impl_->accelerometer) SDL_SensorClose(impl_->accelerometer);
  if (impl_->subsystems) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR);
}

// The SDL instance id of the pad being published, or -1 with none.
int SdlInput::activePad() const { return impl_->active; }

// Must run before the frame's events. It drops the touches that the last EndFrame published as
// ended, and resets the others to Stationary with no movement, so that this frame's motion adds up
// from zero.
void SdlInput::BeginFrame() {
  for (auto& p : impl_->pads) p.tapped = PadState{};
  impl_->pointerTapped = false;
  auto& f = impl_->fingers;
  f.erase(std::remove_if(f.begin(), f.end(),
                         [](const Impl::Finger& x) {
                           return x.touch.phase == TouchPhase::Ended || x.touch.phase == TouchPhase::Canceled;
                         }),
          f.end());
  for (auto& x : f) {
    x.touch.phase = TouchPhase::Stationary;
    x.touch.deltaPosition = Vector2::zero();
  }
}

void SdlInput::HandleEvent(const SDL_Event& e) {
  Impl& m = *impl_;
  Vector2 screen = devices_.screenSize();
  // Window coordinates (top-left origin) to screen pixels (bottom-left origin).
  auto toScreen = [&](Uint32 windowId, int x, int y) {
    float sx = 1, sy = 1;
    if (SDL_Window* w = SDL_GetWindowFromID(windowId)) {
      int ww = 0, wh = 0;
      SDL_GetWindowSize(w, &ww, &wh);
      if (ww > 0 && wh > 0) {
        sx = screen.x / static_cast<float>(ww);
        sy = screen.y / static_cast<float>(wh);
      }
    }
    // With an 800x600 window and a 1600x1200 screen, (100, 50) becomes x = 200 and y = 1200 - 1 -
    // 100 = 1099. The 1 puts the window's top row on the highest pixel row, 1199, rather than one
    // past it. If the window is unknown or has no size, the scale stays 1.
    return Vector2{static_cast<float>(x) * sx, screen.y - 1.0f - static_cast<float>(y) * sy};
  };

  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      Key k;
      if (KeyFromSdl(e.key.keysym.sym, k)) devices_.SetKey(k, e.type == SDL_KEYDOWN);
      break;
    }
    case SDL_TEXTINPUT:
      devices_.AppendText(e.text.text);
      break;
    case SDL_WINDOWEVENT:
      // Keys released while another window has the focus never report it.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
        for (int i = 0; i < static_cast<int>(Key::Count); ++i) devices_.SetKey(static_cast<Key>(i), false);
      break;

    case SDL_CONTROLLERDEVICEADDED: {
      SDL_GameController* gc = SDL_GameControllerOpen(e.cdevice.which);  // `which` is a device index here
      if (!gc) break;
      SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gc));
      // A pad first met through its events already has an entry under this id; it gets its
      // controller here and keeps its state.
      Impl::Pad& p = m.PadFor(id);
      if (p.controller && p.controller != gc) SDL_GameControllerClose(p.controller);
      p.controller = gc;
      break;
    }
    case SDL_CONTROLLERDEVICEREMOVED:
      // For a removal, `which` is the instance id, unlike the device index of the added event.
      m.Remove(e.cdevice.which);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      Impl::Pad& p = m.PadFor(e.cbutton.which);
      bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
      // A press goes into both states, a release only into `state`. After a press and release in
      // one frame, state.a is false and tapped.a true, and EndFrame joins the two.
      for (PadState* s : {&p.state, &p.tapped}) {
        if (s == &p.tapped && !down) break;  // a release leaves the tap standing
        switch (e.cbutton.button) {
          case SDL_CONTROLLER_BUTTON_A: s->a = down; break;  // bottom
          case SDL_CONTROLLER_BUTTON_B: s->b = down; break;  // right
          case SDL_CONTROLLER_BUTTON_X: s->x = down; break;  // left
          case SDL_CONTROLLER_BUTTON_Y: s->y = down; break;  // top
          case SDL_CONTROLLER_BUTTON_START: s->start = down; break;
          case SDL_CONTROLLER_BUTTON_BACK: s->back = down; break;
          case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: s->lb = down; break;
          case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: s->rb = down; break;
          case SDL_CONTROLLER_BUTTON_DPAD_UP: s->up = down; break;
          case SDL_CONTROLLER_BUTTON_DPAD_DOWN: s->down = down; break;
          case SDL_CONTROLLER_BUTTON_DPAD_LEFT: s->left = down; break;
          case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: s->right = down; break;
          default: break;
        }
      }
      // Only a press makes the pad active; letting go of a button on another pad doesn't take
      // over.
      if (down) m.Used(p);
      break;
    }
    case SDL_CONTROLLERAXISMOTION: {
      Impl::Pad& p = m.PadFor(e.caxis.which);
      PadState& s = p.state;
      float v = Axis(e.caxis.value);
      // Stays 0 for an axis not listed below, which then can't make the pad active.
      float used = 0;
      switch (e.caxis.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: s.lx = used = v; break;
        case SDL_CONTROLLER_AXIS_LEFTY: s.ly = used = -v; break;  // SDL's y points down
        case SDL_CONTROLLER_AXIS_RIGHTX: s.rx = used = v; break;
        case SDL_CONTROLLER_AXIS_RIGHTY: s.ry = used = -v; break;
        // Triggers run from 0 to 1, so a negative reading is cut to 0.
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: s.lt = used = std::max(v, 0.0f); break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: s.rt = used = std::max(v, 0.0f); break;
        default: break;
      }
      // A stick resting slightly off centre must not take over from the pad in use: 0.3 is stored
      // in this pad's state but doesn't make it active.
      if (std::abs(used) > kUseThreshold) m.Used(p);
      break;
    }

    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // fingers are reported as touches
      m.pointer = toScreen(e.motion.windowID, e.motion.x, e.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      m.pointer = toScreen(e.button.windowID, e.button.x, e.button.y);
      m.pointerHeld = e.type == SDL_MOUSEBUTTONDOWN;
      // Keeps a click that is pressed and let go within one frame, which EndFrame then reports as
      // held.
      if (m.pointerHeld) m.pointerTapped = true;
      break;

    case SDL_FINGERDOWN: {
      m.fingerSeen = true;
      // SDL gives finger positions as fractions of the window from the top left. On a screen 1200
      // high, y = 0.25 becomes 0.75 * 1200 = 900 from the bottom.
      Vector2 at{e.tfinger.x * screen.x, (1.0f - e.tfinger.y) * screen.y};
      if (Impl::Finger* f = m.FindFinger(e.tfinger.touchId, e.tfinger.fingerId)) {
        f->touch.position = at;  // a repeated down: treat as a move
        break;
      }
      Impl::Finger f{e.tfinger.touchId, e.tfinger.fingerId};
      f.touch.fingerId = m.FreeFingerId();
      f.touch.position = at;
      f.touch.phase = TouchPhase::Began;
      m.fingers.push_back(f);
      break;
    }
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      Impl::Finger* f = m.FindFinger(e.tfinger.touchId, e.tfinger.fingerId);
      // A finger whose press was never seen is ignored.
      if (!f) break;
      Touch& t = f->touch;
      Vector2 at{e.tfinger.x * screen.x, (1.0f - e.tfinger.y) * screen.y};
      // Several motions in one frame add up: x going from 100 to 104 to 110 gives a delta of 10.
      // The delta must be taken before the position is overwritten.
      t.deltaPosition += at - t.position;
      t.position = at;
      if (e.type == SDL_FINGERUP) {
        t.phase = TouchPhase::Ended;
      } else if (t.phase == TouchPhase::Stationary) {
        t.phase = TouchPhase::Moved;  // a touch that began this frame stays Began
      }
      break;
    }
    default:
      break;
  }
}

// Call after the frame's last event. With no active pad a default PadState is published, so no
// button of a removed pad stays held.
void SdlInput::EndFrame() {
  Impl& m = *impl_;
  Impl::Pad* p = m.active >= 0 ? m.FindPad(m.active) : nullptr;
  PadState pad = p ? p->state : PadState{};
  if (p) {
    // A button pressed and let go within the frame reads as held this frame.
    const PadState& t = p->tapped;
    pad.a |= t.a; pad.b |= t.b; pad.x |= t.x; pad.y |= t.y;
    pad.start |= t.start; pad.back |= t.back; pad.lb |= t.lb; pad.rb |= t.rb;
    pad.up |= t.up; pad.down |= t.down; pad.left |= t.left; pad.right |= t.right;
  }
  devices_.SetPad(pad);
  devices_.SetPointer(m.pointer, m.pointerHeld || m.pointerTapped);

  m.published.clear();
  // Ended touches are still in the list here, so each is published before BeginFrame removes it.
  for (auto& f : m.fingers) m.published.push_back(f.touch);
  devices_.SetTouches(m.published);
  devices_.SetTouchSupported(m.fingerSeen || SDL_GetNumTouchDevices() > 0);

  if (m.accelerometer) {
    float a[3] = {0, 0, 0};
    // When the read fails, the acceleration set earlier stays.
    if (SDL_SensorGetData(m.accelerometer, a, 3) == 0) {
      // SDL: m/s^2, the reaction to gravity (+9.8 up). The game: units of g,
      // the pull of gravity ((0, 0, -1) lying flat, screen up).
      devices_.SetAcceleration(Vector3{a[0], a[1], a[2]} * (-1.0f / SDL_STANDARD_GRAVITY), true);
    }
  } else {
    // Without a sensor the game gets the value of a device lying flat, with the second argument
    // false in place of the true a real reading passes.
    devices_.SetAcceleration(Vector3{0, 0, -1}, false);
  }
}

}  // namespace pl
