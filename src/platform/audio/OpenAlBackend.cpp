/*
 * Plays clips on a fixed pool of OpenAL sources and pushes raw sample streams through sources of
 * their own. Start takes the first free voice, then either attaches a buffer holding the whole
 * clip or sets up a feed, whose small buffers a feeder thread decodes and queues again. mutex_
 * guards the voices and the buffer table, and each feed has its own lock, taken after mutex_ where
 * both are held. The stream functions take no lock, so their calls must not overlap. A voice stays
 * taken until Stop, even when its sound has run out.
 */
#include "platform/audio/OpenAlBackend.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <chrono>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDecoder.h"

namespace pl {
namespace {

ALCdevice* Dev(void* p) { return static_cast<ALCdevice*>(p); }
ALCcontext* Ctx(void* p) { return static_cast<ALCcontext*>(p); }

ALenum Format(int channels) { return channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16; }

}  // namespace

// The feeder decodes under the feed's own lock, not the backend's, so the
// game's thread waits on a decode only when it touches that very voice.
struct OpenAlBackend::Feed {
  std::mutex lock;
  ALuint source = 0;
  std::shared_ptr<AudioClip> clip;  // keeps the encoded file alive
  std::unique_ptr<OggReader> reader;
  ALuint buffers[kFeedBuffers] = {};
  std::vector<int16_t> scratch;
  bool loop = false;
  // A seek during a pause leaves the source stopped rather than paused, so the pause is remembered
  // here for Refill and SetPaused.
  bool paused = false;
  bool ended = false;    // the last sound of a clip that does not loop is queued
  bool stopped = false;  // the voice let go of it: the feeder leaves it alone
};

std::unique_ptr<OpenAlBackend> OpenAlBackend::Open(const char* deviceName, std::string* why) {
  ALCdevice* device = alcOpenDevice(deviceName);
  if (!device) {
    if (why) *why = deviceName ? std::string("device '") + deviceName + "' failed to open" : "the default device failed to open";
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    if (why) *why = "no OpenAL context";
    return nullptr;
  }
  std::unique_ptr<OpenAlBackend> b(new OpenAlBackend());
  b->device_ = device;
  b->context_ = context;
  // Every sound is heard at the listener: sources sit on it.
  alDistanceModel(AL_NONE);
  // The driver may grant fewer sources than kVoices; the pool then ends early, and its size bounds
  // the voice numbers.
  for (int i = 0; i < kVoices; ++i) {
    ALuint s = 0;
    alGenSources(1, &s);
    if (alGetError() != AL_NO_ERROR) break;
    alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(s, AL_POSITION, 0, 0, 0);
    b->voices_.push_back(Voice{s, nullptr});
  }
  return b;
}

OpenAlBackend::~OpenAlBackend() {
  {
    // Set under the mutex so that the feeder cannot miss it between testing quit_ and going to
    // sleep.
    std::lock_guard<std::mutex> lock(mutex_);
    quit_ = true;
  }
  wake_.notify_all();
  // The feeder needs mutex_ to leave its loop, so the join must come after the lock above is
  // released. There is no thread to join if no streamed clip ever started.
  if (feeder_.joinable()) feeder_.join();
  for (int i = 0; i < static_cast<int>(streams_.size()); ++i) CloseStream(i);
  for (auto& v : voices_) {
    if (v.feed) StopFeed(v);
    alSourceStop(v.source);
    alSourcei(v.source, AL_BUFFER, 0);
    alDeleteSources(1, &v.source);
  }
  // Only now does no source hold these buffers; OpenAL refuses to delete a buffer that is still
  // attached.
  for (auto& [clip, buf] : buffers_) alDeleteBuffers(1, &buf.id);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(Ctx(context_));
  alcCloseDevice(Dev(device_));
}

// Returns the clip's buffer, uploading it on first use, or 0 when the upload fails or the table
// entry cannot be replaced.
unsigned int OpenAlBackend::BufferFor(const std::shared_ptr<AudioClip>& clip) {
  auto it = buffers_.find(clip.get());
  // The same address may belong to a newer clip once the old one died.
  if (it != buffers_.end() && it->second.clip.lock() != clip) {
    // A voice may still be playing the old clip's buffer, so the entry is dropped only when nobody
    // uses it. Otherwise the 0 makes Start give up on this sound.
    if (it->second.users == 0) {
      alDeleteBuffers(1, &it->second.id);
      buffers_.erase(it);
      it = buffers_.end();
    } else {
      return 0;
    }
  }
  if (it == buffers_.end()) {
    ALuint id = 0;
    alGenBuffers(1, &id);
    const auto& s = clip->samples();
    alBufferData(id, Format(clip->channels()), s.data(),
                 static_cast<ALsizei>(s.size() * sizeof(int16_t)), clip->frequency());
    if (alGetError() != AL_NO_ERROR) {
      alDeleteBuffers(1, &id);
      return 0;
    }
    it = buffers_.emplace(clip.get(), Buffer{clip, id, 0}).first;
    clip->SamplesCopied();
  }
  return it->second.id;
}

int OpenAlBackend::Start(const std::shared_ptr<AudioClip>& clip, float offset, float gain, float pitch, bool loop) {
  if (!clip || clip->frames() == 0) return -1;
  std::lock_guard<std::mutex> lock(mutex_);
  int free = -1;
  for (int i = 0; i < static_cast<int>(voices_.size()); ++i)
    if (!voices_[i].clip) {
      free = i;
      break;
    }
  if (free < 0) return -1;  // every voice busy: this sound is not heard, its state is still kept
  if (clip->streamed()) {
    if (StartFeed(free, clip) < 0) return -1;
    Voice& v = voices_[free];
    std::lock_guard<std::mutex> feedLock(v.feed->lock);
    v.feed->loop = loop;
    alSourcef(v.source, AL_GAIN, gain);
    alSourcef(v.source, AL_PITCH, pitch);
    alSourcei(v.source, AL_LOOPING, AL_FALSE);  // the feed loops the sound itself
    // Up to four buffers are filled before playback begins: 4 x 8192 = 32768 frames, about 0.74 s
    // at 44100 Hz.
    QueueFrom(*v.feed, offset);
    alSourcePlay(v.source);
    // Started with the first streamed clip and kept until the destructor. It waits on mutex_ until
    // this call returns.
    if (!feeder_.joinable()) feeder_ = std::thread([this] { FeedLoop(); });
    return free;
  }
  ALuint buffer = BufferFor(clip);
  if (!buffer) return -1;
  Voice& v = voices_[free];
  v.clip = clip.get();
  // Keeps the buffer from being deleted while the voice plays, even if the clip itself dies; Stop
  // takes it back.
  ++buffers_[clip.get()].users;
  alSourcei(v.source, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcef(v.source, AL_GAIN, gain);
  alSourcef(v.source, AL_PITCH, pitch);
  alSourcei(v.source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  alSourcef(v.source, AL_SEC_OFFSET, offset);
  alSourcePlay(v.source);
  return free;
}

void OpenAlBackend::Set(int voice, float gain, float pitch, bool loop) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!Valid(voice)) return;
  Voice& v = voices_[voice];
  alSourcef(v.source, AL_GAIN, gain);
  alSourcef(v.source, AL_PITCH, pitch);
  if (v.feed) {
    std::lock_guard<std::mutex> feedLock(v.feed->lock);
    // Read when the decoder next reaches the end of the sound, so buffers already queued play on
    // unchanged.
    v.feed->loop = loop;
  } else {
    alSourcei(v.source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  }
}

void OpenAlBackend::SetPaused(int voice, bool paused) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!Valid(voice)) return;
  Voice& v = voices_[voice];
  std::unique_lock<std::mutex> feedLock;
  if (v.feed) feedLock = std::unique_lock<std::mutex>(v.feed->lock);
  ALint state = 0;
  alGetSourcei(v.source, AL_SOURCE_STATE, &state);
  if (paused && state == AL_PLAYING) alSourcePause(v.source);
  // A streamed voice sought during a pause is stopped with fresh buffers queued, so the feed's
  // flag decides for it. A voice that simply finished is left alone and does not play again.
  if (!paused && (state == AL_PAUSED || (v.feed && v.feed->paused && state != AL_PLAYING))) alSourcePlay(v.source);
  // Written last, because the test above needs the previous value.
  if (v.feed) v.feed->paused = paused;
}

