/*
 * Passes the master volume to and from the running audio service; without one, reads give 1 and
 * writes are dropped.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"

namespace pl {

float AudioListener::volume() {
  AudioSystem* a = AudioSystem::Get();
  return a ? a->masterVolume() : 1.0f;
}

void AudioListener::setVolume(float v) {
  if (AudioSystem* a = AudioSystem::Get()) a->setMasterVolume(v);
}

}  // namespace pl
