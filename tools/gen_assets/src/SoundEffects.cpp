/*
 * Synthesises the game's mono effect sounds from oscillators, filtered noise and instrument notes,
 * and hands them to the sink as Ogg files. One-shot cues mix rendered layers into a silent clip at
 * chosen times; the two loops fill their samples directly. Several cues then add a room, and the
 * finishing order matters: the room comes before the fade so that its tail is faded too, and
 * Normalize comes last because the steps before it change the peak. Mix gains therefore set the
 * balance between layers, not the final loudness. Noise comes from locally seeded generators, so
 * adding or reordering draws changes the rest of that cue.
 */
#include "SoundEffects.h"

#include "AssetSink.h"
#include "Geometry.h"
#include "Instruments.h"
#include "Noise.h"
#include "Reverb.h"
#include "Rng.h"
#include "Sound.h"
#include "Synth.h"

using namespace synth;

namespace {

// Converts a start time to a sample index for Mix, dropping any fraction: 0.5 s gives 22050.
long At(double seconds) { return static_cast<long>(seconds * kRate); }

// Adds a room to a finished clip; the clip should leave room for the tail.
void AddRoom(Sound& sound, float size, float wet) {
  // The room gets a separate copy as its input, since the clip itself is passed as the
  // destination.
  const Sound dry = sound;
  Reverb room(size, 0.4f);
  room.Apply(dry, sound, wet, false);
}

// Smooth random wobble 0..1 that repeats every `period` seconds.
float Drift(const Noise& noise, double t, double period, float rate) {
  // A whole number of noise cells has to fit the period for the wobble to join up with itself, so
  // the requested rate is rounded down. For example, 2.25 s at rate 3 gives 6.75, cut to 6 cells,
  // or about 2.7 per second. The minimum of 1 keeps a short period or low rate from giving zero
  // cells.
  const int cells = std::max(1, static_cast<int>(period * rate));
  return 0.5f + 0.5f * noise.Perlin(static_cast<float>(t / period * cells), 0.5f, cells, 0);
}

}  // namespace

Sound SoundEffects::SplashPro() {
  Sound s = Sound::Seconds(1, 2.4);
  // A rising whoosh into a bright arpeggio that lands on a shimmering major chord.
  Rng rng(1001);
  // The filter lives outside the lambda because it carries state from one sample to the next.
  Svf sweep;
  s.Mix(Render(0.9, [&](double t, size_t) {
          // The centre frequency rises exponentially, so it climbs evenly in pitch: 300 Hz at the
          // start, 4200 Hz at 0.8 s. The second Smoothstep has its edges reversed to fade the
          // noise out between 0.6 and 0.9 s.
          const float hz = 300.0f * std::pow(14.0f, static_cast<float>(t / 0.8));
          return sweep.Band(rng.Signed(), hz, 1.2f) * Smoothstep(0.0f, 0.6f, static_cast<float>(t)) *
                 Smoothstep(0.9f, 0.6f, static_cast<float>(t));
        }),
        0, 0.35f);
  const float notes[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) s.Mix(Instruments::Bell(MidiHz(notes[i]), 1.0, 2.0f, 1.5f, 0.5), At(0.12 + 0.11 * i), 0.32f);
  // The arpeggio starts its notes at 0.12, 0.23, 0.34 and 0.45 s, so the chord at 0.6 s lands just
  // after the last of them.
  for (const float n : {60.0f, 67.0f, 72.0f, 76.0f, 79.0f, 84.0f}) {
    s.Mix(Instruments::Bell(MidiHz(n), 1.6, 2.0f, 1.2f, 0.9), At(0.6), 0.2f);
    s.Mix(Instruments::Pad(MidiHz(n), 0.9, 1.5f), At(0.6), 0.1f);
  }
  s.Mix(Instruments::Glock(MidiHz(96), 1.0), At(0.62), 0.25f);
  s.Mix(Instruments::Timpani(55.0f), At(0.6), 0.5f);
  AddRoom(s, 0.6f, 0.9f);
  s.Fade(0.0, 0.3);
  s.Normalize(0.85f);
  return s;
}