void OpenAlBackend::Seek(int voice, float offset) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!Valid(voice)) return;
  Voice& v = voices_[voice];
  if (!v.feed) {
    alSourcef(v.source, AL_SEC_OFFSET, offset);
    return;
  }
  std::lock_guard<std::mutex> feedLock(v.feed->lock);
  QueueFrom(*v.feed, offset);
  // QueueFrom left the source stopped; a paused voice stays so until SetPaused resumes it.
  if (!v.feed->paused) alSourcePlay(v.source);
}

void OpenAlBackend::Stop(int voice) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!Valid(voice)) return;
  Voice& v = voices_[voice];
  if (v.feed) {
    StopFeed(v);
    return;
  }
  alSourceStop(v.source);
  alSourcei(v.source, AL_BUFFER, 0);
  // The entry still exists, since neither EndFrame nor BufferFor erases one that has users. The
  // buffer stays for the next Start of the same clip.
  --buffers_[v.clip].users;
  v.clip = nullptr;
}

void OpenAlBackend::SetMasterGain(float gain) {
  // Headroom: the sounds are mastered near full scale, and the splash's
  // jingle over the title music, or a landing over a pickup, would sum past
  // it and clip.
  constexpr float kHeadroom = 0.7f;
  alListenerf(AL_GAIN, gain * kHeadroom);
}

