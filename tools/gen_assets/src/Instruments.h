#pragma once
// The voices of the jingles and the music. Each call renders one note as mono samples at
// Sound::kSampleRate, including its release tail; `held` is how long the key is down.

#include <cstdint>
#include <vector>

using Samples = std::vector<float>;

class Instruments {
 public:
  // Struck metal: two-operator FM with the modulator at `ratio` times the pitch.
  static Samples Bell(float hz, double seconds, float ratio = 3.5f, float index = 2.0f, double decay = 0.8);
  // Glockenspiel bar: a few inharmonic partials that die away fast.
  static Samples Glock(float hz, double seconds);
  // Pan flute: soft sine tone, breath noise, chiff at the start and a late vibrato.
  static Samples Flute(float hz, double held, std::uint32_t seed);
  // Warm pad of detuned saws through a slow low-pass.
  static Samples Pad(float hz, double held, float brightness = 1.0f);
  // Saw and sub-sine bass with a plucked filter.
  static Samples Bass(float hz, double held, float bite = 1.0f);
  // Plucked string (Karplus-Strong); brightness 0..1.
  static Samples String(float hz, double seconds, float brightness, std::uint32_t seed);
  // Square lead with delayed vibrato.
  static Samples Lead(float hz, double held, float tone = 1.0f);
  // Soft sine lead (ocarina-like).
  static Samples SoftLead(float hz, double held);
  // Brass: saws whose filter opens with the envelope.
  static Samples Brass(float hz, double held);
  // Sad trombone: brass with a slow wah and a sag at the end.
  static Samples Trombone(float hz, double held, float sag);

  static Samples Kick(float punch = 1.0f);
  static Samples Snare(std::uint32_t seed);
  static Samples Clap(std::uint32_t seed);
  static Samples Hat(bool open, std::uint32_t seed);
  static Samples Crash(std::uint32_t seed);
  // Orchestral drum: pitched thump with a skin rattle.
  static Samples Timpani(float hz);
};
