// SDL events, pushed through SDL's own queue with the dummy video driver, as
// the device state reads them: keys, pads and the active-pad rule, the mouse
// pointer and touches.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/input/DeviceInput.h"
#include "platform/input/SdlInput.h"
#include "support/TestRuntime.h"

namespace {

using pl::Key;
using pl::TouchPhase;
using pltest::TestRuntime;

// Drives SdlInput the way the window does, but with made-up events. The helpers fill an SDL_Event
// and push it on SDL's queue; nothing reaches the device state until Frame drains that queue
// through HandleEvent, between the BeginFrame and EndFrame calls. The tests therefore push first,
// call Frame, and then read the shared DeviceInput, which belongs to the runtime. Several events
// pushed before one Frame count as happening in the same frame, and a Frame with nothing pushed
// shows what held or ended controls become.
class SdlInputTest : public ::testing::Test {
 protected:
  SdlInputTest() {
    // SDL picks its video driver during SDL_Init, so the hint has to come first.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    EXPECT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
    devices = rt.runtime.Get<pl::DeviceInput>();
    // Fingers arrive as fractions of the screen and the mouse in window units; the positions
    // expected below are in pixels of this 1280 x 720 screen.
    devices->SetScreenSize({1280, 720});
    input = std::make_unique<pl::SdlInput>(*devices);
    Frame();  // drain what SDL queued at start-up
  }
  ~SdlInputTest() override {
    // Members are destroyed only after this body, so without the reset the SdlInput would outlive
    // SDL_Quit.
    input.reset();
    SDL_Quit();
  }

  // One frame of the window's event pump.
  void Frame() {
    devices->BeginFrame();
    input->BeginFrame();
    SDL_Event e;
    while (SDL_PollEvent(&e)) input->HandleEvent(e);
    input->EndFrame();
  }
  // SDL copies the event into its queue, so a caller may change and push the same one again. A
  // result of 1 means queued; 0 means filtered out and a negative value an error.
  void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  void KeyEvent(SDL_Keycode sym, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = sym;
    Push(e);
  }
  // The pad is just a number here: no controller is opened or announced, and the first event that
  // carries an id is enough to make that pad known.
  void Button(SDL_JoystickID pad, int button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = pad;
    e.cbutton.button = static_cast<Uint8>(button);
    Push(e);
  }
  void Axis(SDL_JoystickID pad, int axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = pad;
    e.caxis.axis = static_cast<Uint8>(axis);
    e.caxis.value = value;
    Push(e);
  }
  void Removed(SDL_JoystickID pad) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERDEVICEREMOVED;
    e.cdevice.which = pad;
    Push(e);
  }
  // SDL gives x and y as fractions from 0 to 1, measured from the top left.
  void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    Push(e);
  }

  TestRuntime rt;
  pl::DeviceInput* devices = nullptr;
  std::unique_ptr<pl::SdlInput> input;
};

struct KeyRow {
  SDL_Keycode sym;
  Key key;
};
// The keypad's Enter is expected to read as Return, while the two Shift keys stay apart.
const KeyRow kKeys[] = {{SDLK_UP, Key::Up},       {SDLK_LEFT, Key::Left},           {SDLK_a, Key::A},
                        {SDLK_y, Key::Y},         {SDLK_x, Key::X},                 {SDLK_SPACE, Key::Space},
                        {SDLK_ESCAPE, Key::Escape}, {SDLK_LSHIFT, Key::LeftShift}, {SDLK_RSHIFT, Key::RightShift},
                        {SDLK_KP_ENTER, Key::Return}};

TEST_F(SdlInputTest, KeysCountWhileHeld) {
  for (const KeyRow& k : kKeys) {
    SCOPED_TRACE(SDL_GetKeyName(k.sym));
    KeyEvent(k.sym, true);
    Frame();
    EXPECT_TRUE(devices->GetKey(k.key));
    EXPECT_TRUE(devices->GetKeyDown(k.key));
    // No event was pushed for this frame: the key stays held, but the press itself is reported for
    // one frame only.
    Frame();
    EXPECT_TRUE(devices->GetKey(k.key));
    EXPECT_FALSE(devices->GetKeyDown(k.key));
    KeyEvent(k.sym, false);
    Frame();
    EXPECT_FALSE(devices->GetKey(k.key));
    EXPECT_TRUE(devices->GetKeyUp(k.key));
  }
}

