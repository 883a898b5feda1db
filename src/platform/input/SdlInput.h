#pragma once
// Turns SDL's events into the device state: keys, game controllers (with
// hot-plug and the most recently used pad as the active one), the mouse as the
// primary pointer, touches, and the accelerometer where a sensor exists.
// The window's event pump hands every event here.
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
  // Call once per frame after the events: reads pads and sensors.
  void EndFrame();

 private:
  DeviceInput& devices_;
};

}  // namespace pl