// The voice is written only once the reader and the buffers exist, so after a -1 it is still free.
int OpenAlBackend::StartFeed(int voice, const std::shared_ptr<AudioClip>& clip) {
  auto feed = std::make_shared<Feed>();
  feed->source = voices_[voice].source;
  feed->clip = clip;
  feed->reader = OggReader::Open(clip->encoded());
  if (!feed->reader) return -1;
  alGenBuffers(kFeedBuffers, feed->buffers);
  if (alGetError() != AL_NO_ERROR) return -1;
  feed->scratch.resize(kFeedFrames * static_cast<size_t>(feed->reader->channels()));
  Voice& v = voices_[voice];
  v.clip = clip.get();
  v.feed = std::move(feed);
  return voice;
}

// Returns false only when not a single frame was read; a short last buffer is still queued and
// returns true with `ended` set.
bool OpenAlBackend::FillAndQueue(Feed& f, unsigned int buffer) {
  const int channels = f.reader->channels();
  size_t got = 0;
  bool wrapped = false;
  for (;;) {
    const size_t n = f.reader->Read(f.scratch.data() + got * static_cast<size_t>(channels), kFeedFrames - got);
    got += n;
    if (got == kFeedFrames) break;
    // The end of the sound: a looping clip goes on from its start in the
    // same buffer, so the loop has no seam.
    if (n == 0 && wrapped) break;  // nothing to loop over
    // A short read counts as the end of the sound. With 3000 frames left in a looping clip, the
    // first read gives 3000, the reader goes back to 0 and the next read asks for the other 5192.
    if (!f.loop || !f.reader->Seek(0)) break;
    wrapped = true;
  }
  if (got < kFeedFrames) f.ended = true;
  if (got == 0) return false;
  alBufferData(buffer, Format(channels), f.scratch.data(),
               static_cast<ALsizei>(got * static_cast<size_t>(channels) * sizeof(int16_t)), f.reader->frequency());
  alSourceQueueBuffers(f.source, 1, &buffer);
  return true;
}