// A press and its release in the same frame: held for that frame, let go
// the next. Keys, pad buttons and the mouse button alike.
TEST_F(SdlInputTest, ATapWithinOneFrameIsNotLost) {
  for (const KeyRow& k : kKeys) {
    SCOPED_TRACE(SDL_GetKeyName(k.sym));
    KeyEvent(k.sym, true);
    KeyEvent(k.sym, false);
    Frame();
    EXPECT_TRUE(devices->GetKey(k.key));
    EXPECT_TRUE(devices->GetKeyDown(k.key));
    Frame();
    EXPECT_FALSE(devices->GetKey(k.key));
    EXPECT_TRUE(devices->GetKeyUp(k.key));
    // The release, put off by a frame, is also reported just once.
    Frame();
    EXPECT_FALSE(devices->GetKeyUp(k.key));
  }
  Button(7, SDL_CONTROLLER_BUTTON_A, true);
  Button(7, SDL_CONTROLLER_BUTTON_A, false);
  Frame();
  EXPECT_TRUE(devices->pad().a);
  Frame();
  EXPECT_FALSE(devices->pad().a);
  EXPECT_TRUE(devices->previousPad().a);
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  Push(e);
  e.type = SDL_MOUSEBUTTONUP;
  Push(e);
  Frame();
  EXPECT_TRUE(devices->pointerPressed());
  Frame();
  EXPECT_TRUE(devices->pointerReleased());
}

struct PadButtonRow {
  int button;
  // A pointer to member, so that one loop can check a different PadState flag for each row.
  bool pl::PadState::*field;
};
// Face buttons by their place: SDL's A is the bottom one, B right, X left, Y top.
const PadButtonRow kPadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, &pl::PadState::a},          {SDL_CONTROLLER_BUTTON_B, &pl::PadState::b},
    {SDL_CONTROLLER_BUTTON_X, &pl::PadState::x},          {SDL_CONTROLLER_BUTTON_Y, &pl::PadState::y},
    {SDL_CONTROLLER_BUTTON_START, &pl::PadState::start},  {SDL_CONTROLLER_BUTTON_BACK, &pl::PadState::back},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, &pl::PadState::lb},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, &pl::PadState::rb},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, &pl::PadState::up},   {SDL_CONTROLLER_BUTTON_DPAD_DOWN, &pl::PadState::down},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, &pl::PadState::left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, &pl::PadState::right},
};

