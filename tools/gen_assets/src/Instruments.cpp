/*
 * Renders each note by handing Render a function of time that returns one sample. Oscillator
 * phases, filters and noise generators are locals captured by reference, so they carry state from
 * sample to sample and the function has to run in time order. Calls share nothing, and noise comes
 * from a given or fixed seed. Voices with `held` add a tail at least as long as the release in
 * their Adsr, so a shorter tail would cut the note off.
 */
#include "Instruments.h"

#include "Geometry.h"
#include "Rng.h"
#include "Synth.h"

using namespace synth;

Samples Instruments::Bell(float hz, double seconds, float ratio, float index, double decay) {
  Phase carrier;
  Phase modulator;
  return Render(seconds, [&](double t, size_t) {
    const double m = modulator.Step(hz * ratio);
    // Modulation fades faster than loudness, so the bell starts bright and rings on purer. With
    // decay 0.8 the time constant here is 0.28 s.
    const float depth = index * static_cast<float>(std::exp(-t / (decay * 0.35)));
    const double c = carrier.Step(hz);
    const float tone = static_cast<float>(std::sin(kTwoPi * c + depth * std::sin(kTwoPi * m)));
    return tone * Pluck(t, 0.002, decay);
  });
}

Samples Instruments::Glock(float hz, double seconds) {
  return Render(seconds, [&](double t, size_t) {
    const float env = Pluck(t, 0.001, 0.5);
    // The pitch is constant, so time multiplied by frequency serves as the phase. Voices with a
    // moving pitch must accumulate it with Phase instead, or the pitch would come out wrong.
    const float a = Sine(hz * t) * env;
    const float b = 0.35f * Sine(hz * 2.76 * t) * Pluck(t, 0.001, 0.12);
    const float c = 0.2f * Sine(hz * 5.4 * t) * Pluck(t, 0.001, 0.05);
    return a + b + c;
  });
}

Samples Instruments::Flute(float hz, double held, std::uint32_t seed) {
  Rng rng(seed);
  Svf breath;
  Svf chiffFilter;
  Phase phase;
  return Render(held + 0.12, [&](double t, size_t) {
    // Vibrato fades in between 0.2 and 0.5 s and swings the pitch by 0.6 percent, about 2.6 Hz
    // either way at 440 Hz.
    const float vib = 1.0f + 0.006f * Smoothstep(0.2f, 0.5f, static_cast<float>(t)) * std::sin(static_cast<float>(kTwoPi * 5.3 * t));
    const double p = phase.Step(hz * vib);
    const float tone = Sine(p) + 0.16f * Sine(2.0 * p) + 0.05f * Sine(3.0 * p);
    // One noise sample feeds both filters, each of which needs its own state.
    const float noise = rng.Signed();
    const float air = breath.Band(noise, hz * 1.02f, 4.0f);
    const float chiff = chiffFilter.Band(noise, hz * 3.0f, 1.5f) * Pluck(t, 0.003, 0.025);
    const float env = Adsr(t, 0.045, 0.1, 0.8f, 0.1, held);
    // The chiff stays outside the envelope, whose slow attack would otherwise swallow it.
    return env * (0.75f * tone + 0.9f * air) + 0.5f * chiff;
  });
}

Samples Instruments::Pad(float hz, double held, float brightness) {
  Phase a, b, c, sub;
  Svf filter;
  return Render(held + 0.9, [&](double t, size_t) {
    // The outer saws sit 0.45 percent below and above the middle one. At 440 Hz that is about 2 Hz
    // each way, heard as slow beating.
    const float va = Saw(a.Step(hz * 0.9955), a.dt);
    const float vb = Saw(b.Step(hz), b.dt);
    const float vc = Saw(c.Step(hz * 1.0045), c.dt);
    const float vs = Sine(sub.Step(hz * 0.5));
    // Adding the pitch keeps the cutoff above the fundamental, so high notes are not muffled. The
    // sweep takes five seconds.
    const float cutoff = (700.0f + 500.0f * std::sin(static_cast<float>(kTwoPi * 0.2 * t))) * brightness + hz;
    const float x = filter.Low((va + vb + vc) * 0.33f + 0.3f * vs, cutoff, 0.8f);
    return x * Adsr(t, 0.35, 0.3, 0.85f, 0.8, held);
  });
}

