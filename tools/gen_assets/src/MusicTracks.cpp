/*
 * Composes four looping tracks and renders them note by note into a Sequencer. Each track walks
 * its chord progression bar by bar, adding pad, bass, plucked or bell figures and drums, then lays
 * a melody over the later bars and returns the result of Finish, which Write passes to the sink.
 * Positions given to Add are beats from the start of the track, while instrument lengths are
 * seconds, hence the many products with beat. Melodies come from Phrase, whose random choices
 * depend on a fixed seed, so a tune changes when its seed, chords, scale or range does.
 */
#include "MusicTracks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "AssetSink.h"
#include "Instruments.h"
#include "Rng.h"
#include "Sequencer.h"
#include "Synth.h"

using synth::MidiHz;

namespace {

// A major or minor triad; Tones builds it from the root, a third of three or four semitones, and a
// fifth of seven.
struct Chord {
  int root;  // MIDI note of the root in the bass octave
  bool minor;
};

std::vector<int> Tones(const Chord& c) { return {c.root, c.root + (c.minor ? 3 : 4), c.root + 7}; }

// The chord's notes placed closest to `centre` (one voice per chord tone), low to high.
std::vector<int> Voicing(const Chord& c, int centre) {
  std::vector<int> notes;
  for (int tone : Tones(c)) {
    // Octave shifts bring the tone into the range centre - 6 to centre + 5, where each pitch class
    // occurs once. Around 64, F major's 41, 45 and 48 become 65, 69 and 60.
    int n = tone;
    while (n < centre - 6) n += 12;
    while (n >= centre + 6) n -= 12;
    notes.push_back(n);
  }
  // Callers index from the lowest note up, so the order must be by pitch and not by chord tone:
  // the F major example comes out as 60, 65, 69, with the fifth at the bottom.
  std::sort(notes.begin(), notes.end());
  return notes;
}

// The chord's root as a bass note: the first note at or above `lowest` with its pitch class.
int BassNote(const Chord& c, int lowest) { return lowest + ((c.root - lowest) % 12 + 12) % 12; }

// Compares pitch classes, so the octave does not matter. C++ keeps the sign of a remainder, so 12
// is added before the second modulo for notes below the tone.
bool InChord(const Chord& c, int note) {
  for (int tone : Tones(c)) {
    if (((note - tone) % 12 + 12) % 12 == 0) return true;
  }
  return false;
}

// One melody note: beat and length are in beats, pitch is a MIDI note. Tracks add the phrase's
// start beat themselves.
struct Note {
  double beat;
  double length;
  int pitch;
};

// Rhythms of one 4/4 bar of melody: onset and length in beats.
using Rhythm = std::vector<std::pair<double, double>>;
// Each note lasts until the next onset and the last one ends on beat 4, so a new rhythm should
// fill its bar the same way. The fourth has no onset at 0 or 2, so Phrase builds it from scale
// steps alone.
const Rhythm kRhythms[] = {
    {{0.0, 1.0}, {1.0, 0.5}, {1.5, 0.5}, {2.0, 1.5}, {3.5, 0.5}},
    {{0.0, 0.5}, {0.5, 0.5}, {1.0, 1.0}, {2.0, 0.5}, {2.5, 0.5}, {3.0, 1.0}},
    {{0.0, 1.5}, {1.5, 0.5}, {2.0, 2.0}},
    {{0.5, 0.5}, {1.0, 0.5}, {1.5, 1.0}, {2.5, 0.5}, {3.0, 1.0}},
    {{0.0, 0.75}, {0.75, 0.75}, {1.5, 0.5}, {2.0, 1.0}, {3.0, 0.5}, {3.5, 0.5}},
};
const Rhythm kCadence = {{0.0, 1.0}, {1.0, 1.0}, {2.0, 2.0}};

// A four-bar tune over four chords: chord tones on the strong beats, scale steps between,
// ending on the last chord's root. Beats are relative to the phrase start.
std::vector<Note> Phrase(const Chord (&chords)[4], const std::vector<int>& scale, int low, int high, std::uint32_t seed) {
  Rng rng(seed);
  // Scale notes from low to high, both included. The tune moves by index into this pool, so a step
  // of one is one scale step whether that is one semitone or two. Range and scale must leave at
  // least one note in it.
  std::vector<int> pool;
  for (int n = low; n <= high; ++n) {
    if (std::find(scale.begin(), scale.end(), ((n % 12) + 12) % 12) != scale.end()) pool.push_back(n);
  }
  // Starts in the middle of the range: for C major from 69 to 86 the pool has 11 notes, so index
  // 5, which is pitch 77.
  int at = static_cast<int>(pool.size()) / 2;
  std::vector<Note> notes;
  // The argument matches the five entries of kRhythms and has to change with them. Both draws come
  // before any note is chosen, so the rhythms depend on the seed alone and not on chords or range.
  const int first = rng.Int(5);
  const int second = rng.Int(5);
  for (int bar = 0; bar < 4; ++bar) {
    // Bars one and two share a rhythm, bar three may bring another, and the cadence closes the
    // phrase.
    const Rhythm& rhythm = bar == 3 ? kCadence : kRhythms[bar == 2 ? second : first];
    const Chord& chord = chords[bar];
    for (size_t i = 0; i < rhythm.size(); ++i) {
      const double onset = rhythm[i].first;
      // Strong means beat 0 or 2. The onsets are multiples of a quarter beat, which a double holds
      // exactly, so the equality test is reliable.
      const bool strong = std::fmod(onset, 2.0) == 0.0;
      const bool last = bar == 3 && i + 1 == rhythm.size();
      if (strong || last) {
        // Nearest chord tone, sometimes a leap to the next one up or down.
        int best = at;
        // Larger than any index distance in these pools. If no note passes the filters below, best
        // keeps its initial value and the tune repeats its current note.
        int bestDistance = 1000;
        for (int k = 0; k < static_cast<int>(pool.size()); ++k) {
          if (!InChord(chord, pool[static_cast<size_t>(k)])) continue;
          // The final note must be the chord's root in some octave; being a chord tone is not
          // enough there.
          if (last && ((pool[static_cast<size_t>(k)] - chord.root) % 12 + 12) % 12 != 0) continue;
          // A random handicap of two lets a farther chord tone win. If the current note scores 0 +
          // 2, an unpenalised one two places lower also scores 2 and wins, because it is visited
          // first and ties keep the earlier note. A draw is made for each candidate that passes
          // the filters, so changing a chord or the range also shifts the random choices that
          // follow.
          const int distance = std::abs(k - at) + (rng.Chance(0.3f) ? 2 : 0);
          if (distance < bestDistance) {
            bestDistance = distance;
            best = k;
          }
        }
        at = best;
      } else {
        // A step or two, leaning back towards the middle of the range.
        const int middle = static_cast<int>(pool.size()) / 2;
        int step = rng.Chance(0.75f) ? 1 : 2;
        // Above the middle a step goes down 65 times in 100, otherwise 35 in 100, which keeps the
        // tune from settling at one end.
        if (rng.Chance(at > middle ? 0.65f : 0.35f)) step = -step;
        // At the edge of the range the clamp shortens the step or repeats the note.
        at = std::clamp(at + step, 0, static_cast<int>(pool.size()) - 1);
      }
      notes.push_back({bar * 4.0 + onset, rhythm[i].second, pool[static_cast<size_t>(at)]});
    }
  }
  return notes;
}

const std::vector<int> kMajor = {0, 2, 4, 5, 7, 9, 11};

// Turns semitone steps into pitch classes 0 to 11. They are not sorted: tonic 9 with minor steps
// gives 9, 11, 0, 2, 4, 5, 7, which suits Phrase because it just searches the list.
std::vector<int> ScaleOf(int tonic, const std::vector<int>& steps) {
  std::vector<int> s;
  for (int step : steps) s.push_back((tonic + step) % 12);
  return s;
}

// Notes of a chord for an arpeggio: the voicing and its octave above.
std::vector<int> ArpNotes(const Chord& c, int centre) {
  std::vector<int> notes = Voicing(c, centre);
  // The size is taken before the loop because the vector grows inside it. Three voices become six
  // notes, so the index patterns in the tracks must stay within 0 to 5.
  const size_t n = notes.size();
  for (size_t i = 0; i < n; ++i) notes.push_back(notes[i] + 12);
  return notes;
}

void AddPad(Sequencer& seq, const Chord& c, int bar, int centre, float gain, float brightness) {
  const std::vector<int> notes = Voicing(c, centre);
  // One position for each of the three notes Voicing returns; chords with more tones would need
  // more entries.
  const float pans[] = {-0.35f, 0.0f, 0.35f};
  for (size_t i = 0; i < notes.size(); ++i) {
    seq.Add(Instruments::Pad(MidiHz(static_cast<float>(notes[i])), seq.BeatSeconds() * 4.0, brightness), bar * 4.0, gain,
            pans[i], 0.6f);
  }
}

}  // namespace

