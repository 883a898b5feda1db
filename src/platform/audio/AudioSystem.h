#pragma once
// The audio service: the mixer backend (OpenAL, or silent without a sound
// card and when headless), the master volume, the clip cache and the play
// state of every source.
//
// Each frame, at the end of the frame (after every Update and LateUpdate):
//  1. every playing, unpaused source advances by the frame's real time x its
//     pitch (a source started during this frame begins at 0 and advances from
//     the next frame on);
//  2. a non-looping clip that reached its length stops; a looping one wraps;
//  3. volume, mute, pitch and loop are handed to the backend's voices.
// The backend never decides whether a source plays, so a run with a sound
// card and a silent one agree on every isPlaying() and time().
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Service.h"

namespace pl {

class AudioBackend;
class AudioClip;
class AudioSource;
class AudioStream;
class Resources;

class AudioSystem final : public Service {
 public:
  // `backend` null = the silent one.
  explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
  ~AudioSystem() override;

  // Tries the sound card (OpenAL's default device, or `deviceName`); without
  // one, logs one line and returns the silent service.
  static std::unique_ptr<AudioSystem> Open(const char* deviceName = nullptr);
  static AudioSystem* Get();  // the running one, or null

  const char* backendName() const;
  float masterVolume() const { return masterVolume_; }
  void setMasterVolume(float v);

  // Clips by resource name, decoded once per run; a miss is logged once.
  std::shared_ptr<AudioClip> LoadClip(const std::string& name, const Resources& resources);

  void EndFrame() override;
  const char* reportName() const override { return "audio"; }
  void Report(ReportObject& out) override;

  // Called by AudioSource.
  void Attach(AudioSource* s);
  void Detach(AudioSource* s);
  void StartMain(AudioSource& s);
  void StartOneShot(AudioSource& s, size_t index);
  void StopAll(AudioSource& s);
  void SetPaused(AudioSource& s, bool paused);
  // Called by AudioStream.
  void Attach(AudioStream* s);
  void Detach(AudioStream* s);
  AudioBackend& backend() { return *backend_; }

 private:
  void Advance(AudioSource& s, float dt);
  void Push(AudioSource& s);

  std::unique_ptr<AudioBackend> backend_;
  float masterVolume_ = 1.0f;
  std::vector<AudioSource*> sources_;
  std::vector<AudioStream*> streams_;
  std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips_;  // null = known missing
};

}  // namespace pl
