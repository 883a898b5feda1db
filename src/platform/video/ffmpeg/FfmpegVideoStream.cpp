#include "platform/video/ffmpeg/FfmpegVideoStream.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "platform/audio/AudioStream.h"
#include "platform/core/Log.h"
#include "platform/video/ffmpeg/FfmpegDecoder.h"
#include "platform/video/ffmpeg/PictureQueue.h"
#include "platform/video/ffmpeg/SoundQueue.h"

namespace pl {

namespace {

// How long the main thread waits for a picture that is not decoded yet.
constexpr std::chrono::microseconds kPictureWait{40000};
// A clip whose pictures stop this close to its length ended normally.
constexpr double kEndSlack = 0.1;
// Seconds of sound the ring holds (the worker waits when it is full).
constexpr double kSoundRing = 4.0;
// WebM stores times in whole milliseconds, so a picture may be stamped up to
// half a millisecond after its moment: one that is due within a millisecond
// counts as due.
constexpr double kDueSlack = 0.001;

}  // namespace

std::unique_ptr<FfmpegVideoStream> FfmpegVideoStream::Open(const std::string& path, const std::string& clipName,
                                                           std::string* error) {
  auto decoder = FfmpegDecoder::Open(path, error);
  if (!decoder) return nullptr;
  std::unique_ptr<FfmpegVideoStream> s(new FfmpegVideoStream());
  s->clipName_ = clipName;
  s->length_ = decoder->length();
  s->width_ = decoder->width();
  s->height_ = decoder->height();
  s->pictures_ = std::make_unique<PictureQueue>(kPicturesAhead, static_cast<size_t>(s->width_) * s->height_ * 4);
  if (decoder->hasSound()) {
    s->sound_ = std::make_unique<SoundQueue>(decoder->soundChannels(), decoder->soundRate(), kSoundRing);
    s->audio_ = std::make_unique<AudioStream>(decoder->soundChannels(), decoder->soundRate());
    s->soundChunk_.resize(static_cast<size_t>(decoder->soundRate() / 10) * decoder->soundChannels());
  }
  s->decoder_ = std::move(decoder);
  s->StartWorker();
  return s;
}

FfmpegVideoStream::~FfmpegVideoStream() { StopWorker(); }

void FfmpegVideoStream::StartWorker() {
  pictures_->Reset();
  if (sound_) sound_->Reset();
  decodedEnd_ = 0;
  workerError_.clear();
  worker_ = std::thread([this] { Run(); });
}

void FfmpegVideoStream::StopWorker() {
  if (!worker_.joinable()) return;
  pictures_->Stop();
  if (sound_) sound_->Stop();
  worker_.join();
}

void FfmpegVideoStream::Run() {
  const double frame = decoder_->frameDuration();
  for (;;) {
    switch (decoder_->Next()) {
      case FfmpegDecoder::Step::Picture: {
        PictureQueue::Picture* p = pictures_->BeginWrite();
        if (!p) return;
        decoder_->ConvertPicture(p->rgba.data());
        p->time = decoder_->pictureTime();
        double end = p->time + frame;
        pictures_->EndWrite();
        // After the picture is queued: a main thread that sees the new end finds the picture too.
        decodedEnd_ = std::max(decodedEnd_.load(), end);
        break;
      }
      case FfmpegDecoder::Step::Sound:
        if (sound_ && !sound_->Write(decoder_->sound(), decoder_->soundFrames(), decoder_->soundTime())) return;
        break;
      case FfmpegDecoder::Step::End:
        pictures_->Finish(false);
        return;
      case FfmpegDecoder::Step::Error:
        workerError_ = decoder_->error();
        pictures_->Finish(true);
        return;
    }
  }
}

double FfmpegVideoStream::endOfPictures() const {
  if (!pictures_->finished()) return length_;
  double end = decodedEnd_.load();
  // A clean end a frame or so short of the container's length is the end.
  if (!pictures_->failed() && end >= length_ - kEndSlack) return length_;
  return std::min(end, length_);
}

bool FfmpegVideoStream::FrameAt(double seconds, VideoFrame& out) {
  if (seconds + 1e-6 < lastAsked_) {  // played again from the start
    StopWorker();
    decoder_->Rewind();
    if (audio_) audio_->Flush();
    StartWorker();
  }
  lastAsked_ = seconds;

  bool got = false;
  const size_t bytes = static_cast<size_t>(width_) * height_ * 4;
  if (out.rgba.size() != bytes) out.rgba.resize(bytes);  // once per clip size
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + kPictureWait;
  for (;;) {
    // Wait only while the picture due now is not decoded yet.
    bool behind = !pictures_->finished() && decodedEnd_.load() <= seconds + kDueSlack;
    auto left = behind ? std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now())
                       : std::chrono::microseconds(0);
    PictureQueue::Picture* p = pictures_->Front(std::max(left, std::chrono::microseconds(0)));
    if (!p || p->time > seconds + kDueSlack) break;
    out.rgba.swap(p->rgba);  // both buffers keep their size: no copy, no allocation
    pictures_->Pop();
    got = true;
  }
  if (got) {
    out.width = width_;
    out.height = height_;
    out.stride = width_ * 4;
  }
  if (pictures_->finished() && !errorLogged_) {
    double end = decodedEnd_.load();
    bool failed = pictures_->failed();
    if (failed || end < length_ - kEndSlack) {
      errorLogged_ = true;
      char at[64];
      std::snprintf(at, sizeof at, "%.2f of %.2f s", end, length_);
      Log::Write("Video clip damaged: " + clipName_ + ": " + (failed ? workerError_ : std::string("cut short")) +
                 ", pictures end at " + at);
    }
  }
  FeedSound(seconds);
  return got;
}

void FfmpegVideoStream::FeedSound(double seconds) {
  if (!sound_ || !audio_) return;
  const size_t channels = static_cast<size_t>(audio_->channels());
  const size_t chunkFrames = soundChunk_.size() / channels;
  const double rate = audio_->frequency();
  // Sound already late (decoding caught up after a stall) is dropped, so the
  // sound never trails the pictures.
  while (sound_->available() > 0 && sound_->readTime() < seconds - 0.05) {
    size_t late = static_cast<size_t>((seconds - sound_->readTime()) * rate) + 1;
    if (!sound_->Read(soundChunk_.data(), std::min(late, chunkFrames))) break;
  }
  while (sound_->available() > 0 && sound_->readTime() < seconds + kSoundLead) {
    size_t n = sound_->Read(soundChunk_.data(), chunkFrames);
    if (!n) break;
    audio_->Queue(soundChunk_.data(), n);
  }
}

void FfmpegVideoStream::SetPlaying(bool playing) {
  if (!audio_) return;
  if (playing)
    audio_->Play();
  else
    audio_->Pause();
}

}  // namespace pl
