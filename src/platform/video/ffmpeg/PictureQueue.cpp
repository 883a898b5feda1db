/*
 * Lends ring buffers to two threads so that pixels are written and read outside the lock. The
 * worker fills the slot from BeginWrite and publishes it with EndWrite; the main thread uses
 * Front's slot and frees it with Pop. One mutex guards the positions and flags, and one condition
 * variable wakes both sides.
 */
#include "platform/video/ffmpeg/PictureQueue.h"

namespace pl {

PictureQueue::PictureQueue(size_t capacity, size_t bytesPerPicture) : ring_(capacity ? capacity : 1) {
  for (Picture& p : ring_) p.rgba.resize(bytesPerPicture);
}

PictureQueue::Picture* PictureQueue::BeginWrite() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return stopped_ || count_ < ring_.size(); });
  if (stopped_) return nullptr;
  writing_ = true;
  // The slot just past the queued ones, which Front cannot return yet: with 6 slots, head_ 4 and
  // count_ 3 it is 7 % 6 = 1.
  return &ring_[(head_ + count_) % ring_.size()];
}

void PictureQueue::EndWrite() {
  {
    std::lock_guard lock(mutex_);
    if (!writing_) return;
    writing_ = false;
    ++count_;
  }
  changed_.notify_all();
}

void PictureQueue::Finish(bool failed) {
  {
    std::lock_guard lock(mutex_);
    finished_ = true;
    failed_ = failed;
  }
  changed_.notify_all();
}

PictureQueue::Picture* PictureQueue::Front(std::chrono::microseconds wait) {
  std::unique_lock lock(mutex_);
  // Finish also ends this wait, so a clip's end does not cost the full timeout.
  if (count_ == 0 && !finished_ && wait.count() > 0)
    changed_.wait_for(lock, wait, [&] { return count_ > 0 || finished_; });
  return count_ ? &ring_[head_] : nullptr;
}

void PictureQueue::Pop() {
  {
    std::lock_guard lock(mutex_);
    if (!count_) return;
    head_ = (head_ + 1) % ring_.size();
    --count_;
  }
  changed_.notify_all();
}

bool PictureQueue::finished() const {
  std::lock_guard lock(mutex_);
  return finished_;
}

bool PictureQueue::failed() const {
  std::lock_guard lock(mutex_);
  return failed_;
}

void PictureQueue::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopped_ = true;
  }
  changed_.notify_all();
}

void PictureQueue::Reset() {
  std::lock_guard lock(mutex_);
  head_ = count_ = 0;
  writing_ = finished_ = failed_ = stopped_ = false;
}

}  // namespace pl
