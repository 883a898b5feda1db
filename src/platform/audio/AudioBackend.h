#pragma once
// What the audio service asks of a mixer. The service keeps every source's
// play state and position itself; a backend only makes the sound. Voices are
// small integers chosen by the backend; -1 means "no voice" and every call
// accepts it and does nothing.
#include <cstddef>
#include <cstdint>
#include <memory>

namespace pl {

class AudioClip;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual const char* name() const = 0;
  // Starts `clip` at `offset` seconds; returns its voice or -1 (none free).
  virtual int Start(const std::shared_ptr<AudioClip>& clip, float offset, float gain, float pitch, bool loop) = 0;
  // Gain 0..1 (before the master gain), pitch > 0.
  virtual void Set(int voice, float gain, float pitch, bool loop) = 0;
  virtual void SetPaused(int voice, bool paused) = 0;
  virtual void Seek(int voice, float offset) = 0;
  virtual void Stop(int voice) = 0;
  virtual void SetMasterGain(float gain) = 0;
  // Once per frame, after the voices were updated (frees what is unused).
  virtual void EndFrame() {}

  // Streams: sound handed over in pieces (a video's sound track). A stream
  // plays what was queued and waits for more when it runs dry.
  virtual int OpenStream(int /*channels*/, int /*frequency*/) { return -1; }
  virtual void QueueStream(int /*stream*/, const int16_t* /*interleaved*/, size_t /*frames*/) {}
  // Seconds queued and not yet heard.
  virtual float StreamQueued(int /*stream*/) { return 0; }
  virtual void SetStream(int /*stream*/, float /*gain*/, bool /*playing*/) {}
  virtual void FlushStream(int /*stream*/) {}
  virtual void CloseStream(int /*stream*/) {}
};

}  // namespace pl
