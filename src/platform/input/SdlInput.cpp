#include "platform/input/SdlInput.h"

#include <SDL.h>

#include "platform/input/DeviceInput.h"

namespace pl {

SdlInput::SdlInput(DeviceInput& devices) : devices_(devices) {}
SdlInput::~SdlInput() = default;
void SdlInput::BeginFrame() {}
void SdlInput::HandleEvent(const SDL_Event&) {}
void SdlInput::EndFrame() {}

}  // namespace pl
