#include "platform/input/InputModule.h"

#include "platform/core/Runtime.h"
#include "platform/input/DeviceInput.h"

namespace pl {

void InputModule::Register(ComponentRegistry&) {}

// The device state comes first in the frame so that the window's event pump
// and the scripted input, installed after it, write into a fresh frame.
bool InputModule::Install(Runtime& runtime, const EngineOptions&) {
  if (!runtime.Get<DeviceInput>()) runtime.Install(std::make_unique<DeviceInput>());
  return true;
}

}  // namespace pl