Sound SoundEffects::FanFlute() {
  Sound s = Sound::Seconds(1, 2.4);
  // D major pentatonic, rising, the last note held.
  const float notes[] = {74, 76, 78, 81, 83, 86};
  double t = 0.02;
  for (int i = 0; i < 6; ++i) {
    const bool last = i == 5;
    const double held = last ? 1.0 : 0.17;
    s.Mix(Instruments::Flute(MidiHz(notes[i]), held, 1100 + i), At(t), last ? 0.5f : 0.42f);
    // Notes start 0.19 s apart but are held for 0.17 s, which separates them slightly. The sixth
    // starts at 0.97 s and is held until 1.97 s, leaving about 0.4 s of the clip for the room's
    // tail.
    t += 0.19;
  }
  AddRoom(s, 0.7f, 1.1f);
  s.Fade(0.0, 0.25);
  s.Normalize(0.8f);
  return s;
}

Sound SoundEffects::Medal() {
  Sound s = Sound::Seconds(1, 1.8);
  const float notes[] = {79, 84, 88, 91};
  for (int i = 0; i < 4; ++i) s.Mix(Instruments::Glock(MidiHz(notes[i]), 1.4), At(0.09 * i), 0.4f);
  // The chord enters at 0.36 s, where a fifth run note would fall, and repeats the run's top three
  // pitches.
  for (const float n : {84.0f, 88.0f, 91.0f}) s.Mix(Instruments::Bell(MidiHz(n), 1.3, 3.5f, 1.0f, 0.6), At(0.36), 0.18f);
  AddRoom(s, 0.5f, 0.8f);
  s.Fade(0.0, 0.3);
  s.Normalize(0.8f);
  return s;
}

