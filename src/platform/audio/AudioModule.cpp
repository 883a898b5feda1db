#include "platform/audio/AudioModule.h"

#include "platform/core/Runtime.h"

namespace pl {

void AudioModule::Register(ComponentRegistry&) {}

bool AudioModule::Install(Runtime&, const EngineOptions&) { return true; }

}  // namespace pl
