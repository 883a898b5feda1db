#pragma once
// Plays one video clip (by resource name below "video/") in real time, so it
// runs while game time is stopped. Each new picture is written into the
// RawImage on the same object. When the clip reaches its end, the end-of-clip
// handlers run on the main thread, at the end of that frame.
//
// A disabled player (or one on an inactive object) does not play, and
// disabling a playing one stops it.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/video/VideoStream.h"

namespace pl {

class VideoService;

class VideoPlayer : public Component {
 public:
  VideoPlayer();
  ~VideoPlayer() override;

  // The clip to play; changing it stops the player and rewinds.
  const std::string& clip() const { return clip_; }
  void setClip(const std::string& clipName);
  bool playOnAwake = false;

  void Play();
  void Pause();
  void Stop();
  bool isPlaying() const { return playing_; }
  bool isPaused() const { return paused_; }
  // Seconds from the start of the clip.
  double time() const { return time_; }
  // Seconds; 0 while no clip is open or when it could not be opened.
  double length() const;
  // A clip that could not be opened ends at once, at time 0 with length 0.
  bool clipMissing() const { return missing_; }

  // End-of-clip handlers, called with this player.
  using EndHandler = std::function<void(VideoPlayer&)>;
  int AddEndReached(EndHandler handler);
  void RemoveEndReached(int id);

  // Called by the video service at the end of every frame.
  void Advance(double realNow);

  void Configure(ComponentData& d) override;
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool Open();
  void DeliverFrame();

  std::string clip_;
  std::unique_ptr<VideoStream> stream_;
  VideoFrame frame_;
  bool playing_ = false, paused_ = false, missing_ = false, endDue_ = false;
  double time_ = 0;
  double startReal_ = 0;  // real time at which time_ was 0
  std::vector<std::pair<int, EndHandler>> endHandlers_;
  int nextHandler_ = 1;
};

}  // namespace pl
