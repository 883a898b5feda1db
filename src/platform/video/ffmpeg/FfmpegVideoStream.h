#pragma once
// One clip decoded by FFmpeg. A worker thread reads and decodes the file in
// order, a few pictures ahead of the clock (PictureQueue) and up to a few
// seconds of sound ahead (SoundQueue). On the main thread, FrameAt(t):
//  1. after a jump back in time (a replay) restarts the worker at the start;
//  2. takes every queued picture due by t and keeps the newest (late
//     pictures are dropped, never shown late); while the picture due at t
//     is not decoded yet it waits for the worker, at most 40 ms a frame
//     (right after opening, or when decoding falls behind);
//  3. hands the sound due by t + kSoundLead to the audio stream.
// Damaged data ends the pictures where they stop: endOfPictures() then gives
// that time, so the player reports an early end, and the reason is logged once.
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/video/VideoStream.h"

namespace pl {

class AudioStream;
class FfmpegDecoder;
class PictureQueue;
class SoundQueue;

class FfmpegVideoStream final : public VideoStream {
 public:
  // Seconds of sound handed to the mixer ahead of the picture clock.
  static constexpr double kSoundLead = 0.25;
  // Pictures decoded ahead of the clock.
  static constexpr size_t kPicturesAhead = 6;

  // Null (with `error`) when the file cannot be opened as a clip.
  static std::unique_ptr<FfmpegVideoStream> Open(const std::string& path, const std::string& clipName,
                                                 std::string* error);
  ~FfmpegVideoStream() override;

  double length() const override { return length_; }
  double endOfPictures() const override;
  int width() const override { return width_; }
  int height() const override { return height_; }
  bool FrameAt(double seconds, VideoFrame& out) override;
  void SetPlaying(bool playing) override;

 private:
  FfmpegVideoStream() = default;
  void StartWorker();
  void StopWorker();
  void Run();
  void FeedSound(double seconds);

  std::string clipName_;
  std::unique_ptr<FfmpegDecoder> decoder_;
  std::unique_ptr<PictureQueue> pictures_;
  std::unique_ptr<SoundQueue> sound_;
  std::unique_ptr<AudioStream> audio_;
  std::vector<int16_t> soundChunk_;  // main thread's hand-over buffer
  std::thread worker_;
  double length_ = 0;
  int width_ = 0, height_ = 0;
  double lastAsked_ = 0;
  bool errorLogged_ = false;
  // Written by the worker, read by the main thread.
  std::atomic<double> decodedEnd_{0};  // end of the last decoded picture
  std::string workerError_;            // set before PictureQueue::Finish(true)
};

}  // namespace pl
