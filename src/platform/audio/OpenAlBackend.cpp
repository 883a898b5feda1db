#include "platform/audio/OpenAlBackend.h"

#include <AL/al.h>
#include <AL/alc.h>

#include "platform/audio/AudioClip.h"

namespace pl {
namespace {

ALCdevice* Dev(void* p) { return static_cast<ALCdevice*>(p); }
ALCcontext* Ctx(void* p) { return static_cast<ALCcontext*>(p); }

}  // namespace

std::unique_ptr<OpenAlBackend> OpenAlBackend::Open(const char* deviceName, std::string* why) {
  ALCdevice* device = alcOpenDevice(deviceName);
  if (!device) {
    if (why) *why = deviceName ? std::string("device '") + deviceName + "' failed to open" : "the default device failed to open";
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    if (why) *why = "no OpenAL context";
    return nullptr;
  }
  std::unique_ptr<OpenAlBackend> b(new OpenAlBackend());
  b->device_ = device;
  b->context_ = context;
  // Every sound is heard at the listener: sources sit on it.
  alDistanceModel(AL_NONE);
  for (int i = 0; i < kVoices; ++i) {
    ALuint s = 0;
    alGenSources(1, &s);
    if (alGetError() != AL_NO_ERROR) break;
    alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(s, AL_POSITION, 0, 0, 0);
    b->voices_.push_back(Voice{s, nullptr});
  }
  return b;
}

OpenAlBackend::~OpenAlBackend() {
  for (int i = 0; i < static_cast<int>(streams_.size()); ++i) CloseStream(i);
  for (auto& v : voices_) {
    alSourceStop(v.source);
    alSourcei(v.source, AL_BUFFER, 0);
    alDeleteSources(1, &v.source);
  }
  for (auto& [clip, buf] : buffers_) alDeleteBuffers(1, &buf.id);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(Ctx(context_));
  alcCloseDevice(Dev(device_));
}

unsigned int OpenAlBackend::BufferFor(const std::shared_ptr<AudioClip>& clip) {
  auto it = buffers_.find(clip.get());
  // The same address may belong to a newer clip once the old one died.
  if (it != buffers_.end() && it->second.clip.lock() != clip) {
    if (it->second.users == 0) {
      alDeleteBuffers(1, &it->second.id);
      buffers_.erase(it);
      it = buffers_.end();
    } else {
      return 0;
    }
  }
  if (it == buffers_.end()) {
    ALuint id = 0;
    alGenBuffers(1, &id);
    const auto& s = clip->samples();
    alBufferData(id, clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, s.data(),
                 static_cast<ALsizei>(s.size() * sizeof(int16_t)), clip->frequency());
    if (alGetError() != AL_NO_ERROR) {
      alDeleteBuffers(1, &id);
      return 0;
    }
    it = buffers_.emplace(clip.get(), Buffer{clip, id, 0}).first;
    clip->SamplesCopied();
  }
  return it->second.id;
}

int OpenAlBackend::Start(const std::shared_ptr<AudioClip>& clip, float offset, float gain, float pitch, bool loop) {
  if (!clip || clip->frames() == 0) return -1;
  int free = -1;
  for (int i = 0; i < static_cast<int>(voices_.size()); ++i)
    if (!voices_[i].clip) {
      free = i;
      break;
    }
  if (free < 0) return -1;  // every voice busy: this sound is not heard, its state is still kept
  ALuint buffer = BufferFor(clip);
  if (!buffer) return -1;
  Voice& v = voices_[free];
  v.clip = clip.get();
  ++buffers_[clip.get()].users;
  alSourcei(v.source, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcef(v.source, AL_GAIN, gain);
  alSourcef(v.source, AL_PITCH, pitch);
  alSourcei(v.source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  alSourcef(v.source, AL_SEC_OFFSET, offset);
  alSourcePlay(v.source);
  return free;
}

void OpenAlBackend::Set(int voice, float gain, float pitch, bool loop) {
  if (!Valid(voice)) return;
  ALuint s = voices_[voice].source;
  alSourcef(s, AL_GAIN, gain);
  alSourcef(s, AL_PITCH, pitch);
  alSourcei(s, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void OpenAlBackend::SetPaused(int voice, bool paused) {
  if (!Valid(voice)) return;
  ALuint s = voices_[voice].source;
  ALint state = 0;
  alGetSourcei(s, AL_SOURCE_STATE, &state);
  if (paused && state == AL_PLAYING) alSourcePause(s);
  if (!paused && state == AL_PAUSED) alSourcePlay(s);
}

void OpenAlBackend::Seek(int voice, float offset) {
  if (Valid(voice)) alSourcef(voices_[voice].source, AL_SEC_OFFSET, offset);
}

void OpenAlBackend::Stop(int voice) {
  if (!Valid(voice)) return;
  Voice& v = voices_[voice];
  alSourceStop(v.source);
  alSourcei(v.source, AL_BUFFER, 0);
  --buffers_[v.clip].users;
  v.clip = nullptr;
}

void OpenAlBackend::SetMasterGain(float gain) { alListenerf(AL_GAIN, gain); }

void OpenAlBackend::EndFrame() {
  for (auto it = buffers_.begin(); it != buffers_.end();) {
    if (it->second.users == 0 && it->second.clip.expired()) {
      alDeleteBuffers(1, &it->second.id);
      it = buffers_.erase(it);
    } else {
      ++it;
    }
  }
}

int OpenAlBackend::OpenStream(int channels, int frequency) {
  ALuint source = 0;
  alGenSources(1, &source);
  if (alGetError() != AL_NO_ERROR) return -1;
  alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
  Stream s;
  s.source = source;
  s.channels = channels;
  s.frequency = frequency;
  s.open = true;
  for (size_t i = 0; i < streams_.size(); ++i)
    if (!streams_[i].open) {
      streams_[i] = std::move(s);
      return static_cast<int>(i);
    }
  streams_.push_back(std::move(s));
  return static_cast<int>(streams_.size() - 1);
}

void OpenAlBackend::Reclaim(Stream& s) {
  ALint done = 0;
  alGetSourcei(s.source, AL_BUFFERS_PROCESSED, &done);
  for (; done > 0 && !s.queued.empty(); --done) {
    ALuint b = 0;
    alSourceUnqueueBuffers(s.source, 1, &b);
    s.spare.push_back(b);
    s.queued.pop_front();
  }
}

void OpenAlBackend::QueueStream(int stream, const int16_t* interleaved, size_t frames) {
  Stream* s = FindStream(stream);
  if (!s) return;
  Reclaim(*s);
  ALuint b = 0;
  if (!s->spare.empty()) {
    b = s->spare.back();
    s->spare.pop_back();
  } else {
    alGenBuffers(1, &b);
  }
  alBufferData(b, s->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, interleaved,
               static_cast<ALsizei>(frames * static_cast<size_t>(s->channels) * sizeof(int16_t)), s->frequency);
  alSourceQueueBuffers(s->source, 1, &b);
  s->queued.push_back(frames);
  // A stream that ran dry stopped by itself: start it again.
  ALint state = 0;
  alGetSourcei(s->source, AL_SOURCE_STATE, &state);
  if (s->playing && state != AL_PLAYING) alSourcePlay(s->source);
}

float OpenAlBackend::StreamQueued(int stream) {
  Stream* s = FindStream(stream);
  if (!s || s->frequency <= 0) return 0;
  Reclaim(*s);
  size_t frames = 0;
  for (size_t f : s->queued) frames += f;
  ALint offset = 0;
  alGetSourcei(s->source, AL_SAMPLE_OFFSET, &offset);
  size_t heard = std::min(frames, static_cast<size_t>(std::max(offset, 0)));
  return static_cast<float>(frames - heard) / static_cast<float>(s->frequency);
}

void OpenAlBackend::SetStream(int stream, float gain, bool playing) {
  Stream* s = FindStream(stream);
  if (!s) return;
  alSourcef(s->source, AL_GAIN, gain);
  s->playing = playing;
  ALint state = 0;
  alGetSourcei(s->source, AL_SOURCE_STATE, &state);
  if (playing && state != AL_PLAYING && !s->queued.empty()) alSourcePlay(s->source);
  if (!playing && state == AL_PLAYING) alSourcePause(s->source);
}

void OpenAlBackend::FlushStream(int stream) {
  Stream* s = FindStream(stream);
  if (!s) return;
  alSourceStop(s->source);
  Reclaim(*s);  // a stopped source has heard every buffer
  s->queued.clear();
}

void OpenAlBackend::CloseStream(int stream) {
  Stream* s = FindStream(stream);
  if (!s) return;
  alSourceStop(s->source);
  alSourcei(s->source, AL_BUFFER, 0);
  alDeleteSources(1, &s->source);
  for (ALuint b : s->spare) alDeleteBuffers(1, &b);
  s->spare.clear();
  s->queued.clear();
  s->open = false;
}

}  // namespace pl
