#pragma once
#include "platform/audio/AudioBackend.h"

namespace pl {

// The mixer without a sound card: every voice is "none".
class SilentAudioBackend final : public AudioBackend {
 public:
  const char* name() const override { return "silent"; }
  int Start(const std::shared_ptr<AudioClip>&, float, float, float, bool) override { return -1; }
  void Set(int, float, float, bool) override {}
  void SetPaused(int, bool) override {}
  void Seek(int, float) override {}
  void Stop(int) override {}
  void SetMasterGain(float) override {}
};

}  // namespace pl