Samples Instruments::Bass(float hz, double held, float bite) {
  Phase saw, sub;
  Svf filter;
  return Render(held + 0.08, [&](double t, size_t) {
    // The sine runs at the note's own pitch, not an octave below, and firms up the fundamental
    // under the filtered saw.
    const float x = 0.6f * Saw(saw.Step(hz), saw.dt) + 0.7f * Sine(sub.Step(hz));
    const float cutoff = 160.0f + 1500.0f * bite * Pluck(t, 0.002, 0.08);
    return filter.Low(x, cutoff, 1.1f) * Adsr(t, 0.004, 0.25, 0.7f, 0.06, held);
  });
}

Samples Instruments::String(float hz, double seconds, float brightness, std::uint32_t seed) {
  Rng rng(seed);
  // The delay line holds one cycle, so its whole length sets the pitch and hz must be above zero.
  // At 48000 samples a second, 440 Hz would give 109 samples, or about 440.4 Hz; the error grows
  // for higher notes.
  const size_t period = std::max<size_t>(2, static_cast<size_t>(kRate / hz + 0.5));
  std::vector<float> line(period);
  // Excite with noise softened by a one-pole filter: darker strings start duller.
  float last = 0.0f;
  for (float& v : line) {
    last = last + (0.3f + 0.7f * brightness) * (rng.Signed() - last);
    v = last;
  }
  const float loss = 0.996f - 0.004f * (1.0f - brightness);
  size_t index = 0;
  float previous = 0.0f;
  return Render(seconds, [&](double t, size_t) {
    const float current = line[index];
    // The two weights sum to `loss`, which is below 1, so the string dies away. Brightness 0
    // weighs both samples equally and damps high partials most, while brightness 1 uses 0.7 and
    // 0.3.
    const float averaged = loss * (0.5f + 0.2f * brightness) * current + loss * (0.5f - 0.2f * brightness) * previous;
    previous = current;
    line[index] = averaged;
    index = (index + 1) % period;
    // The Smoothstep edges are reversed, so it falls from 1 to 0 over the last 30 ms and the note
    // ends without a click.
    return current * Pluck(t, 0.001, seconds * 0.5) * Smoothstep(static_cast<float>(seconds), static_cast<float>(seconds - 0.03), static_cast<float>(t));
  });
}

Samples Instruments::Lead(float hz, double held, float tone) {
  Phase sq, saw;
  Svf filter;
  return Render(held + 0.15, [&](double t, size_t) {
    const float vib = 1.0f + 0.007f * Smoothstep(0.15f, 0.4f, static_cast<float>(t)) * std::sin(static_cast<float>(kTwoPi * 5.5 * t));
    const float x = 0.5f * Square(sq.Step(hz * vib), sq.dt) + 0.4f * Saw(saw.Step(hz * vib * 1.003), saw.dt);
    // The cutoff follows the pitch, and the plucked part lets the start of the note sound brighter
    // than the rest.
    const float cutoff = hz * 2.0f + 1800.0f * tone * (0.5f + 0.5f * Pluck(t, 0.005, 0.2));
    return filter.Low(x, cutoff, 1.0f) * Adsr(t, 0.01, 0.12, 0.7f, 0.12, held);
  });
}

Samples Instruments::SoftLead(float hz, double held) {
  Phase p;
  return Render(held + 0.2, [&](double t, size_t) {
    const float vib = 1.0f + 0.005f * Smoothstep(0.2f, 0.5f, static_cast<float>(t)) * std::sin(static_cast<float>(kTwoPi * 5.0 * t));
    const double ph = p.Step(hz * vib);
    // Triangle gets its tripled phase wrapped back into 0..1, whereas Sine repeats by itself.
    const float x = Sine(ph) + 0.25f * Sine(2.0 * ph) + 0.08f * Triangle(ph * 3.0 - std::floor(ph * 3.0));
    return x * Adsr(t, 0.03, 0.15, 0.75f, 0.2, held);
  });
}

Samples Instruments::Brass(float hz, double held) {
  Phase a, b;
  Svf filter;
  return Render(held + 0.15, [&](double t, size_t) {
    const float env = Adsr(t, 0.04, 0.15, 0.8f, 0.12, held);
    const float vib = 1.0f + 0.005f * Smoothstep(0.25f, 0.6f, static_cast<float>(t)) * std::sin(static_cast<float>(kTwoPi * 5.0 * t));
    const float x = Saw(a.Step(hz * vib), a.dt) + 0.7f * Saw(b.Step(hz * vib * 1.004), b.dt);
    // The envelope sets both cutoff and level, so louder moments are also brighter.
    return filter.Low(x, 300.0f + hz * 1.5f + 2600.0f * env, 1.2f) * env;
  });
}

