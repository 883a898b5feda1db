#pragma once
// Records the device state and the real step of every frame, as they reach
// the game, into a Recording. Sits in the frame loop as a frame filter:
// while recording it rounds the live state to what the tape keeps, so the
// game sees exactly what a replay will give it.
#include <map>
#include <memory>
#include <string>

#include "platform/core/Runtime.h"
#include "platform/input/InputTape.h"
#include "platform/input/Recording.h"

namespace pl {

class InputRecorder : public Service, public FrameFilter {
 public:
  explicit InputRecorder(Runtime& runtime);
  ~InputRecorder() override;

  // Starts recording with the next frame; `header` carries the kind, scene,
  // seed, settings and facts. The clocks and the devices' previous frame are
  // taken when that frame begins.
  void Begin(Recording header);
  bool recording() const { return on_; }
  Recording& current() { return rec_; }
  // Ends the recording with its results and returns it.
  Recording End(std::map<std::string, std::string> results);
  // The settings store as it stands, for a header.
  static std::vector<Recording::Setting> Snapshot(SettingsStore& store);

  Turn FilterFrame(double& step) override;

 private:
  Runtime& runtime_;
  bool on_ = false, started_ = false;
  Recording rec_;
  std::unique_ptr<InputTape> tape_;
  DeviceFrame last_;
  double lastStep_ = 0;
};

}  // namespace pl
