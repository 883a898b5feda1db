#pragma once
// Plays a Recording back: from its first frame on, each frame's device state
// and real step are the recorded ones, whatever the devices and the machine's
// frame rate say. A run plays from the frame after Arm; a ride from the frame
// after its course has loaded. At the start the physics accumulator and time
// scale, the random numbers and the devices' previous frame are put back as
// they were.
//
// Whoever controls the playback reads the live devices before this filter
// runs (or `live()`, kept aside each frame): pause (frames hold), half speed
// (every other frame holds) and skipping ahead (extra frames run unseen).
//
// At the end the recorded results are compared with the game's own, and the
// verdict is logged: a replay that no longer matches says so.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/Runtime.h"
#include "platform/input/InputTape.h"
#include "platform/input/Recording.h"

namespace pl {

class InputPlayer : public Service, public FrameFilter {
 public:
  InputPlayer(Runtime& runtime, Recording recording, std::string name);
  ~InputPlayer() override;

  const Recording& recording() const { return rec_; }
  void Arm() { armed_ = true; }
  bool playing() const { return playing_; }
  bool finished() const { return finished_; }
  // True when the end was reached and every recorded result was matched.
  bool matched() const { return matched_; }
  long long frame() const { return frame_; }
  const DeviceFrame& live() const { return live_; }

  void SetPaused(bool on) { paused_ = on; }
  bool paused() const { return paused_; }
  void SetHalfSpeed(bool on) { halfSpeed_ = on; }
  bool halfSpeed() const { return halfSpeed_; }
  // Runs about this many seconds of the recording at once, unseen.
  void SkipAhead(double seconds) { skipLeft_ += seconds; }

  // The game's results at the moment the recording ended; the default reads
  // nothing (every recorded result then reads as missing).
  std::function<std::map<std::string, std::string>()> results;
  // Called once at the end, after the verdict was logged.
  std::function<void(InputPlayer&)> onFinished;
  // --replay: the run stops at the end of the recording.
  bool quitAtEnd = false;

  void SceneLoaded() override;
  Turn FilterFrame(double& step) override;
  bool ExtraFrame(double& step) override;
  void FrameDone() override;

 private:
  bool NextFrame(double& step);
  void Finish();

  Runtime& runtime_;
  Recording rec_;
  std::string name_;
  std::unique_ptr<InputTape::Reader> reader_;
  DeviceFrame live_, last_;
  bool wrote_ = false;  // the devices hold recorded state this frame
  bool armed_ = false, playing_ = false, finished_ = false, matched_ = false;
  bool paused_ = false, halfSpeed_ = false, heldLast_ = false;
  double skipLeft_ = 0;
  long long frame_ = 0;
};

}  // namespace pl
