#pragma once
// Sound handed to the mixer in pieces as it is decoded (a video's sound
// track): interleaved 16-bit samples queued at the back and heard in order.
// On the silent mixer queued sound is dropped at once, so queuedSeconds()
// is 0 there and whoever feeds the stream keeps time by its own clock.
#include <cstddef>
#include <cstdint>

namespace pl {

class AudioSystem;

class AudioStream {
 public:
  // Joins the running audio service; channels 1 or 2.
  AudioStream(int channels, int frequency);
  ~AudioStream();
  AudioStream(const AudioStream&) = delete;
  AudioStream& operator=(const AudioStream&) = delete;

  int channels() const { return channels_; }
  int frequency() const { return frequency_; }

  void Queue(const int16_t* interleaved, size_t frames);
  // Seconds queued and not yet heard.
  float queuedSeconds() const;
  // Playing streams are heard as soon as sound is queued; paused ones hold.
  void Play();
  void Pause();
  bool playing() const { return playing_; }
  // Drops everything queued (a seek).
  void Flush();
  float volume() const { return volume_; }

 private:
  friend class AudioSystem;
  void Push();

  AudioSystem* system_ = nullptr;
  int handle_ = -1;
  int channels_;
  int frequency_;
  float volume_ = 1.0f;
  bool playing_ = false;
};

}  // namespace pl
