#pragma once
// A clip of float samples (-1..1), one vector per channel, at kSampleRate.

#include <cstddef>
#include <vector>

class Sound {
 public:
  static constexpr int kSampleRate = 44100;

  Sound(int channels, int frames) : channels(static_cast<std::size_t>(channels), std::vector<float>(static_cast<std::size_t>(frames))) {}
  static Sound Seconds(int channels, double seconds) {
    return Sound(channels, static_cast<int>(seconds * kSampleRate + 0.5));
  }

  int Channels() const { return static_cast<int>(channels.size()); }
  int Frames() const { return static_cast<int>(channels[0].size()); }
  double Duration() const { return static_cast<double>(Frames()) / kSampleRate; }
  std::vector<float>& Channel(int c) { return channels[static_cast<std::size_t>(c)]; }
  const std::vector<float>& Channel(int c) const { return channels[static_cast<std::size_t>(c)]; }

  // Mixes mono samples in from `frame`, with gain and pan (-1 left .. 1 right; a mono
  // clip ignores pan). With wrap the samples past the end come back in at the start,
  // which is how loops keep their tails seamless; without it they are dropped.
  void Mix(const std::vector<float>& samples, long frame, float gain, float pan = 0.0f, bool wrap = false);

  float Peak() const;
  // Scales so the loudest sample is `peak`.
  void Normalize(float peak);
  // Gentle tanh limiting at the given drive, then normalising to `peak`.
  void SoftClip(float drive, float peak);
  // Linear fades in and out, in seconds.
  void Fade(double in, double out);
  // Turns a clip into a seamless loop: the last `seconds` are cross-faded (equal power)
  // with the audio just before the start, which is first generated as extra head room.
  // The clip must have been made `seconds` longer than the loop; that head is cut.
  void LoopCrossfade(double seconds);

 private:
  std::vector<std::vector<float>> channels;
};
