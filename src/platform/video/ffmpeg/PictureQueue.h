#pragma once
// The decoded pictures waiting to be shown: a fixed ring of RGBA buffers
// filled by one worker thread and emptied by the main thread. The worker
// blocks while every buffer is full, which keeps decoding a few pictures
// ahead of the clock and no further. No buffer is allocated after start-up.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

namespace pl {

class PictureQueue {
 public:
  struct Picture {
    std::vector<uint8_t> rgba;
    double time = 0;  // seconds from the clip's start
  };

  PictureQueue(size_t capacity, size_t bytesPerPicture);

  // Worker: the next free buffer, waiting for one; null once Stop() was called.
  Picture* BeginWrite();
  void EndWrite();
  // Worker: no more pictures will come; `failed` when the data was damaged.
  void Finish(bool failed);

  // Main thread: the oldest picture, waiting at most `wait` for one to be
  // decoded (null if none came, or the clip ended). Valid until Pop().
  Picture* Front(std::chrono::microseconds wait);
  void Pop();
  // The worker has finished (pictures may still be queued).
  bool finished() const;
  bool failed() const;

  // Wakes a waiting worker and makes it give up (before joining it).
  void Stop();
  // Empties the queue for a fresh run of the worker (it must not be running).
  void Reset();

 private:
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Picture> ring_;
  size_t head_ = 0, count_ = 0;
  bool writing_ = false, finished_ = false, failed_ = false, stopped_ = false;
};

}  // namespace pl
