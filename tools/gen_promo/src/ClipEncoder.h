#pragma once
// Writes one promo clip: VP9 pictures and Opus sound (Vorbis when this
// FFmpeg has no Opus encoder) in a WebM file. Pictures are RGBA rows, top
// first, at the size given to Open; sound is interleaved 16-bit PCM at any
// rate, resampled to 48 kHz stereo. Encoding runs on one thread, so the same
// pictures and sound always give the same file.
#include <cstdint>
#include <memory>
#include <string>

namespace genpromo {

class ClipEncoder {
 public:
  struct Settings {
    int width = 1280, height = 720;
    int fps = 30;
    int videoKbps = 900;  // average; keeps an 8 s clip near 1 MB
    int audioKbps = 96;
  };

  ClipEncoder();
  ~ClipEncoder();
  bool Open(const std::string& path, const Settings& settings, std::string* error);
  bool AddPicture(const uint8_t* rgba);
  // `frames` sample frames of `channels` (1 or 2) at `rate`.
  bool AddSound(const int16_t* interleaved, size_t frames, int channels, int rate);
  // Flushes both encoders and writes the file's index.
  bool Close(std::string* error);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace genpromo
