#pragma once
// What the audio service asks of a mixer. The service keeps every source's
// play state and position itself; a backend only makes the sound. Voices are
// small integers chosen by the backend; -1 means "no voice" and every call
// accepts it and does nothing.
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
};

}  // namespace pl
