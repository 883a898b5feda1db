/*
 * Passes a stream's sound and play state on to the service's mixer under the handle received on
 * joining. The service is looked up only in the constructor; without one, or once it is gone, the
 * calls send nothing and queuedSeconds() is 0.
 */
#include "platform/audio/AudioStream.h"

#include <algorithm>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSystem.h"

namespace pl {

AudioStream::AudioStream(int channels, int frequency) : channels_(std::clamp(channels, 1, 2)), frequency_(frequency) {
  if (AudioSystem* a = AudioSystem::Get()) a->Attach(this);
}

AudioStream::~AudioStream() {
  if (system_) system_->Detach(this);
}

void AudioStream::Queue(const int16_t* interleaved, size_t frames) {
  if (system_ && frames) system_->backend().QueueStream(handle_, interleaved, frames);
}

float AudioStream::queuedSeconds() const { return system_ ? system_->backend().StreamQueued(handle_) : 0.0f; }

void AudioStream::Push() {
  // Volume and play state travel together, so Play and Pause change the flag first.
  if (system_) system_->backend().SetStream(handle_, volume_, playing_);
}

void AudioStream::Play() {
  playing_ = true;
  Push();
}

void AudioStream::Pause() {
  playing_ = false;
  Push();
}

void AudioStream::Flush() {
  if (system_) system_->backend().FlushStream(handle_);
}

}  // namespace pl
