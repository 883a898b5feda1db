#pragma once
// Places notes on a beat grid into a stereo loop. Everything wraps at the loop length, so a
// tail that rings past the last bar sounds over the first one and the loop has no seam.

#include <vector>

#include "Instruments.h"
#include "Sound.h"

class Sequencer {
 public:
  Sequencer(float bpm, int bars, int beatsPerBar = 4);

  double BeatSeconds() const { return 60.0 / bpm; }
  int Bars() const { return bars; }
  int BeatsPerBar() const { return beatsPerBar; }
  double Beats() const { return static_cast<double>(bars) * beatsPerBar; }

  // Mixes a rendered note in at `beat` (from the loop start), with gain, pan and how much
  // of it goes to the reverb.
  void Add(const Samples& samples, double beat, float gain, float pan = 0.0f, float send = 0.0f);
  // Reverb (run round the loop), mastering and the finished stereo loop.
  Sound Finish(float reverbSize, float reverbWet);

 private:
  float bpm;
  int bars;
  int beatsPerBar;
  Sound dry;
  Sound send;
};