TEST_F(SdlInputTest, PadButtonsAndSticks) {
  for (const PadButtonRow& b : kPadButtons) {
    SCOPED_TRACE(b.button);
    Button(7, b.button, true);
    Frame();
    EXPECT_TRUE(devices->pad().*b.field);
    Button(7, b.button, false);
    Frame();
    EXPECT_FALSE(devices->pad().*b.field);
  }
  // SDL's axes run from -32768 to 32767. The two ends differ in size, yet both must come out as
  // exactly 1 in magnitude.
  Axis(7, SDL_CONTROLLER_AXIS_LEFTX, -32768);
  Axis(7, SDL_CONTROLLER_AXIS_LEFTY, -16384);  // SDL: pushed half up
  Axis(7, SDL_CONTROLLER_AXIS_RIGHTX, 32767);
  Axis(7, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
  Frame();
  EXPECT_FLOAT_EQ(devices->pad().lx, -1);
  // SDL's y grows downwards and the pad's upwards, so -16384 turns into about +0.5. The tolerance
  // leaves room for dividing by either 32767 or 32768.
  EXPECT_NEAR(devices->pad().ly, 0.5f, 1e-3f);
  EXPECT_FLOAT_EQ(devices->pad().rx, 1);
  EXPECT_FLOAT_EQ(devices->pad().rt, 1);
}

TEST_F(SdlInputTest, TheActivePadIsTheOneUsedLastAndNoPadReadsAsTheNullPad) {
  EXPECT_FALSE(devices->pad().connected);
  EXPECT_EQ(input->activePad(), -1);

  Button(7, SDL_CONTROLLER_BUTTON_A, true);
  Frame();
  EXPECT_EQ(input->activePad(), 7);
  EXPECT_TRUE(devices->pad().connected);
  EXPECT_TRUE(devices->pad().a);

  // 9000 of 32767 is about 0.27 of the full push, too little to take over from pad 7.
  Axis(9, SDL_CONTROLLER_AXIS_LEFTX, 9000);  // a drifting stick is not use
  Frame();
  EXPECT_EQ(input->activePad(), 7);
  Axis(9, SDL_CONTROLLER_AXIS_LEFTY, -32767);
  Frame();
  EXPECT_EQ(input->activePad(), 9);
  EXPECT_FALSE(devices->pad().a);  // pad 7 still holds it, but 9 is the active one
  EXPECT_FLOAT_EQ(devices->pad().ly, 1);

  // A button press on pad 7 takes the role back from pad 9, whose stick is still pushed.
  Button(7, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true);
  Frame();
  EXPECT_EQ(input->activePad(), 7);
  EXPECT_TRUE(devices->pad().rb);

  // Losing the active pad hands over to the one still connected, and the stick value it held is
  // there at once, without a new event from it.
  Removed(7);
  Frame();
  EXPECT_EQ(input->activePad(), 9);
  EXPECT_FLOAT_EQ(devices->pad().ly, 1);
  // With the last pad gone the state returns to neutral, so a stick that was pushed at that moment
  // doesn't stay pushed.
  Removed(9);
  Frame();
  EXPECT_EQ(input->activePad(), -1);
  EXPECT_FALSE(devices->pad().connected);
  EXPECT_FLOAT_EQ(devices->pad().ly, 0);
}

TEST_F(SdlInputTest, MouseIsThePointerInScreenPixelsFromTheBottomLeft) {
  // The window is half the screen's pixel size (a high-density display).
  SDL_Window* window = SDL_CreateWindow("t", 0, 0, 640, 360, 0);
  ASSERT_TRUE(window) << SDL_GetError();
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.windowID = SDL_GetWindowID(window);
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 100;
  e.button.y = 50;
  Push(e);
  Frame();
  EXPECT_TRUE(devices->pointerPressed());
  EXPECT_FLOAT_EQ(devices->pointerPosition().x, 200);
  // The 1280 x 720 screen is twice the window each way, so (100, 50) becomes (200, 100) from the
  // top left. Rows count from 0 at the bottom, which makes the top row 719 and the result 619.
  EXPECT_FLOAT_EQ(devices->pointerPosition().y, 719 - 100);
  e.type = SDL_MOUSEBUTTONUP;
  Push(e);
  Frame();
  EXPECT_TRUE(devices->pointerReleased());
  SDL_DestroyWindow(window);
}

TEST_F(SdlInputTest, TouchesFromFingerDownToUp) {
  EXPECT_EQ(devices->touchCount(), 0);
  // 0.25 x 1280 = 320 across; 0.75 x 720 = 540 down from the top, which is 180 up from the bottom.
  Finger(SDL_FINGERDOWN, 100, 0.25f, 0.75f);
  Frame();
  ASSERT_EQ(devices->touchCount(), 1);
  EXPECT_TRUE(devices->touchSupported());
  EXPECT_EQ(devices->GetTouch(0).phase, TouchPhase::Began);
  // SDL's finger number 100 is replaced by a small id, the lowest one free.
  EXPECT_EQ(devices->GetTouch(0).fingerId, 0);
  EXPECT_FLOAT_EQ(devices->GetTouch(0).position.x, 320);
  EXPECT_FLOAT_EQ(devices->GetTouch(0).position.y, 180);

  // The finger goes from (320, 180) to the middle, (640, 360), hence the delta of (320, 180).
  Finger(SDL_FINGERMOTION, 100, 0.5f, 0.5f);
  Finger(SDL_FINGERDOWN, 200, 0.9f, 0.1f);
  Frame();
  ASSERT_EQ(devices->touchCount(), 2);
  EXPECT_EQ(devices->GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_FLOAT_EQ(devices->GetTouch(0).deltaPosition.x, 320);
  EXPECT_FLOAT_EQ(devices->GetTouch(0).deltaPosition.y, 180);
  EXPECT_EQ(devices->GetTouch(1).phase, TouchPhase::Began);
  EXPECT_EQ(devices->GetTouch(1).fingerId, 1);

  Frame();
  EXPECT_EQ(devices->GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_FLOAT_EQ(devices->GetTouch(0).deltaPosition.x, 0);

  // A lifted finger stays in the list for one frame as Ended and is dropped in the next.
  Finger(SDL_FINGERUP, 100, 0.5f, 0.5f);
  Frame();
  ASSERT_EQ(devices->touchCount(), 2);
  EXPECT_EQ(devices->GetTouch(0).phase, TouchPhase::Ended);
  Frame();
  ASSERT_EQ(devices->touchCount(), 1);
  // The second finger moves down to index 0 but keeps id 1: the index may change during a touch,
  // the id doesn't.
  EXPECT_EQ(devices->GetTouch(0).fingerId, 1);

  // A tap within one frame is still seen, and takes the free id.
  Finger(SDL_FINGERDOWN, 300, 0.5f, 0.5f);
  Finger(SDL_FINGERUP, 300, 0.5f, 0.5f);
  Frame();
  ASSERT_EQ(devices->touchCount(), 2);
  EXPECT_EQ(devices->GetTouch(1).fingerId, 0);
  EXPECT_EQ(devices->GetTouch(1).phase, TouchPhase::Ended);
}

}  // namespace
