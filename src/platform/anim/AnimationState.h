#pragma once
// One clip's playback on an Animation: what the game may read and set.
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"

namespace pl {

class AnimationState {
 public:
  AnimationState(std::string name, std::shared_ptr<const AnimationClip> clip)
      : name_(std::move(name)), clip_(std::move(clip)) {}

  // A higher layer overrides lower ones on the bones it animates, as far as
  // its states' weights go (weight 1: fully; 0.4: 40 %, the rest from below).
  int layer = 0;
  WrapMode wrapMode = WrapMode::Default;
  float speed = 1.0f;   // 2 = twice as fast; game time
  float weight = 0.0f;  // 0..1, moved by CrossFade, set to 1 by Play
  float time = 0.0f;    // seconds since the start (grows past length when looping)
  bool enabled = false; // playing: advances and contributes to the pose

  const std::string& name() const { return name_; }
  const AnimationClip& clip() const { return *clip_; }
  float length() const { return clip_->length(); }
  WrapMode effectiveWrapMode() const {
    if (wrapMode != WrapMode::Default) return wrapMode;
    return clip_->wrapMode() == WrapMode::Default ? WrapMode::Once : clip_->wrapMode();
  }
  float normalizedTime() const { return length() > 0 ? time / length() : 0.0f; }

 private:
  friend class Animation;
  std::string name_;
  std::shared_ptr<const AnimationClip> clip_;
  // A fade moves `weight` towards `fadeTarget` at `fadeRate` per second;
  // `stopAtZero` ends the state once it has faded out.
  float fadeTarget = 0.0f;
  float fadeRate = 0.0f;
  bool stopAtZero = false;
  std::vector<int> trackBones;  // per clip track, the Animation's bone index
};

}  // namespace pl
