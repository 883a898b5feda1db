/*
 * Mixes and finishes float clips in place. Mix adds samples without limiting them, so sums may
 * pass 1 until Normalize or SoftClip scales the clip, which makes those the natural last steps.
 * Scaling uses one factor taken over all channels, which keeps the stereo balance.
 */
#include "Sound.h"

#include <algorithm>
#include <cmath>

void Sound::Mix(const std::vector<float>& samples, long frame, float gain, float pan, bool wrap) {
  const long frames = Frames();
  // Pan becomes an angle from 0 to a quarter turn. The factor of root 2 makes the centre neutral:
  // cos(45 degrees) * 1.414 is 1.
  const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.25f * 3.14159265f;
  const float gains[2] = {Channels() == 1 ? gain : gain * std::cos(angle) * 1.41421356f,
                          gain * std::sin(angle) * 1.41421356f};
  for (int c = 0; c < Channels(); ++c) {
    std::vector<float>& out = channels[static_cast<size_t>(c)];
    const float g = gains[c];
    for (size_t i = 0; i < samples.size(); ++i) {
      long at = frame + static_cast<long>(i);
      if (wrap) {
        at %= frames;
        // The remainder keeps the sign of a negative position: -1 in 100 frames stays -1 and is
        // moved to 99.
        if (at < 0) at += frames;
      } else if (at < 0 || at >= frames) {
        continue;
      }
      out[static_cast<size_t>(at)] += samples[i] * g;
    }
  }
}

float Sound::Peak() const {
  float peak = 0.0f;
  for (const auto& channel : channels) {
    for (float v : channel) peak = std::max(peak, std::fabs(v));
  }
  return peak;
}

void Sound::Normalize(float peak) {
  const float current = Peak();
  // A silent clip is left alone, which also avoids dividing by zero.
  if (current <= 0.0f) return;
  const float k = peak / current;
  for (auto& channel : channels) {
    for (float& v : channel) v *= k;
  }
}

void Sound::SoftClip(float drive, float peak) {
  // Levelling first makes the drive act the same on quiet and loud clips.
  Normalize(1.0f);
  for (auto& channel : channels) {
    for (float& v : channel) v = std::tanh(v * drive);
  }
  Normalize(peak);
}

void Sound::Fade(double in, double out) {
  const long frames = Frames();
  const long inFrames = static_cast<long>(in * kSampleRate);
  const long outFrames = static_cast<long>(out * kSampleRate);
  for (auto& channel : channels) {
    for (long i = 0; i < inFrames && i < frames; ++i) channel[static_cast<size_t>(i)] *= static_cast<float>(i) / static_cast<float>(inFrames);
    for (long i = 0; i < outFrames && i < frames; ++i) {
      channel[static_cast<size_t>(frames - 1 - i)] *= static_cast<float>(i) / static_cast<float>(outFrames);
    }
  }
}

void Sound::LoopCrossfade(double seconds) {
  const size_t head = static_cast<size_t>(seconds * kSampleRate);
  for (auto& channel : channels) {
    // A 2.25 s clip with 0.25 s of head has 99225 samples: head is 11025 and n 88200. The head
    // must not be longer than the remaining loop, or n - head wraps round.
    const size_t n = channel.size() - head;  // loop length
    std::vector<float> loop(channel.begin() + static_cast<long>(head), channel.end());
    // loop[i] = x[head + i]; its start follows x[head - 1], so the end fades into x[i + head - n].
    for (size_t i = n - head; i < n; ++i) {
      const float t = static_cast<float>(i - (n - head)) / static_cast<float>(head);
      const float a = std::cos(t * 1.5707963f);
      const float b = std::sin(t * 1.5707963f);
      loop[i] = a * loop[i] + b * channel[i + head - n];
    }
    channel.swap(loop);
  }
}