Sound MusicTracks::Title() {
  // C major, 92 BPM, relaxed: pad, electric-piano arpeggio, soft bass, brushed drums
  // joining after four bars, and a flute-like tune in the second half.
  Sequencer seq(92.0f, 16);
  const Chord C{48, false}, G{43, false}, Am{45, true}, F{41, false}, Em{40, true};
  const Chord progression[16] = {C, G, Am, F, C, G, Am, F, F, G, Em, Am, F, G, C, C};
  const double beat = seq.BeatSeconds();
  // Drum hits do not depend on the chord, so they are rendered once and placed many times. Pitched
  // notes are rendered as they are needed.
  const Samples kick = Instruments::Kick(0.7f);
  const Samples snare = Instruments::Snare(3001);
  const Samples hat = Instruments::Hat(false, 3002);
  for (int bar = 0; bar < 16; ++bar) {
    const Chord& c = progression[bar];
    AddPad(seq, c, bar, 64, 0.1f, 0.8f);
    // With 36 as the lowest note the roots stay between 36 and 47: C moves from 48 to 36, while G
    // stays at 43. The bar then goes root, fifth, octave on its first, third and fourth beats.
    const int root = BassNote(c, 36);
    seq.Add(Instruments::Bass(MidiHz(static_cast<float>(root)), beat * 1.8, 0.4f), bar * 4.0, 0.3f);
    seq.Add(Instruments::Bass(MidiHz(static_cast<float>(root + 7)), beat * 0.9, 0.4f), bar * 4.0 + 2.0, 0.24f);
    seq.Add(Instruments::Bass(MidiHz(static_cast<float>(root + 12)), beat * 0.9, 0.4f), bar * 4.0 + 3.0, 0.2f);
    const std::vector<int> arp = ArpNotes(c, 70);
    // Indices into the six arpeggio notes, up to the fifth and back; index 0 is not repeated at
    // the end because the next bar begins with it.
    const int order[8] = {0, 1, 2, 3, 4, 3, 2, 1};
    for (int i = 0; i < 8; ++i) {
      const int n = arp[static_cast<size_t>(order[i])];
      seq.Add(Instruments::Bell(MidiHz(static_cast<float>(n)), 1.2, 1.0f, 1.3f, 0.55), bar * 4.0 + i * 0.5, 0.07f,
              (i % 2 == 0) ? -0.4f : 0.4f, 0.5f);
    }
    if (bar >= 4) {
      seq.Add(kick, bar * 4.0, 0.4f);
      seq.Add(kick, bar * 4.0 + 2.5, 0.3f);
      seq.Add(snare, bar * 4.0 + 1.0, 0.14f, 0.1f, 0.4f);
      seq.Add(snare, bar * 4.0 + 3.0, 0.14f, 0.1f, 0.4f);
      for (int i = 0; i < 8; ++i) seq.Add(hat, bar * 4.0 + i * 0.5, (i % 2 == 0) ? 0.05f : 0.08f, 0.3f);
    }
  }
  const std::vector<int> scale = ScaleOf(0, kMajor);
  // Blocks are four bars long, so 2 and 3 cover bars 8 to 15 and start at beats 32 and 48. Each
  // takes its own slice of the progression, which makes the phrases end on the roots of Am and C.
  for (int block = 2; block < 4; ++block) {
    const Chord chords[4] = {progression[block * 4], progression[block * 4 + 1], progression[block * 4 + 2], progression[block * 4 + 3]};
    for (const Note& n : Phrase(chords, scale, 69, 86, 3100u + static_cast<std::uint32_t>(block))) {
      seq.Add(Instruments::SoftLead(MidiHz(static_cast<float>(n.pitch)), n.length * beat * 0.92), block * 16.0 + n.beat, 0.16f,
              -0.1f, 0.45f);
    }
  }
  return seq.Finish(0.8f, 2.2f);
}