Samples Instruments::Trombone(float hz, double held, float sag) {
  Phase a;
  Svf filter;
  return Render(held + 0.15, [&](double t, size_t) {
    const float env = Adsr(t, 0.05, 0.1, 0.85f, 0.12, held);
    // The pitch drops by the fraction `sag` between 40 percent of the held time and its end: 0.1
    // takes 200 Hz down to 180. `held` must be above zero, or the two edges coincide.
    const float fall = 1.0f - sag * Smoothstep(static_cast<float>(held * 0.4), static_cast<float>(held), static_cast<float>(t));
    const float vib = 1.0f + 0.012f * Smoothstep(0.1f, 0.3f, static_cast<float>(t)) * std::sin(static_cast<float>(kTwoPi * 4.5 * t));
    // The offset starts the wah almost closed, so the note opens with its first swing.
    const float wah = 0.5f + 0.5f * std::sin(static_cast<float>(kTwoPi * 2.2 * t) - 1.5f);
    const float x = Saw(a.Step(hz * vib * fall), a.dt);
    return filter.Low(x, 350.0f + 1500.0f * wah * env, 2.5f) * env;
  });
}

Samples Instruments::Kick(float punch) {
  Phase p;
  Rng rng(7001);
  return Render(0.45, [&](double t, size_t) {
    // With punch 1 the pitch dives from 166 Hz towards 46 Hz, which gives the thump its attack.
    const float hz = 46.0f + 120.0f * punch * static_cast<float>(std::exp(-t / 0.035));
    const float body = Sine(p.Step(hz)) * static_cast<float>(std::exp(-t / 0.22));
    const float click = rng.Signed() * static_cast<float>(std::exp(-t / 0.002)) * 0.4f;
    // tanh adds some saturation and keeps the sum of body and click within -1..1.
    return std::tanh(1.6f * (body + click));
  });
}

Samples Instruments::Snare(std::uint32_t seed) {
  Rng rng(seed);
  Svf band;
  Phase p;
  return Render(0.3, [&](double t, size_t) {
    const float tone = Sine(p.Step(190.0 - 30.0 * t)) * static_cast<float>(std::exp(-t / 0.05)) * 0.6f;
    const float noise = band.Band(rng.Signed(), 3800.0f, 0.5f) * static_cast<float>(std::exp(-t / 0.09)) * 1.6f;
    return tone + noise;
  });
}

Samples Instruments::Clap(std::uint32_t seed) {
  Rng rng(seed);
  Svf band;
  return Render(0.3, [&](double t, size_t) {
    float env = static_cast<float>(std::exp(-t / 0.11)) * 0.7f;
    for (const double burst : {0.0, 0.011, 0.022}) {
      // Bursts that have not begun must be skipped, because the exponential grows for negative
      // times: at t = 0 the last one would add about 39.
      if (t >= burst) env += static_cast<float>(std::exp(-(t - burst) / 0.006));
    }
    return band.Band(rng.Signed(), 1300.0f, 0.9f) * env;
  });
}

Samples Instruments::Hat(bool open, std::uint32_t seed) {
  Rng rng(seed);
  Svf high;
  Svf band;
  // The open hat rings longer, so its render length is raised along with this decay time.
  const double tau = open ? 0.16 : 0.028;
  return Render(open ? 0.5 : 0.12, [&](double t, size_t) {
    const float noise = rng.Signed();
    const float metal = band.Band(noise, 9000.0f, 1.2f) + 0.6f * high.High(noise, 7000.0f);
    return metal * static_cast<float>(std::exp(-t / tau));
  });
}

Samples Instruments::Crash(std::uint32_t seed) {
  Rng rng(seed);
  Svf high;
  return Render(1.6, [&](double t, size_t) {
    return high.High(rng.Signed(), 4500.0f) * Pluck(t, 0.002, 0.45);
  });
}

Samples Instruments::Timpani(float hz) {
  Phase p;
  Rng rng(7101);
  Svf low;
  return Render(1.0, [&](double t, size_t) {
    // The pitch starts 8 percent sharp and settles within a fraction of a second, like a drum skin
    // relaxing after the stroke.
    const float body = Sine(p.Step(hz * (1.0 + 0.08 * std::exp(-t / 0.05)))) * Pluck(t, 0.003, 0.35);
    const float skin = low.Low(rng.Signed(), 600.0f) * Pluck(t, 0.001, 0.06);
    return body + 0.6f * skin;
  });
}
