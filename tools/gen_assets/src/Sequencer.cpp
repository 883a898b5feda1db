/*
 * Mixes notes into a stereo dry loop and a mono reverb send of equal length, then Finish joins and
 * masters them. Add each note before calling Finish, which works on a copy and leaves both buffers
 * unchanged.
 */
#include "Sequencer.h"

#include <cmath>

#include "Reverb.h"

namespace {
constexpr double kLoudness = 0.19;  // RMS of a finished track, full scale = 1

// 4 bars of 4 beats at 120 bpm last 8 seconds, rounded to whole frames.
int LoopFrames(float bpm, int bars, int beatsPerBar) {
  return static_cast<int>(std::lround(60.0 / bpm * bars * beatsPerBar * Sound::kSampleRate));
}
}  // namespace

Sequencer::Sequencer(float bpm, int bars, int beatsPerBar)
    : bpm(bpm),
      bars(bars),
      beatsPerBar(beatsPerBar),
      dry(2, LoopFrames(bpm, bars, beatsPerBar)),
      send(1, LoopFrames(bpm, bars, beatsPerBar)) {}

void Sequencer::Add(const Samples& samples, double beat, float gain, float pan, float sendLevel) {
  const long frame = std::lround(beat * BeatSeconds() * Sound::kSampleRate);
  dry.Mix(samples, frame, gain, pan, true);
  // The send follows the note's gain, so the balance of dry and reverb holds when gain changes.
  if (sendLevel > 0.0f) send.Mix(samples, frame, gain * sendLevel, 0.0f, true);
}

Sound Sequencer::Finish(float reverbSize, float reverbWet) {
  Sound out = dry;
  Reverb room(reverbSize, 0.5f);
  room.Apply(send, out, reverbWet, true);
  // Master: bring every track to the same loudness, then round off the peaks.
  double energy = 0.0;
  for (int c = 0; c < out.Channels(); ++c) {
    for (float v : out.Channel(c)) energy += static_cast<double>(v) * v;
  }
  const double rms = std::sqrt(energy / (static_cast<double>(out.Frames()) * out.Channels()));
  // A silent track keeps gain 1 instead of dividing by zero.
  const float gain = rms > 0.0 ? static_cast<float>(kLoudness / rms) : 1.0f;
  for (int c = 0; c < out.Channels(); ++c) {
    // Quiet samples pass almost unchanged while peaks bend towards 0.95 and never exceed it.
    for (float& v : out.Channel(c)) v = 0.95f * std::tanh(v * gain / 0.95f);
  }
  return out;
}
