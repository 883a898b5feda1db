#pragma once
// Turns SDL's events into the device state: keys, game controllers (with
// hot-plug and the most recently used pad as the active one), the mouse as the
// primary pointer, touches, and the accelerometer where a sensor exists.
// The window's event pump hands every event here:
//   BeginFrame(); for each event HandleEvent(e); EndFrame();
//
// Pads. Each controller's buttons and axes are kept from its events (so a pad
// that reports nothing reads as released). The active pad is the one used
// most recently: a button pressed, or a stick or trigger pushed past half way.
// A pad that connects while none is active becomes active at once; when the
// active pad goes, the most recently used of the others takes over; with no
// pad the device state reads the null pad (nothing held, axes 0). Sticks run
// -1..1 with y up, no dead zone (the game keeps its own).
//
// Screen positions are pixels of the screen size the device state holds,
// origin bottom-left, y up: the mouse's window coordinates are scaled from its
// window's size; fingers from SDL's 0..1 coordinates. A touch lives from the
// frame of its finger-down (phase Began) to the frame of its finger-up (phase
// Ended, then gone the next frame); in between it is Moved in frames with
// motion and Stationary otherwise.
#include <memory>

union SDL_Event;

namespace pl {

class DeviceInput;

class SdlInput {
 public:
  explicit SdlInput(DeviceInput& devices);
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  // Call once per frame before the events of that frame.
  void BeginFrame();
  void HandleEvent(const SDL_Event& event);
  // Call once per frame after the events: publishes pads, pointer, touches
  // and the accelerometer.
  void EndFrame();

  // The SDL instance id of the active pad, -1 for the null pad.
  int activePad() const;

 private:
  struct Impl;
  DeviceInput& devices_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace pl