Sound SoundEffects::BoardSlide() {
  const double loop = 2.0;
  const double overlap = 0.25;
  // The extra 0.25 s is used up by LoopCrossfade, which leaves a loop of 2.0 s.
  Sound s = Sound::Seconds(1, loop + overlap);
  Rng rng(1201);
  const Noise wobble(1202);
  // Each band needs its own filter, because an Svf's state belongs to a single signal and cutoff.
  Svf hiss, body, rumble, crackle;
  for (int i = 0; i < s.Frames(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const float n = rng.Signed();
    const float level = 0.75f + 0.5f * Drift(wobble, t, loop + overlap, 3.0f);
    // The offset of 11 s reads another stretch of the same noise, so brightness does not move in
    // step with loudness. The centre wanders between 1500 and 2200 Hz.
    const float carve = body.Band(n, 1500.0f + 700.0f * Drift(wobble, t + 11.0, loop + overlap, 2.0f), 0.8f);
    const float fine = hiss.High(n, 5500.0f) * 0.35f;
    const float low = rumble.Low(n, 180.0f) * 1.6f;
    // Sparse grains of crusted snow.
    const float grain = rng.Uniform() < 0.002f ? rng.Signed() * 4.0f : 0.0f;
    // A 0.002 chance per sample gives about 88 grains a second. Each is a single-sample impulse
    // that the filter rings into a short crunch, added outside the level wobble.
    const float crunch = crackle.Band(grain, 2500.0f, 2.0f);
    s.Channel(0)[static_cast<size_t>(i)] = level * (carve + fine + low) + crunch;
  }
  // No Fade here: silence at either end would be heard as a dip at each repeat. Normalising
  // follows the cross-fade because blending the ends can move the peak.
  s.LoopCrossfade(overlap);
  s.Normalize(0.6f);
  return s;
}

Sound SoundEffects::Wipeout() {
  Sound s = Sound::Seconds(1, 1.5);
  Rng rng(1301);
  Phase thud;
  Svf lowNoise;
  s.Mix(Render(0.5, [&](double t, size_t) {
          // The pitch drops from 110 Hz towards 40 Hz, reaching about 66 Hz after 0.06 s. Phase
          // adds up the steps, so the changing frequency bends the tone without jumps in the wave.
          const float body = Sine(thud.Step(40.0 + 70.0 * std::exp(-t / 0.06))) * Pluck(t, 0.002, 0.18);
          const float dirt = lowNoise.Low(rng.Signed(), 900.0f) * Pluck(t, 0.001, 0.1) * 1.5f;
          return body + dirt;
        }),
        0, 0.9f);
  // Tumbling: crunches that get softer, and a slide of snow under it all.
  const double hits[] = {0.28, 0.47, 0.63, 0.8, 0.95};
  // Each hit gets a fresh filter and phase, so nothing rings over from the one before. Centres
  // alternate between 900 and 1400 Hz, and the crunch gain shrinks by 0.72 a time, from 0.7 to
  // about 0.19 at the fifth. Render calls the lambda before returning, so capturing these loop
  // locals by reference works.
  for (int i = 0; i < 5; ++i) {
    Svf band;
    const float hz = 900.0f + 500.0f * static_cast<float>(i % 2);
    s.Mix(Render(0.16, [&](double t, size_t) { return band.Band(rng.Signed(), hz, 0.9f) * Pluck(t, 0.003, 0.04) * 2.0f; }),
          At(hits[i]), 0.7f * std::pow(0.72f, static_cast<float>(i)));
    Phase bump;
    s.Mix(Render(0.15, [&](double t, size_t) { return Sine(bump.Step(70.0)) * Pluck(t, 0.002, 0.05); }), At(hits[i]),
          0.5f * std::pow(0.7f, static_cast<float>(i)));
  }
  Svf slide;
  s.Mix(Render(1.4, [&](double t, size_t) {
          return slide.Band(rng.Signed(), 1800.0f, 0.7f) * Smoothstep(0.2f, 0.35f, static_cast<float>(t)) *
                 Smoothstep(1.4f, 0.5f, static_cast<float>(t));
        }),
        0, 0.35f);
  s.Fade(0.0, 0.2);
  s.Normalize(0.9f);
  return s;
}

Sound SoundEffects::Land() {
  Sound s = Sound::Seconds(1, 0.5);
  Rng rng(1401);
  Phase thump;
  Svf crunch, slide;
  s.Mix(Render(0.5, [&](double t, size_t) {
          const float body = Sine(thump.Step(48.0 + 80.0 * std::exp(-t / 0.03))) * Pluck(t, 0.002, 0.09);
          const float snow = crunch.Low(rng.Signed(), 2600.0f) * Pluck(t, 0.002, 0.06);
          // This takes a second noise draw per sample, so the hiss is independent of the snow
          // layer. It swells only after 0.03 s, behind the impact.
          const float hiss = slide.Band(rng.Signed(), 1600.0f, 0.8f) * Smoothstep(0.03f, 0.08f, static_cast<float>(t)) *
                             Smoothstep(0.5f, 0.15f, static_cast<float>(t)) * 0.5f;
          return body + snow + hiss;
        }),
        0, 1.0f);
  s.Fade(0.0, 0.05);
  s.Normalize(0.9f);
  return s;
}

Sound SoundEffects::Pickup() {
  Sound s = Sound::Seconds(1, 0.45);
  // Builds one note with its own oscillator and filter. The decay scales with the length: 0.08 s
  // gives a time constant of 0.028 s, 0.36 s gives 0.126 s.
  auto blip = [](float hz, double seconds) {
    Phase p;
    Svf soft;
    return Render(seconds, [&](double t, size_t) {
      const float x = 0.6f * Square(p.Step(hz), p.dt) + 0.6f * Sine(p.value);
      return soft.Low(x, 5000.0f) * Pluck(t, 0.002, seconds * 0.35);
    });
  };
  s.Mix(blip(MidiHz(83), 0.08), 0, 0.5f);
  // Starts 10 ms before the first blip ends, so the two notes join without a gap.
  s.Mix(blip(MidiHz(88), 0.36), At(0.07), 0.5f);
  s.Mix(Instruments::Glock(MidiHz(100), 0.3), At(0.07), 0.15f);
  s.Fade(0.0, 0.05);
  s.Normalize(0.8f);
  return s;
}

// A gem: a bright bell stroke and its fifth above, glassier than the coin.
Sound SoundEffects::PickupGem() {
  Sound s = Sound::Seconds(1, 0.6);
  s.Mix(Instruments::Bell(MidiHz(91), 0.55, 2.76f, 1.4f, 0.25), 0, 0.45f);
  s.Mix(Instruments::Bell(MidiHz(98), 0.45, 2.76f, 1.2f, 0.2), At(0.06), 0.35f);
  s.Fade(0.0, 0.08);
  s.Normalize(0.8f);
  return s;
}

// A snowflake: a soft, high shimmer of three glockenspiel notes falling.
Sound SoundEffects::PickupSnowflake() {
  Sound s = Sound::Seconds(1, 0.55);
  const float notes[] = {103, 100, 96};
  for (int i = 0; i < 3; ++i) s.Mix(Instruments::Glock(MidiHz(notes[i]), 0.35), At(0.045 * i), 0.3f);
  s.Fade(0.0, 0.1);
  s.Normalize(0.7f);
  return s;
}

// A flag: the cloth snapping in the wind, then a low two-note horn.
Sound SoundEffects::PickupFlag() {
  Sound s = Sound::Seconds(1, 0.6);
  Rng rng(2311);
  Svf cloth;
  s.Mix(Render(0.12, [&](double t, size_t) { return cloth.Band(rng.Signed(), 900.0f, 2.0f) * Pluck(t, 0.002, 0.05) * 2.5f; }),
        0, 0.5f);
  auto horn = [](float hz, double seconds) {
    Phase p;
    Svf soft;
    return Render(seconds, [&](double t, size_t) {
      return soft.Low(Square(p.Step(hz), p.dt), 1800.0f) * Pluck(t, 0.01, seconds * 0.5);
    });
  };
  s.Mix(horn(MidiHz(72), 0.16), At(0.08), 0.35f);
  // A fifth above the first note, entering 40 ms before that one ends.
  s.Mix(horn(MidiHz(79), 0.3), At(0.2), 0.35f);
  s.Fade(0.0, 0.06);
  s.Normalize(0.75f);
  return s;
}

Sound SoundEffects::Purchase() {
  Sound s = Sound::Seconds(1, 1.0);
  Rng rng(1601);
  Svf click;
  // The drawer: a short mechanical clack.
  s.Mix(Render(0.06, [&](double t, size_t) { return click.Band(rng.Signed(), 2200.0f, 1.5f) * Pluck(t, 0.001, 0.012) * 3.0f; }), 0, 0.6f);
  // The bell: two bright strokes.
  for (const float n : {88.0f, 95.0f}) {
    s.Mix(Instruments::Bell(MidiHz(n), 0.9, 1.41f, 2.5f, 0.4), At(0.06), 0.3f);
  }
  s.Mix(Instruments::Bell(MidiHz(100), 0.8, 1.41f, 2.0f, 0.35), At(0.14), 0.25f);
  // Coins: a handful of tiny high pings.
  for (int i = 0; i < 7; ++i) {
    const float hz = 2600.0f + 2200.0f * rng.Uniform();
    // The random delay adds less than the 45 ms spacing, so the pings stay in order while sounding
    // uneven.
    s.Mix(Instruments::Bell(hz, 0.25, 2.7f, 1.2f, 0.06), At(0.16 + 0.045 * i + 0.02 * rng.Uniform()), 0.12f);
  }
  AddRoom(s, 0.4f, 0.5f);
  s.Fade(0.0, 0.2);
  s.Normalize(0.8f);
  return s;
}

Sound SoundEffects::Button() {
  Sound s = Sound::Seconds(1, 0.09);
  Rng rng(1701);
  Phase p;
  Svf tick;
  s.Mix(Render(0.09, [&](double t, size_t) {
          // The tone glides down from 1300 Hz by 2 Hz per millisecond, ending near 1120 Hz; the
          // noise click decays much faster.
          const float tone = Sine(p.Step(1300.0 - 2000.0 * t)) * Pluck(t, 0.001, 0.018);
          const float noise = tick.High(rng.Signed(), 3000.0f) * Pluck(t, 0.0005, 0.004);
          return tone + 0.6f * noise;
        }),
        0, 1.0f);
  s.Fade(0.0, 0.02);
  s.Normalize(0.75f);
  return s;
}

Sound SoundEffects::Win() {
  Sound s = Sound::Seconds(1, 2.8);
  // Fanfare: a quick rising call, then the held major chord over a drum roll.
  const float call[] = {67, 72, 76, 79};
  for (int i = 0; i < 4; ++i) s.Mix(Instruments::Brass(MidiHz(call[i]), 0.12), At(0.14 * i), 0.3f);
  for (const float n : {60.0f, 64.0f, 67.0f, 72.0f, 76.0f}) s.Mix(Instruments::Brass(MidiHz(n), 1.5), At(0.6), 0.16f);
  s.Mix(Instruments::Brass(MidiHz(84), 1.5), At(0.6), 0.12f);
  // Six quiet strokes 0.1 s apart run under the call and lead into the loud one at 0.6 s, where
  // the chord enters.
  for (int i = 0; i < 6; ++i) s.Mix(Instruments::Timpani(65.0f), At(0.0 + 0.1 * i), 0.12f);
  s.Mix(Instruments::Timpani(49.0f), At(0.6), 0.6f);
  s.Mix(Instruments::Crash(1801), At(0.6), 0.25f);
  s.Mix(Instruments::Glock(MidiHz(96), 1.2), At(0.62), 0.15f);
  AddRoom(s, 0.6f, 0.8f);
  s.Fade(0.0, 0.35);
  s.Normalize(0.88f);
  return s;
}

Sound SoundEffects::Lose() {
  Sound s = Sound::Seconds(1, 2.3);
  // The sad trombone: three sagging steps down and a long wobbling last note.
  const float notes[] = {67, 66, 65};
  // Halving the frequency plays each note an octave lower. The steps start 0.38 s apart, so the
  // final note at 1.14 s keeps the beat.
  for (int i = 0; i < 3; ++i) s.Mix(Instruments::Trombone(MidiHz(notes[i]) * 0.5f, 0.3, 0.02f), At(0.38 * i), 0.45f);
  s.Mix(Instruments::Trombone(MidiHz(64) * 0.5f, 1.0, 0.06f), At(1.14), 0.5f);
  AddRoom(s, 0.4f, 0.5f);
  s.Fade(0.0, 0.15);
  s.Normalize(0.85f);
  return s;
}

namespace {

// Shared tone of the countdown cues. The release ends 0.1 s after the hold and the clip 0.02 s
// later, so it finishes in silence and needs no Fade.
Sound Beep(float hz, double held) {
  Sound s = Sound::Seconds(1, held + 0.12);
  Phase p;
  Svf soft;
  s.Mix(Render(held + 0.12, [&](double t, size_t) {
          // Step advances the phase, so it is called once per sample and its result shared, which
          // keeps the three waves locked together. It also sets p.dt, which Square reads next.
          const double ph = p.Step(hz);
          const float x = Sine(ph) + 0.3f * Square(ph, p.dt) + 0.25f * Sine(2.0 * ph);
          return soft.Low(x, 4000.0f) * Adsr(t, 0.004, 0.05, 0.75f, 0.1, held);
        }),
        0, 1.0f);
  s.Normalize(0.75f);
  return s;
}

}  // namespace

Sound SoundEffects::CountdownBeep() { return Beep(MidiHz(79), 0.18); }

// An octave above the beep and held longer, so the start stands out from the count.
Sound SoundEffects::CountdownGo() { return Beep(MidiHz(91), 0.5); }

Sound SoundEffects::Bonus() {
  Sound s = Sound::Seconds(1, 1.3);
  const float notes[] = {84, 88, 91, 96, 100, 103};
  for (int i = 0; i < 6; ++i) s.Mix(Instruments::Bell(MidiHz(notes[i]), 0.8, 2.0f, 1.4f, 0.35), At(0.05 * i), 0.28f);
  Rng rng(2001);
  for (int i = 0; i < 10; ++i) {
    // The gain falls with each note, from 0.1 to 0.037 at the tenth, so the sparkle thins out.
    s.Mix(Instruments::Glock(MidiHz(96.0f + static_cast<float>(rng.Int(12))), 0.4), At(0.3 + 0.05 * i), 0.1f * (1.0f - 0.07f * i));
  }
  Svf sweep;
  s.Mix(Render(0.5, [&](double t, size_t) {
          return sweep.Band(rng.Signed(), 1000.0f * std::pow(8.0f, static_cast<float>(t / 0.5)), 2.0f) * Smoothstep(0.0f, 0.3f, static_cast<float>(t)) *
                 Smoothstep(0.5f, 0.35f, static_cast<float>(t));
        }),
        0, 0.25f);
  AddRoom(s, 0.5f, 0.7f);
  s.Fade(0.0, 0.25);
  s.Normalize(0.82f);
  return s;
}

Sound SoundEffects::Grind() {
  const double loop = 1.5;
  const double overlap = 0.2;
  Sound s = Sound::Seconds(1, loop + overlap);
  Rng rng(2101);
  const Noise grit(2102);
  // Metal rings at a few inharmonic modes of the rail; the board scrapes them with noise.
  const float modes[] = {1150.0f, 2430.0f, 3870.0f, 5620.0f, 7400.0f};
  const float gains[] = {1.0f, 0.8f, 0.6f, 0.45f, 0.3f};
  Svf rings[5];
  Svf scrape;
  for (int i = 0; i < s.Frames(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const float rough = 0.55f + 0.45f * Drift(grit, t, loop + overlap, 40.0f);
    // The roughness scales the noise before filtering, so the rings and the hiss flutter together.
    const float n = rng.Signed() * rough;
    float ring = 0.0f;
    // Each mode drifts by up to 0.4 percent, and adding m staggers the drifts. An Svf's band
    // output peaks at Q times its input, so changing the 30 alters loudness as well as ring time.
    for (int m = 0; m < 5; ++m) ring += gains[m] * rings[m].Band(n, modes[m] * (1.0f + 0.004f * std::sin(static_cast<float>(t) * 9.0f + m)), 30.0f);
    const float hiss = scrape.High(n, 3000.0f) * 0.3f;
    s.Channel(0)[static_cast<size_t>(i)] = ring * 1.6f + hiss;
  }
  s.LoopCrossfade(overlap);
  s.Normalize(0.6f);
  return s;
}

Sound SoundEffects::Jump() {
  Sound s = Sound::Seconds(1, 0.5);
  Rng rng(2201);
  Phase pop;
  Svf sweep;
  s.Mix(Render(0.5, [&](double t, size_t) {
          const float thump = Sine(pop.Step(140.0 + 120.0 * std::exp(-t / 0.02))) * Pluck(t, 0.001, 0.05);
          // The sweep passes 3600 Hz at 0.35 s and would reach about 6000 Hz at 0.45 s, where the
          // fade has closed.
          const float hz = 600.0f * std::pow(6.0f, static_cast<float>(t / 0.35));
          const float whoosh = sweep.Band(rng.Signed(), hz, 1.0f) * Smoothstep(0.0f, 0.08f, static_cast<float>(t)) *
                               Smoothstep(0.45f, 0.15f, static_cast<float>(t));
          return 0.9f * thump + 0.8f * whoosh;
        }),
        0, 1.0f);
  s.Fade(0.0, 0.05);
  s.Normalize(0.85f);
  return s;
}

void SoundEffects::Write(AssetSink& sink) {
  sink.Ogg("audio/splash_pro.ogg", SplashPro());
  sink.Ogg("audio/FANFLUTE.ogg", FanFlute());
  sink.Ogg("audio/medal.ogg", Medal());
  sink.Ogg("audio/board_slide.ogg", BoardSlide());
  sink.Ogg("audio/wipeout.ogg", Wipeout());
  sink.Ogg("audio/land.ogg", Land());
  sink.Ogg("audio/pickup.ogg", Pickup());
  sink.Ogg("audio/pickup_gem.ogg", PickupGem());
  sink.Ogg("audio/pickup_snowflake.ogg", PickupSnowflake());
  sink.Ogg("audio/pickup_flag.ogg", PickupFlag());
  sink.Ogg("audio/purchase.ogg", Purchase());
  sink.Ogg("audio/button.ogg", Button());
  sink.Ogg("audio/win.ogg", Win());
  sink.Ogg("audio/lose.ogg", Lose());
  // The three count files hold the same sound, so it is rendered once.
  const Sound beep = CountdownBeep();
  sink.Ogg("audio/countdown1.ogg", beep);
  sink.Ogg("audio/countdown2.ogg", beep);
  sink.Ogg("audio/countdown3.ogg", beep);
  sink.Ogg("audio/countdown_go.ogg", CountdownGo());
  sink.Ogg("audio/bonus.ogg", Bonus());
  sink.Ogg("audio/grind.ogg", Grind());
  sink.Ogg("audio/jump.ogg", Jump());
}