Sound MusicTracks::Course1() {
  // A minor, 126 BPM, driving: four-on-the-floor, octave bass, plucked arpeggio and a
  // square-wave tune after the first four bars.
  Sequencer seq(126.0f, 20);
  const Chord Am{45, true}, F{41, false}, C{48, false}, G{43, false};
  const Chord cycle[4] = {Am, F, C, G};
  const double beat = seq.BeatSeconds();
  const Samples kick = Instruments::Kick(1.0f);
  const Samples clap = Instruments::Clap(3201);
  const Samples snare = Instruments::Snare(3202);
  const Samples hat = Instruments::Hat(false, 3203);
  const Samples open = Instruments::Hat(true, 3204);
  const Samples crash = Instruments::Crash(3205);
  for (int bar = 0; bar < 20; ++bar) {
    const Chord& c = cycle[bar % 4];
    const double b0 = bar * 4.0;
    AddPad(seq, c, bar, 62, 0.06f, 1.2f);
    const int root = BassNote(c, 33);
    // Semitones above the root for eight half-beat notes: octave jumps on the third and seventh,
    // and a fifth leading into the next bar.
    const int line[8] = {0, 0, 12, 0, 0, 0, 12, 7};
    for (int i = 0; i < 8; ++i) {
      seq.Add(Instruments::Bass(MidiHz(static_cast<float>(root + line[i])), beat * 0.4, 1.0f), b0 + i * 0.5, 0.24f);
    }
    const std::vector<int> arp = ArpNotes(c, 69);
    const int order[16] = {0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 4, 5, 4, 3, 2, 1};
    for (int i = 0; i < 16; ++i) {
      seq.Add(Instruments::String(MidiHz(static_cast<float>(arp[static_cast<size_t>(order[i])])), 0.5, 0.75f,
                                  3300u + static_cast<std::uint32_t>(i)),
              b0 + i * 0.25, 0.1f, (i % 2 == 0) ? -0.35f : 0.35f, 0.35f);
    }
    // Each fourth bar gives up its last kick to four quarter-beat snare hits that rise in gain
    // from 0.08 to 0.17.
    const bool fill = bar % 4 == 3;
    for (int i = 0; i < 4; ++i) {
      if (!(fill && i == 3)) seq.Add(kick, b0 + i, 0.5f);
    }
    seq.Add(clap, b0 + 1.0, 0.26f, 0.0f, 0.25f);
    seq.Add(clap, b0 + 3.0, 0.26f, 0.0f, 0.25f);
    for (int i = 0; i < 16; ++i) {
      // The open hat falls halfway between beats, at 0.5, 1.5, 2.5 and 3.5, and replaces the
      // closed one there.
      if (i % 4 == 2) {
        seq.Add(open, b0 + i * 0.25, 0.06f, 0.25f);
      } else {
        seq.Add(hat, b0 + i * 0.25, (i % 2 == 0) ? 0.035f : 0.05f, 0.25f);
      }
    }
    if (fill) {
      for (int i = 0; i < 4; ++i) seq.Add(snare, b0 + 3.0 + i * 0.25, 0.08f + 0.03f * i, -0.1f, 0.2f);
    }
    // Hits at bars 4 and 12, the first being where the melody enters.
    if (bar % 8 == 4) seq.Add(crash, b0, 0.12f, 0.2f, 0.3f);
  }
  const std::vector<int> scale = ScaleOf(9, {0, 2, 3, 5, 7, 8, 10});
  // Two phrases over the same chords, the second in a higher range, alternate as a, b, a, b. They
  // start at beat 16 and fill bars 4 to 19, so the bar count and the number of blocks belong
  // together.
  const std::vector<Note> a = Phrase(cycle, scale, 69, 84, 3401);
  const std::vector<Note> b = Phrase(cycle, scale, 72, 88, 3402);
  const std::vector<Note>* blocks[4] = {&a, &b, &a, &b};
  for (int block = 0; block < 4; ++block) {
    for (const Note& n : *blocks[block]) {
      seq.Add(Instruments::Lead(MidiHz(static_cast<float>(n.pitch)), n.length * beat * 0.85), 16.0 + block * 16.0 + n.beat, 0.12f,
              0.05f, 0.35f);
    }
  }
  return seq.Finish(0.6f, 1.6f);
}

