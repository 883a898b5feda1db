/*
 * Copies sound through a ring whose positions count frames, not single samples. Write blocks for
 * room and may deliver in several pieces; Read takes what is there and never waits for more. The
 * clip time of the next frame follows from the first write's time and the frames read since.
 */
#include "platform/video/ffmpeg/SoundQueue.h"

#include <algorithm>
#include <cstring>

namespace pl {

SoundQueue::SoundQueue(int channels, int rate, double seconds)
    : channels_(std::max(channels, 1)),
      rate_(std::max(rate, 1)),
      capacityFrames_(std::max<size_t>(1, static_cast<size_t>(seconds * rate_))) {
  ring_.resize(capacityFrames_ * static_cast<size_t>(channels_));
}

bool SoundQueue::Write(const int16_t* in, size_t frames, double time) {
  const size_t ch = static_cast<size_t>(channels_);
  while (frames > 0) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return stopped_ || count_ < capacityFrames_; });
    if (stopped_) return false;
    if (!started_) {
      started_ = true;
      startTime_ = time;
    }
    size_t tail = (head_ + count_) % capacityFrames_;
    // A piece stops at the ring's end. With capacity 10, head_ 6 and count_ 2, writing 5 frames
    // copies 2 at slot 8, then 3 at slot 0.
    size_t n = std::min({frames, capacityFrames_ - count_, capacityFrames_ - tail});
    std::memcpy(&ring_[tail * ch], in, n * ch * sizeof(int16_t));
    count_ += n;
    in += n * ch;
    frames -= n;
    lock.unlock();
    changed_.notify_all();
  }
  return true;
}

size_t SoundQueue::Read(int16_t* out, size_t maxFrames) {
  const size_t ch = static_cast<size_t>(channels_);
  size_t done = 0;
  {
    std::lock_guard lock(mutex_);
    while (done < maxFrames && count_ > 0) {
      size_t n = std::min({maxFrames - done, count_, capacityFrames_ - head_});
      std::memcpy(out + done * ch, &ring_[head_ * ch], n * ch * sizeof(int16_t));
      head_ = (head_ + n) % capacityFrames_;
      count_ -= n;
      done += n;
    }
    framesRead_ += done;
  }
  // Reading made room, so a blocked Write can go on.
  if (done) changed_.notify_all();
  return done;
}

double SoundQueue::readTime() const {
  std::lock_guard lock(mutex_);
  // Starting at 0 with a rate of 48000, 12000 frames read give 0.25 s.
  return startTime_ + static_cast<double>(framesRead_) / rate_;
}

size_t SoundQueue::available() const {
  std::lock_guard lock(mutex_);
  return count_;
}

void SoundQueue::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopped_ = true;
  }
  changed_.notify_all();
}

void SoundQueue::Reset() {
  std::lock_guard lock(mutex_);
  head_ = count_ = framesRead_ = 0;
  startTime_ = 0;
  started_ = stopped_ = false;
}

}  // namespace pl
