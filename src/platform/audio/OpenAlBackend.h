#pragma once
// The sound card through OpenAL Soft: one device and context, a fixed pool of
// sources (voices), and one buffer per clip, uploaded when the clip first
// plays and released once the clip is gone and no voice uses it. Long music
// (streamed clips) is instead decoded as it plays into a few small buffers
// queued on its voice, refilled by a feeder thread as they are heard.
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace pl {

class OpenAlBackend final : public AudioBackend {
 public:
  static constexpr int kVoices = 32;

  // Null with `why` set when the device (null = the default one) or a
  // context cannot be opened.
  static std::unique_ptr<OpenAlBackend> Open(const char* deviceName, std::string* why);
  ~OpenAlBackend() override;

  const char* name() const override { return "openal"; }
  int Start(const std::shared_ptr<AudioClip>& clip, float offset, float gain, float pitch, bool loop) override;
  void Set(int voice, float gain, float pitch, bool loop) override;
  void SetPaused(int voice, bool paused) override;
  void Seek(int voice, float offset) override;
  void Stop(int voice) override;
  void SetMasterGain(float gain) override;
  void EndFrame() override;

  int OpenStream(int channels, int frequency) override;
  void QueueStream(int stream, const int16_t* interleaved, size_t frames) override;
  float StreamQueued(int stream) override;
  void SetStream(int stream, float gain, bool playing) override;
  void FlushStream(int stream) override;
  void CloseStream(int stream) override;

 private:
  struct Buffer {
    std::weak_ptr<AudioClip> clip;
    unsigned int id = 0;
    int users = 0;
  };
  struct Feed;  // a voice playing a streamed clip
  struct Voice {
    unsigned int source = 0;
    const AudioClip* clip = nullptr;  // null = free
    std::shared_ptr<Feed> feed;  // shared with the feeder while it decodes
  };
  // About 0.75 s of sound decoded ahead, in buffers of 0.19 s at 44.1 kHz.
  static constexpr int kFeedBuffers = 4;
  static constexpr size_t kFeedFrames = 8192;

  struct Stream {
    unsigned int source = 0;
    int channels = 1, frequency = 0;
    std::vector<unsigned int> spare;  // buffers already heard, for reuse
    std::deque<size_t> queued;        // frames per queued buffer, oldest first
    bool playing = false, open = false;
  };

  OpenAlBackend() = default;
  Stream* FindStream(int s) {
    return s >= 0 && s < static_cast<int>(streams_.size()) && streams_[s].open ? &streams_[s] : nullptr;
  }
  void Reclaim(Stream& s);
  int StartFeed(int voice, const std::shared_ptr<AudioClip>& clip);
  // These three run under the feed's lock. FillAndQueue decodes into
  // `buffer` and queues it; false at the end of a clip that does not loop.
  bool FillAndQueue(Feed& f, unsigned int buffer);
  void QueueFrom(Feed& f, float offset);
  void Refill(Feed& f);
  void StopFeed(Voice& v);
  void FeedLoop();
  unsigned int BufferFor(const std::shared_ptr<AudioClip>& clip);
  bool Valid(int voice) const { return voice >= 0 && voice < static_cast<int>(voices_.size()) && voices_[voice].clip; }

  void* device_ = nullptr;
  void* context_ = nullptr;
  std::vector<Voice> voices_;
  std::unordered_map<const AudioClip*, Buffer> buffers_;
  std::vector<Stream> streams_;

  // Guards the voices and buffers between the game's thread and the feeder
  // (which holds it only to list the voices it feeds).
  std::mutex mutex_;
  std::condition_variable wake_;
  std::thread feeder_;
  bool quit_ = false;
};

}  // namespace pl
