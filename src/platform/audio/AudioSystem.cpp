/*
 * Keeps the clock of every attached source and has the backend make the matching sound. Sources
 * and streams join through Attach and are held as plain pointers, so they must Detach before they
 * die. Once a frame EndFrame advances each source, ends what has run out and sends the current
 * settings to the voices. Positions come from this clock and are not read back from the backend.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioStream.h"
#include "platform/audio/OpenAlBackend.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Log.h"
#include "platform/core/Report.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"

namespace pl {
namespace {

float Gain(const AudioSource& s, float scale) { return s.mute ? 0.0f : std::clamp(s.volume * scale, 0.0f, 1.0f); }
// OpenAL refuses a pitch of 0 or below; the source's own clock stands still then.
float VoicePitch(const AudioSource& s) { return std::max(s.pitch, 0.01f); }
// A negative pitch counts as 0, so a source's time never runs backwards.
float Rate(const AudioSource& s) { return std::max(s.pitch, 0.0f); }

}  // namespace

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<SilentAudioBackend>()) {
  backend_->SetMasterGain(masterVolume_);
}

AudioSystem::~AudioSystem() {
  for (AudioSource* s : sources_) {
    StopAll(*s);
    // Sources and streams may outlive the service; with the pointer cleared, their destructors do
    // not call back into it.
    s->system_ = nullptr;
  }
  for (AudioStream* s : streams_) {
    backend_->CloseStream(s->handle_);
    s->system_ = nullptr;
  }
}

std::unique_ptr<AudioSystem> AudioSystem::Open(const char* deviceName) {
  std::string why;
  if (auto al = OpenAlBackend::Open(deviceName, &why)) return std::make_unique<AudioSystem>(std::move(al));
  Log::Write("Audio: no sound device (" + why + "), sound is off");
  return std::make_unique<AudioSystem>(nullptr);
}

AudioSystem* AudioSystem::Get() {
  Runtime* r = Runtime::TryCurrent();
  return r ? r->Get<AudioSystem>() : nullptr;
}

const char* AudioSystem::backendName() const { return backend_->name(); }

void AudioSystem::setMasterVolume(float v) {
  masterVolume_ = std::clamp(v, 0.0f, 1.0f);
  backend_->SetMasterGain(masterVolume_);
}

std::shared_ptr<AudioClip> AudioSystem::LoadClip(const std::string& name, const Resources& resources) {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  std::shared_ptr<AudioClip> clip;
  std::string why = "no file audio/" + name + ".ogg or .wav";
  for (const char* ext : {".ogg", ".wav"}) {
    auto bytes = resources.ReadBinary("audio/" + name + ext);
    if (!bytes) continue;
    clip = AudioClip::Decode(name, *bytes, &why);
    if (!clip) why = "audio/" + name + ext + ": " + why;
    // The first file found decides: an .ogg that does not decode is not followed by a try at the
    // .wav.
    break;
  }
  if (!clip) Log::Write("Audio clip '" + name + "' not loaded: " + why);
  // Failures are stored as well, so a missing clip is searched for and logged once, and later
  // calls get null straight from the map.
  clips_[name] = clip;
  return clip;
}

void AudioSystem::Attach(AudioSource* s) {
  // The list holds a source once at most; a second entry would advance its clock twice a frame.
  if (std::find(sources_.begin(), sources_.end(), s) == sources_.end()) sources_.push_back(s);
  s->system_ = this;
}

void AudioSystem::Detach(AudioSource* s) {
  StopAll(*s);
  sources_.erase(std::remove(sources_.begin(), sources_.end(), s), sources_.end());
  s->system_ = nullptr;
}

void AudioSystem::Attach(AudioStream* s) {
  streams_.push_back(s);
  s->system_ = this;
  s->handle_ = backend_->OpenStream(s->channels(), s->frequency());
}

void AudioSystem::Detach(AudioStream* s) {
  backend_->CloseStream(s->handle_);
  streams_.erase(std::remove(streams_.begin(), streams_.end(), s), streams_.end());
  s->system_ = nullptr;
  s->handle_ = -1;
}

void AudioSystem::StartMain(AudioSource& s) {
  // Play() on a source that already plays comes through here, so the old voice must end before its
  // handle is overwritten.
  backend_->Stop(s.handle_);
  s.handle_ = backend_->Start(s.playingClip_, s.time_, Gain(s, 1.0f), VoicePitch(s), s.loop);
}

void AudioSystem::StartOneShot(AudioSource& s, size_t index) {
  AudioSource::Voice& v = s.oneShots_[index];
  v.handle = backend_->Start(v.clip, 0.0f, Gain(s, v.volumeScale), VoicePitch(s), false);
}

// Ends the voices and forgets the one-shots, but leaves the source's playing and paused flags
// alone; AudioSource::Stop resets those itself.
void AudioSystem::StopAll(AudioSource& s) {
  backend_->Stop(s.handle_);
  s.handle_ = -1;
  for (auto& v : s.oneShots_) backend_->Stop(v.handle);
  s.oneShots_.clear();
}

void AudioSystem::SetPaused(AudioSource& s, bool paused) {
  backend_->SetPaused(s.handle_, paused);
  for (auto& v : s.oneShots_) backend_->SetPaused(v.handle, paused);
}

void AudioSystem::Advance(AudioSource& s, float dt) {
  if (s.paused_) return;
  float step = dt * Rate(s);
  if (s.playing_) {
    // The frame's delta covers time from before Play() was called, so the first pass adds nothing.
    // After that, a 0.02 s frame at pitch 2 moves the clip on by 0.04 s.
    if (s.fresh_) {
      s.fresh_ = false;
    } else {
      s.time_ += step;
    }
    float length = s.playingClip_ ? s.playingClip_->length() : 0.0f;
    if (s.time_ >= length) {
      // Keeps the overshoot when looping: 2.1 s into a 2 s clip becomes 0.1 s. An empty clip ends
      // even when looped, as fmod by 0 has no usable result. `loop` is read at this moment, so
      // clearing it lets the current round finish.
      if (s.loop && length > 0.0f) {
        s.time_ = std::fmod(s.time_, length);
      } else {
        backend_->Stop(s.handle_);
        s.handle_ = -1;
        s.playing_ = false;
        s.time_ = 0.0f;
      }
    }
  }
  for (size_t i = 0; i < s.oneShots_.size();) {
    AudioSource::Voice& v = s.oneShots_[i];
    if (v.fresh) {
      v.fresh = false;
    } else {
      v.time += step;
    }
    if (v.time >= v.clip->length()) {
      backend_->Stop(v.handle);
      // The next one-shot moves into slot i, so i stays put. `v` must not be used after this.
      s.oneShots_.erase(s.oneShots_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

// Volume, pitch, loop and mute are plain public fields that announce no change, so they are sent
// every frame. Voices without a handle pass -1, which the backend ignores.
void AudioSystem::Push(AudioSource& s) {
  backend_->Set(s.handle_, Gain(s, 1.0f), VoicePitch(s), s.loop);
  for (auto& v : s.oneShots_) backend_->Set(v.handle, Gain(s, v.volumeScale), VoicePitch(s), false);
}

void AudioSystem::EndFrame() {
  float dt = Runtime::Current().clock().unscaledDeltaTime();
  for (AudioSource* s : sources_) {
    // Advancing comes first, so voices that have just ended are not updated again, and the backend
    // frees what is unused only after all sources are done.
    Advance(*s, dt);
    Push(*s);
  }
  backend_->EndFrame();
}

void AudioSystem::Report(ReportObject& out) {
  out.Set("backend", backend_->name());
  out.Set("masterVolume", masterVolume_);
  int playing = 0;
  // Counts sources, not voices: one with three one-shots adds 1, a paused one 0, and a muted one
  // still counts.
  for (AudioSource* s : sources_) playing += s->isPlaying() ? 1 : 0;
  out.Set("playing", playing);
}

}  // namespace pl