Sound MusicTracks::Course2() {
  // E minor, 140 BPM, fast: broken beat, syncopated bass, brass stabs and a lead that
  // comes in after eight bars.
  Sequencer seq(140.0f, 24);
  const Chord Em{40, true}, C{36, false}, G{43, false}, D{38, false};
  const Chord cycle[4] = {Em, C, G, D};
  const double beat = seq.BeatSeconds();
  const Samples kick = Instruments::Kick(1.1f);
  const Samples snare = Instruments::Snare(3501);
  const Samples hat = Instruments::Hat(false, 3502);
  const Samples open = Instruments::Hat(true, 3503);
  const Samples crash = Instruments::Crash(3504);
  for (int bar = 0; bar < 24; ++bar) {
    const Chord& c = cycle[bar % 4];
    const double b0 = bar * 4.0;
    AddPad(seq, c, bar, 60, 0.05f, 1.4f);
    const int root = BassNote(c, 31);
    const std::pair<double, int> line[7] = {{0.0, 0}, {0.75, 0}, {1.5, 12}, {2.0, 0}, {2.75, 7}, {3.25, 10}, {3.5, 12}};
    for (const auto& [at, offset] : line) {
      seq.Add(Instruments::Bass(MidiHz(static_cast<float>(root + offset)), beat * 0.3, 1.3f), b0 + at, 0.24f);
    }
    for (const double at : {0.5, 2.5}) {
      for (int n : Voicing(c, 67)) seq.Add(Instruments::Brass(MidiHz(static_cast<float>(n)), beat * 0.22), b0 + at, 0.045f, -0.2f, 0.3f);
    }
    const std::vector<int> arp = ArpNotes(c, 76);
    // The six notes run round without regard to the beat, so their accent shifts: sixteen steps
    // are two full runs and four notes more, and the next bar starts again from the lowest.
    for (int i = 0; i < 16; ++i) {
      seq.Add(Instruments::String(MidiHz(static_cast<float>(arp[static_cast<size_t>(i % 6)])), 0.35, 0.9f, 3600u + static_cast<std::uint32_t>(i)),
              b0 + i * 0.25, 0.06f, 0.45f, 0.3f);
    }
    for (const double at : {0.0, 1.75, 2.5}) seq.Add(kick, b0 + at, 0.5f);
    seq.Add(snare, b0 + 1.0, 0.26f, 0.0f, 0.2f);
    seq.Add(snare, b0 + 3.0, 0.26f, 0.0f, 0.2f);
    seq.Add(snare, b0 + 3.75, 0.07f, 0.0f, 0.1f);
    for (int i = 0; i < 16; ++i) {
      const bool offbeat = i % 4 == 2;
      seq.Add(offbeat ? open : hat, b0 + i * 0.25, offbeat ? 0.05f : ((i % 2 == 0) ? 0.04f : 0.025f), -0.25f);
    }
    // Bars 0, 8 and 16; the crash at bar 8 marks the entry of the lead at beat 32.
    if (bar % 8 == 0) seq.Add(crash, b0, 0.12f, -0.2f, 0.3f);
  }
  const std::vector<int> scale = ScaleOf(4, {0, 2, 3, 5, 7, 8, 10});
  const std::vector<Note> a = Phrase(cycle, scale, 71, 86, 3701);
  const std::vector<Note> b = Phrase(cycle, scale, 74, 88, 3702);
  // Same range as a with another seed, so the last block answers with a new tune instead of
  // repeating.
  const std::vector<Note> c = Phrase(cycle, scale, 71, 86, 3703);
  const std::vector<Note>* blocks[4] = {&a, &b, &a, &c};
  for (int block = 0; block < 4; ++block) {
    for (const Note& n : *blocks[block]) {
      seq.Add(Instruments::Lead(MidiHz(static_cast<float>(n.pitch)), n.length * beat * 0.8, 1.3f), 32.0 + block * 16.0 + n.beat, 0.11f,
              0.1f, 0.3f);
    }
  }
  return seq.Finish(0.55f, 1.4f);
}

