#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioSystem.h"
#include "platform/core/SceneData.h"

namespace pl {
// Sources join the running audio service when they first play.
AudioSystem* AudioSource::Joined() {
  if (!system_) {
    if (AudioSystem* a = AudioSystem::Get()) a->Attach(this);
  }
  return system_;
}

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() {
  if (system_) system_->Detach(this);
}

void AudioSource::Play() {
  AudioSystem* sys = Joined();
  playingClip_ = clip;
  time_ = 0.0f;
  paused_ = false;
  // Keeps the coming end of frame from adding time that passed before this call.
  fresh_ = true;
  playing_ = clip != nullptr;
  if (sys) {
    // The pause flag also covers one-shots, so those held by an earlier Pause() resume here.
    sys->SetPaused(*this, false);
    if (playing_) sys->StartMain(*this);
  }
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> c, float volumeScale) {
  if (!c) return;
  AudioSystem* sys = Joined();
  // The voice must be in the list before the service starts it, since the service finds it by
  // index and writes its handle there.
  oneShots_.push_back(Voice{std::move(c), volumeScale, 0.0f, -1, true});
  if (sys) sys->StartOneShot(*this, oneShots_.size() - 1);
}

void AudioSource::Stop() {
  if (system_) system_->StopAll(*this);
  // StopAll clears these as well, but a source that never found a service has only this line.
  oneShots_.clear();
  playing_ = false;
  paused_ = false;
  time_ = 0.0f;
}

void AudioSource::Pause() {
  // With nothing to hold, no pause is recorded, so a later sound is not held back by it.
  if (paused_ || (!playing_ && oneShots_.empty())) return;
  paused_ = true;
  if (system_) system_->SetPaused(*this, true);
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  if (system_) system_->SetPaused(*this, false);
}

bool AudioSource::isPlaying() const { return !paused_ && (playing_ || !oneShots_.empty()); }

void AudioSource::Configure(ComponentData& data) {
  std::string name;
  data.Read("clip", name);
  if (!name.empty()) clip = AudioClip::Load(name);
  data.Read("volume", volume);
  data.Read("pitch", pitch);
  data.Read("loop", loop);
  data.Read("playOnAwake", playOnAwake);
  data.Read("mute", mute);
}

// Like a speaker switched on with its object: playOnAwake sources start each
// time they become active and enabled, and stop when they stop being so.
void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace pl