// Drops what is queued and fills the buffers again from `offset` seconds. The source is left
// stopped, so the caller decides whether to play.
void OpenAlBackend::QueueFrom(Feed& f, float offset) {
  alSourceStop(f.source);
  alSourcei(f.source, AL_BUFFER, 0);  // unqueues every buffer
  size_t frame = static_cast<size_t>(std::max(0.0f, offset) * static_cast<float>(f.reader->frequency()));
  const size_t frames = f.reader->frames();
  // In a looping clip of 441000 frames at 44100 Hz, an offset of 12 s is frame 529200, which wraps
  // to 88200, or 2 s.
  if (f.loop && frames > 0) frame %= frames;
  f.ended = false;
  if (!f.reader->Seek(frame)) f.ended = true;
  for (ALuint b : f.buffers)
    if (f.ended || !FillAndQueue(f, b)) break;
}

void OpenAlBackend::Refill(Feed& f) {
  ALint done = 0;
  alGetSourcei(f.source, AL_BUFFERS_PROCESSED, &done);
  // Once the end is queued nothing more is unqueued here; QueueFrom or StopFeed clears the rest.
  for (; done > 0 && !f.ended; --done) {
    ALuint b = 0;
    alSourceUnqueueBuffers(f.source, 1, &b);
    if (!FillAndQueue(f, b)) break;
  }
  // A voice that ran dry (the game stalled longer than the sound queued)
  // stopped by itself: it goes on with what was just decoded.
  ALint state = 0;
  alGetSourcei(f.source, AL_SOURCE_STATE, &state);
  if (state == AL_STOPPED && !f.paused && !f.ended) alSourcePlay(f.source);
}

void OpenAlBackend::StopFeed(Voice& v) {
  {
    std::lock_guard<std::mutex> feedLock(v.feed->lock);
    // The feeder may already hold this feed in its list; the flag keeps it from filling the
    // buffers deleted below.
    v.feed->stopped = true;
    alSourceStop(v.source);
    alSourcei(v.source, AL_BUFFER, 0);
    alDeleteBuffers(kFeedBuffers, v.feed->buffers);
  }
  // Done outside the block above, because this may destroy the feed and its mutex must not be
  // locked then.
  v.feed.reset();
  v.clip = nullptr;
}

void OpenAlBackend::FeedLoop() {
  std::vector<std::shared_ptr<Feed>> feeds;  // taken under the lock, decoded outside it
  std::unique_lock<std::mutex> lock(mutex_);
  while (!quit_) {
    for (Voice& v : voices_)
      if (v.feed) feeds.push_back(v.feed);
    lock.unlock();
    for (const auto& f : feeds) {
      std::lock_guard<std::mutex> feedLock(f->lock);
      if (!f->stopped) Refill(*f);
    }
    // This may drop the last reference to a feed stopped meanwhile, freeing its reader while
    // mutex_ is not held.
    feeds.clear();
    lock.lock();
    // A buffer lasts about 186 ms at 44100 Hz and normal pitch, so the feeder looks some nine
    // times per buffer.
    wake_.wait_for(lock, std::chrono::milliseconds(20), [this] { return quit_; });
  }
}

void OpenAlBackend::EndFrame() {
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto it = buffers_.begin(); it != buffers_.end();) {
    // The table holds clips weakly, so it never keeps one alive. A buffer goes only when its clip
    // is gone and no voice plays it.
    if (it->second.users == 0 && it->second.clip.expired()) {
      alDeleteBuffers(1, &it->second.id);
      it = buffers_.erase(it);
    } else {
      ++it;
    }
  }
}

int OpenAlBackend::OpenStream(int channels, int frequency) {
  ALuint source = 0;
  alGenSources(1, &source);
  if (alGetError() != AL_NO_ERROR) return -1;
  alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
  Stream s;
  s.source = source;
  s.channels = channels;
  s.frequency = frequency;
  s.open = true;
  // A closed slot is reused before the list grows, so a number may later name another stream.
  for (size_t i = 0; i < streams_.size(); ++i)
    if (!streams_[i].open) {
      streams_[i] = std::move(s);
      return static_cast<int>(i);
    }
  streams_.push_back(std::move(s));
  return static_cast<int>(streams_.size() - 1);
}

