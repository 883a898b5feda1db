/*
 * Follows a clip's position by real time and reports its end. While playing, time_ is the real
 * time passed since startReal_; Pause freezes it and Stop returns it to 0. The stream is opened at
 * the first Play and kept until the clip changes or the player is destroyed. A clip that won't
 * open sets endDue_, so its end handlers run from the next Advance and not inside Play.
 */
#include "platform/video/VideoPlayer.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneData.h"
#include "platform/ui/RawImage.h"
#include "platform/video/VideoService.h"

namespace pl {

namespace {
double RealNow() { return Runtime::Current().clock().realtimeSinceStartup(); }
VideoService* FindVideoService() {
  Runtime* rt = Runtime::TryCurrent();
  return rt ? rt->Get<VideoService>() : nullptr;
}
}  // namespace

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Configure(ComponentData& d) {
  d.Read("clip", clip_);
  d.Read("playOnAwake", playOnAwake);
}

void VideoPlayer::Awake() {
  if (VideoService* s = FindVideoService()) s->Add(this);
  if (playOnAwake) Play();
}

void VideoPlayer::OnDisable() { Stop(); }

void VideoPlayer::OnDestroy() {
  Stop();
  stream_.reset();
}

void VideoPlayer::setClip(const std::string& clipName) {
  // Naming the current clip again, once opening it has been tried, leaves playback as it is.
  if (clipName == clip_ && (stream_ || missing_)) return;
  Stop();
  clip_ = clipName;
  stream_.reset();
  missing_ = false;
}

double VideoPlayer::length() const { return stream_ ? stream_->length() : 0.0; }

bool VideoPlayer::Open() {
  if (stream_) return true;
  VideoService* s = FindVideoService();
  if (s && !clip_.empty()) stream_ = s->backend().Open(clip_);
  // An empty name or an absent service counts as missing too. Each further Play tries to open the
  // clip again.
  missing_ = !stream_;
  if (missing_) Log::Write("Video clip not found: " + clip_);
  return !missing_;
}

void VideoPlayer::Play() {
  // A disabled player, or one on a hidden object, does not play.
  if (playing_ || !isActiveAndEnabled()) return;
  if (!Open()) {
    endDue_ = true;  // reported as ended (time 0, length 0) at the end of the frame
    return;
  }
  if (time_ >= std::min(length(), stream_->endOfPictures())) time_ = 0;  // played to the end before: from the start again
  // Resuming at 3 s when the real time is 100 gives 97, so at 101 the position is 4 s.
  startReal_ = RealNow() - time_;
  playing_ = true;
  paused_ = false;
  stream_->SetPlaying(true);
  DeliverFrame();
}

void VideoPlayer::Pause() {
  if (!playing_) return;
  time_ = std::min(RealNow() - startReal_, length());
  playing_ = false;
  paused_ = true;
  stream_->SetPlaying(false);
}

void VideoPlayer::Stop() {
  if (stream_ && playing_) stream_->SetPlaying(false);
  // Clearing endDue_ also cancels an end that has not been reported yet.
  playing_ = paused_ = endDue_ = false;
  time_ = 0;
}

void VideoPlayer::DeliverFrame() {
  if (!stream_ || !stream_->FrameAt(time_, frame_)) return;
  if (auto* image = gameObject().GetComponent<RawImage>())
    image->SetFrame(frame_.rgba.data(), frame_.width, frame_.height, frame_.stride);
}

void VideoPlayer::Advance(double realNow) {
  bool ended = false;
  if (endDue_) {
    endDue_ = false;
    ended = true;
  } else if (playing_) {
    // A clip of 7.5 s whose pictures stop at 5 s ends at 5.
    double end = std::min(length(), stream_->endOfPictures());
    time_ = std::min(realNow - startReal_, end);
    DeliverFrame();
    if (time_ >= end) {
      // Settled before the handlers run, so that a handler can call Play, which does nothing while
      // playing_ is true.
      playing_ = false;
      stream_->SetPlaying(false);
      ended = true;
    }
  }
  if (!ended) return;
  // Handlers may add or remove handlers; each one present now is called once.
  auto handlers = endHandlers_;
  for (auto& [id, fn] : handlers) fn(*this);
}

int VideoPlayer::AddEndReached(EndHandler handler) {
  endHandlers_.emplace_back(nextHandler_, std::move(handler));
  return nextHandler_++;
}

void VideoPlayer::RemoveEndReached(int id) {
  endHandlers_.erase(std::remove_if(endHandlers_.begin(), endHandlers_.end(), [id](auto& h) { return h.first == id; }),
                     endHandlers_.end());
}

}  // namespace pl