Sound MusicTracks::Course3() {
  // D mixolydian, 112 BPM, funky: swung sixteenths, slap-like bass, clavinet chords and a
  // bell tune from bar five.
  Sequencer seq(112.0f, 16);
  const Chord D{38, false}, C{36, false}, G{43, false}, A{45, false};
  const Chord progression[16] = {D, C, G, D, D, C, G, D, D, C, G, D, D, C, G, A};
  const double beat = seq.BeatSeconds();
  // Delays the odd quarter-beat positions by 0.06 beat, about 32 ms at 112 BPM, and leaves the
  // even ones alone: 0.75 is the third sixteenth and becomes 0.81, while 0.5 stays. Whole bars add
  // multiples of sixteen, so absolute beats work as well as beats within a bar. Rounding keeps a
  // tiny floating-point error from changing the parity.
  auto swing = [](double b) {
    const double sixteenth = std::round(b * 4.0);
    return (static_cast<long>(sixteenth) % 2 == 1) ? b + 0.06 : b;
  };
  const Samples kick = Instruments::Kick(0.9f);
  const Samples snare = Instruments::Snare(3801);
  const Samples clap = Instruments::Clap(3802);
  const Samples hat = Instruments::Hat(false, 3803);
  const Samples open = Instruments::Hat(true, 3804);
  for (int bar = 0; bar < 16; ++bar) {
    const Chord& c = progression[bar];
    const double b0 = bar * 4.0;
    AddPad(seq, c, bar, 62, 0.05f, 0.9f);
    const int root = BassNote(c, 33);
    const std::pair<double, int> line[7] = {{0.0, 0}, {0.75, 0}, {1.5, 12}, {2.0, 7}, {2.5, 0}, {3.0, 10}, {3.5, 12}};
    for (const auto& [at, offset] : line) {
      seq.Add(Instruments::Bass(MidiHz(static_cast<float>(root + offset)), beat * 0.28, 1.5f), swing(b0 + at), 0.25f);
    }
    for (const double at : {0.5, 1.75, 2.75, 3.5}) {
      for (int n : Voicing(c, 66)) {
        seq.Add(Instruments::String(MidiHz(static_cast<float>(n)), 0.22, 1.0f, 3900u + static_cast<std::uint32_t>(n)), swing(b0 + at), 0.055f,
                0.35f, 0.2f);
      }
    }
    for (const double at : {0.0, 0.75, 2.5}) seq.Add(kick, swing(b0 + at), 0.5f);
    // Snare and clap are layered on beats 1 and 3, which are even sixteenths, so swing would not
    // move them.
    seq.Add(snare, b0 + 1.0, 0.22f, 0.0f, 0.25f);
    seq.Add(clap, b0 + 1.0, 0.12f, 0.0f, 0.25f);
    seq.Add(snare, b0 + 3.0, 0.22f, 0.0f, 0.25f);
    seq.Add(clap, b0 + 3.0, 0.12f, 0.0f, 0.25f);
    for (int i = 0; i < 16; ++i) {
      const bool opened = i == 14;
      seq.Add(opened ? open : hat, swing(b0 + i * 0.25), opened ? 0.05f : ((i % 2 == 0) ? 0.045f : 0.028f), -0.3f);
    }
  }
  // The pool in Phrase holds scale notes only, so the C sharp of the closing A major chord, which
  // this scale lacks, cannot appear in the tune.
  const std::vector<int> scale = ScaleOf(2, {0, 2, 4, 5, 7, 9, 10});
  for (int block = 1; block < 4; ++block) {
    const Chord chords[4] = {progression[block * 4], progression[block * 4 + 1], progression[block * 4 + 2], progression[block * 4 + 3]};
    // Blocks 1 and 3 share seed 4001 and their first three chords, so the opening three bars
    // return note for note. The fourth chord then differs, and the tune ends on A instead of D.
    for (const Note& n : Phrase(chords, scale, 69, 86, 4000u + static_cast<std::uint32_t>(block % 2))) {
      const float hz = MidiHz(static_cast<float>(n.pitch));
      seq.Add(Instruments::Bell(hz, n.length * beat + 0.6, 1.0f, 1.6f, 0.5), swing(block * 16.0 + n.beat), 0.12f, -0.15f, 0.4f);
      seq.Add(Instruments::SoftLead(hz, n.length * beat * 0.8), swing(block * 16.0 + n.beat), 0.07f, -0.15f, 0.3f);
    }
  }
  return seq.Finish(0.6f, 1.5f);
}

// Manifest::Sounds lists these same paths with their channels and length range, so a renamed or
// added track needs an entry there too.
void MusicTracks::Write(AssetSink& sink) {
  sink.Ogg("audio/music_title.ogg", Title());
  sink.Ogg("audio/music_course1.ogg", Course1());
  sink.Ogg("audio/music_course2.ogg", Course2());
  sink.Ogg("audio/music_course3.ogg", Course3());
}
