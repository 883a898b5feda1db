#pragma once
// Turns sound files into 16-bit interleaved PCM: RIFF WAV (8, 16, 24 or 32-bit
// integer and 32-bit float samples, any rate, mono or stereo) and OGG Vorbis
// (through libvorbisfile). Other channel counts are mixed down to stereo.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pl {

class AudioDecoder {
 public:
  struct Pcm {
    int channels = 0;
    int frequency = 0;
    std::vector<int16_t> samples;  // interleaved
  };

  // The most samples (all channels) one sound decodes to: ten minutes of
  // 48 kHz stereo.
  static constexpr size_t kMaxSamples = size_t{10} * 60 * 48000 * 2;

  static bool IsWav(const std::vector<uint8_t>& bytes);
  static bool IsOgg(const std::vector<uint8_t>& bytes);
  // False with `error` set when the bytes are not a sound this decoder reads.
  static bool DecodeWav(const std::vector<uint8_t>& bytes, Pcm& out, std::string& error);
  static bool DecodeOgg(const std::vector<uint8_t>& bytes, Pcm& out, std::string& error);
};

// Decodes mono or stereo OGG Vorbis a piece at a time, so long music is
// heard while it decodes and never held whole.
class OggReader {
 public:
  // Null with `error` set when the bytes are not a mono or stereo OGG Vorbis
  // stream. The bytes must outlive the reader.
  static std::unique_ptr<OggReader> Open(const std::vector<uint8_t>& bytes, std::string* error = nullptr);
  ~OggReader();
  OggReader(const OggReader&) = delete;
  OggReader& operator=(const OggReader&) = delete;

  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  size_t frames() const { return frames_; }  // as the header says
  // Decodes up to `frames` frames into `out` (interleaved); fewer only at the
  // end of the sound or where the data is damaged.
  size_t Read(int16_t* out, size_t frames);
  // To sample frame `frame` from the start; false when the data does not seek.
  bool Seek(size_t frame);

 private:
  struct Impl;
  explicit OggReader(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
  int channels_ = 0;
  int frequency_ = 0;
  size_t frames_ = 0;
};

}  // namespace pl