// Moves heard buffers to `spare` and drops their frame counts from the front of `queued`, keeping
// that list in step with the source's own queue.
void OpenAlBackend::Reclaim(Stream& s) {
  ALint done = 0;
  alGetSourcei(s.source, AL_BUFFERS_PROCESSED, &done);
  for (; done > 0 && !s.queued.empty(); --done) {
    ALuint b = 0;
    alSourceUnqueueBuffers(s.source, 1, &b);
    s.spare.push_back(b);
    s.queued.pop_front();
  }
}

void OpenAlBackend::QueueStream(int stream, const int16_t* interleaved, size_t frames) {
  Stream* s = FindStream(stream);
  if (!s) return;
  Reclaim(*s);
  ALuint b = 0;
  if (!s->spare.empty()) {
    b = s->spare.back();
    s->spare.pop_back();
  } else {
    alGenBuffers(1, &b);
  }
  // OpenAL copies the samples, so the caller may reuse its memory at once.
  alBufferData(b, s->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, interleaved,
               static_cast<ALsizei>(frames * static_cast<size_t>(s->channels) * sizeof(int16_t)), s->frequency);
  alSourceQueueBuffers(s->source, 1, &b);
  s->queued.push_back(frames);
  // A stream that ran dry stopped by itself: start it again.
  ALint state = 0;
  alGetSourcei(s->source, AL_SOURCE_STATE, &state);
  if (s->playing && state != AL_PLAYING) alSourcePlay(s->source);
}

float OpenAlBackend::StreamQueued(int stream) {
  Stream* s = FindStream(stream);
  if (!s || s->frequency <= 0) return 0;
  Reclaim(*s);
  size_t frames = 0;
  for (size_t f : s->queued) frames += f;
  ALint offset = 0;
  alGetSourcei(s->source, AL_SAMPLE_OFFSET, &offset);
  // The offset counts from the oldest queued buffer. With two buffers of 4096 frames at 48000 Hz
  // and an offset of 1024, 7168 frames remain, about 0.15 s. The cap keeps the unsigned
  // subtraction from wrapping.
  size_t heard = std::min(frames, static_cast<size_t>(std::max(offset, 0)));
  return static_cast<float>(frames - heard) / static_cast<float>(s->frequency);
}

void OpenAlBackend::SetStream(int stream, float gain, bool playing) {
  Stream* s = FindStream(stream);
  if (!s) return;
  alSourcef(s->source, AL_GAIN, gain);
  s->playing = playing;
  ALint state = 0;
  alGetSourcei(s->source, AL_SOURCE_STATE, &state);
  if (playing && state != AL_PLAYING && !s->queued.empty()) alSourcePlay(s->source);
  // Pausing, unlike stopping, keeps the position and the queue for a later resume.
  if (!playing && state == AL_PLAYING) alSourcePause(s->source);
}

// Leaves `playing` as it was, so the next QueueStream starts the sound again by itself if the
// stream was playing.
void OpenAlBackend::FlushStream(int stream) {
  Stream* s = FindStream(stream);
  if (!s) return;
  alSourceStop(s->source);
  Reclaim(*s);  // a stopped source has heard every buffer
  s->queued.clear();
}

void OpenAlBackend::CloseStream(int stream) {
  Stream* s = FindStream(stream);
  if (!s) return;
  alSourceStop(s->source);
  alSourcei(s->source, AL_BUFFER, 0);
  alDeleteSources(1, &s->source);
  for (ALuint b : s->spare) alDeleteBuffers(1, &b);
  s->spare.clear();
  s->queued.clear();
  // The slot stays in the list, so other streams keep their numbers.
  s->open = false;
}

}  // namespace pl
