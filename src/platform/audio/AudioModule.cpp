#include "platform/audio/AudioModule.h"

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Runtime.h"

namespace pl {

void AudioModule::Register(ComponentRegistry& registry) {
  registry.Register<AudioSource>("AudioSource");
  registry.Register<AudioListener>("AudioListener");
}

// Headless runs use the silent mixer without asking for a device; the desktop
// tries the sound card and falls back to the silent mixer (one log line).
bool AudioModule::Install(Runtime& runtime, const EngineOptions& options) {
  if (runtime.Get<AudioSystem>()) return true;
  if (options.headless) {
    runtime.Install(std::make_unique<AudioSystem>(nullptr));
  } else {
    runtime.Install(AudioSystem::Open());
  }
  return true;
}

}  // namespace pl
