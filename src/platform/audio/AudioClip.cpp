/*
 * Turns sound files into clips and decides how much of each stays in memory. Load passes a name to
 * the audio service, which calls Decode for clips it has not met before. Decode makes either a
 * streamed clip that holds only its file, or a decoded one. samples() and SamplesCopied() later
 * refill and empty the same sample buffer.
 */
#include "platform/audio/AudioClip.h"

#include "platform/core/SceneData.h"

#include "platform/audio/AudioDecoder.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace pl {

std::shared_ptr<AudioClip> AudioClip::Read(ComponentData& data, const std::string& field) {
  std::string name;
  data.Read(field, name);
  return name.empty() ? nullptr : Load(name);
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& name) {
  Runtime* r = Runtime::TryCurrent();
  AudioSystem* a = r ? r->Get<AudioSystem>() : nullptr;
  if (!a) {
    Log::Write("Audio clip '" + name + "' not loaded: no audio service");
    return nullptr;
  }
  return a->LoadClip(name, r->resources());
}

std::shared_ptr<AudioClip> AudioClip::Decode(const std::string& name, const std::vector<uint8_t>& bytes,
                                             std::string* error) {
  AudioDecoder::Pcm pcm;
  std::string why;
  bool ok = false;
  if (AudioDecoder::IsOgg(bytes)) {
    // Long music is only looked at here; it decodes as it plays.
    if (auto reader = OggReader::Open(bytes)) {
      const size_t frames = reader->frames();
      // kKeepEncodedFrom is in seconds, so at 44100 Hz a clip streams from 441000 frames up. The
      // upper bound is in frames as well: 57600000 samples allow 28800000 stereo frames.
      const bool longEnough = static_cast<float>(frames) >= kKeepEncodedFrom * static_cast<float>(reader->frequency());
      if (longEnough && frames <= AudioDecoder::kMaxSamples / static_cast<size_t>(reader->channels())) {
        auto clip = Create(name, reader->channels(), reader->frequency(), {});
        // Create counts frames from the samples, here none, so the reader's count is set by hand;
        // length() would be 0 without it.
        clip->frames_ = frames;
        clip->encoded_ = bytes;
        clip->streamed_ = true;
        return clip;
      }
    }
    ok = AudioDecoder::DecodeOgg(bytes, pcm, why);
  } else if (AudioDecoder::IsWav(bytes)) {
    ok = AudioDecoder::DecodeWav(bytes, pcm, why);
  } else {
    why = "neither OGG nor WAV";
  }
  if (!ok) {
    if (error) *error = why;
    return nullptr;
  }
  auto clip = Create(name, pcm.channels, pcm.frequency, std::move(pcm.samples));
  // Long clips, and short ones whose file is far smaller than their sound
  // (OGG effects), go back to the file: the mixer holds the sound itself.
  if (clip && (clip->length() >= kKeepEncodedFrom || bytes.size() * 2 <= clip->samples_.size() * sizeof(int16_t)))
    clip->encoded_ = bytes;
  return clip;
}

const std::vector<int16_t>& AudioClip::samples() const {
  if (samples_.empty() && !encoded_.empty()) {
    AudioDecoder::Pcm pcm;
    std::string why;
    const bool ok = AudioDecoder::IsOgg(encoded_) ? AudioDecoder::DecodeOgg(encoded_, pcm, why)
                                                  : AudioDecoder::DecodeWav(encoded_, pcm, why);
    // A failed decode leaves the buffer empty: the caller gets an empty vector and the next call
    // tries again.
    if (ok) samples_ = std::move(pcm.samples);
  }
  return samples_;
}

void AudioClip::SamplesCopied() const {
  // The swap gives the memory back, which clear() need not do. frames_ stays, so length() still
  // holds. Without an encoded file the samples could not be rebuilt, so they are kept.
  if (!encoded_.empty()) std::vector<int16_t>().swap(samples_);
}

std::shared_ptr<AudioClip> AudioClip::Create(const std::string& name, int channels, int frequency,
                                             std::vector<int16_t> interleaved) {
  if (channels < 1 || channels > 2 || frequency <= 0) return nullptr;
  return std::shared_ptr<AudioClip>(new AudioClip(name, channels, frequency, std::move(interleaved)));
}

}  // namespace pl
