#pragma once
// A sound player on a scene object. Sources play in real time: the time
// scale does not slow or stop them (a paused game silences them through the
// listener's master volume instead). Their play state and position are kept
// by the audio service on its own clock, the same with a sound card and
// without one, so a non-looping clip stops being isPlaying() once its length
// (divided by the pitch) of real time has passed since Play().
//
// Scene fields: "clip" (resource name, see AudioClip::Load), "volume" (0..1),
// "pitch" (playback rate, 1 = normal), "loop", "playOnAwake" (plays when the
// object becomes active), "mute".
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace pl {

class AudioSystem;

class AudioSource : public Component {
 public:
  AudioSource();
  ~AudioSource() override;

  std::shared_ptr<AudioClip> clip;
  float volume = 1.0f;  // 0..1
  float pitch = 1.0f;   // playback rate; 2 plays twice as fast and an octave higher
  bool loop = false;
  bool playOnAwake = true;
  bool mute = false;

  // Plays `clip` from the start (restarting it if it plays already).
  void Play();
  // Plays `c` once over whatever the source plays, at volume × volumeScale;
  // `clip` and time() are untouched. Stop() ends these too.
  void PlayOneShot(std::shared_ptr<AudioClip> c, float volumeScale = 1.0f);
  void Stop();
  void Pause();
  void UnPause();
  // True while `clip` or a one-shot plays (paused sources are not playing).
  bool isPlaying() const;
  // Seconds into `clip` (at pitch 1 this is real time since Play()).
  float time() const { return time_; }

  void Configure(ComponentData& data) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AudioSystem;
  struct Voice {
    std::shared_ptr<AudioClip> clip;
    float volumeScale = 1.0f;
    float time = 0.0f;
    int handle = -1;   // the backend's voice, -1 when it has none
    bool fresh = true;  // started this frame: its time begins at the next frame
  };

  AudioSystem* Joined();

  AudioSystem* system_ = nullptr;  // set once the source first plays
  bool playing_ = false;
  bool paused_ = false;
  bool fresh_ = false;
  float time_ = 0.0f;
  int handle_ = -1;
  std::shared_ptr<AudioClip> playingClip_;  // what Play() started (clip may change later)
  std::vector<Voice> oneShots_;
};

}  // namespace pl
