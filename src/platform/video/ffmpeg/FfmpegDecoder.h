#pragma once
// Reads one clip file (WebM with VP8/VP9, or Ogg with Theora; Vorbis or Opus
// sound) and decodes it in file order: pictures converted to RGBA8 at the
// clip's own size, sound converted to interleaved 16-bit samples (mono or
// stereo at the clip's rate). Times are seconds from the first picture.
// Not thread-safe: one thread drives it (the stream's worker, or a benchmark).
// Decoding itself runs on that thread only (no codec threads).
#include <cstdint>
#include <memory>
#include <string>

namespace pl {

class FfmpegDecoder {
 public:
  enum class Step { Picture, Sound, End, Error };
  // Clips wider or taller than this are refused.
  static constexpr int kMaxSide = 4096;

  // Null with `error` when the file is missing, not a clip, has no picture
  // stream or no known length.
  static std::unique_ptr<FfmpegDecoder> Open(const std::string& path, std::string* error);
  ~FfmpegDecoder();
  FfmpegDecoder(const FfmpegDecoder&) = delete;
  FfmpegDecoder& operator=(const FfmpegDecoder&) = delete;

  double length() const;         // seconds
  double frameDuration() const;  // seconds per picture
  int width() const;
  int height() const;
  bool hasSound() const;
  int soundChannels() const;  // 1 or 2
  int soundRate() const;      // samples per second

  // Reads and decodes on until a picture or a piece of sound is ready, the
  // clip ends, or the data is damaged (error() says why).
  Step Next();
  // After Step::Picture: its time, and the picture written as RGBA rows
  // (width() * 4 bytes each) into `rgba`.
  double pictureTime() const;
  void ConvertPicture(uint8_t* rgba);
  // After Step::Sound: the samples (valid until the next call) and the time
  // of the first.
  const int16_t* sound() const;
  size_t soundFrames() const;
  double soundTime() const;
  const std::string& error() const;

  // Back to the first picture.
  bool Rewind();

 private:
  struct Impl;
  explicit FfmpegDecoder(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace pl
