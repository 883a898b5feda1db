#pragma once
// Turns sound files into 16-bit interleaved PCM: RIFF WAV (8, 16, 24 or 32-bit
// integer and 32-bit float samples, any rate, mono or stereo) and OGG Vorbis
// (through libvorbisfile). Other channel counts are mixed down to stereo.
#include <cstddef>
#include <cstdint>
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

}  // namespace pl
