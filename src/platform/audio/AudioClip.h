#pragma once
// A decoded sound: 16-bit PCM, mono or stereo, kept in memory. Long clips
// from a file (music) keep only the small encoded file: OGG music is never
// decoded whole (the mixer decodes it a piece at a time as it plays), other
// long clips, and short OGG effects, drop their samples once the mixer holds
// its own copy and decode them again if asked. Clips are
// packaged resources looked up by name: "audio/NAME.ogg", then "audio/NAME.wav".
// A clip loaded twice in one run is the same object (the audio service keeps
// them); a missing or undecodable clip gives null and one log line.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pl {

class ComponentData;

class AudioClip {
 public:
  // The clip a scene-data field names; null when the field is absent or "".
  static std::shared_ptr<AudioClip> Read(ComponentData& data, const std::string& field);
  // Null (and one log line per name) when neither file exists or decodes.
  static std::shared_ptr<AudioClip> Load(const std::string& name);
  // A clip from OGG Vorbis or RIFF WAV bytes (told apart by their header);
  // null with `error` set when they do not decode.
  static std::shared_ptr<AudioClip> Decode(const std::string& name, const std::vector<uint8_t>& bytes,
                                           std::string* error = nullptr);
  // A clip from interleaved samples (tests, generated sounds, video sound).
  static std::shared_ptr<AudioClip> Create(const std::string& name, int channels, int frequency,
                                           std::vector<int16_t> interleaved);

  const std::string& name() const { return name_; }
  // Seconds at pitch 1.
  float length() const { return frequency_ > 0 ? static_cast<float>(frames()) / static_cast<float>(frequency_) : 0.0f; }
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }  // sample frames per second
  size_t frames() const { return frames_; }
  // Decoded again first if they were dropped.
  const std::vector<int16_t>& samples() const;
  // The mixer has copied the samples: a long clip from a file drops its own.
  void SamplesCopied() const;
  bool hasSamples() const { return !samples_.empty(); }
  // Long OGG music: heard from `encoded()` as it decodes (see OggReader).
  bool streamed() const { return streamed_; }
  const std::vector<uint8_t>& encoded() const { return encoded_; }

  static constexpr float kKeepEncodedFrom = 10.0f;  // seconds

 private:
  AudioClip(std::string name, int channels, int frequency, std::vector<int16_t> interleaved)
      : name_(std::move(name)),
        channels_(channels),
        frequency_(frequency),
        frames_(channels > 0 ? interleaved.size() / static_cast<size_t>(channels) : 0),
        samples_(std::move(interleaved)) {}

  std::string name_;
  int channels_ = 1;
  int frequency_ = 44100;
  size_t frames_ = 0;
  mutable std::vector<int16_t> samples_;
  std::vector<uint8_t> encoded_;  // the file, kept by long clips only
  bool streamed_ = false;
};

}  // namespace pl
