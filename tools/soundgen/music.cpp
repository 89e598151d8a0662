// The two background music loops (stereo): gentle pentatonic arpeggios over a warm pad and a soft bass.
#include "music.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "dsp.h"
#include "loop_buffer.h"
#include "reverb.h"
#include "tones.h"

namespace soundgen {
namespace {

constexpr int kBeatsPerBar = 4;
constexpr int kBarsPerChord = 2;
constexpr int kEighthsPerChord = kBeatsPerBar * kBarsPerChord * 2;
constexpr int kRest = -1;
constexpr double kMusicPeakDb = -6.0;

struct Chord {
  std::vector<int> pad;  // MIDI notes of the pad voicing
  int bass;              // MIDI note of the bass
  std::vector<int> arp;  // pentatonic notes the arpeggio walks over, low to high
};

struct Track {
  int bpm;  // one that divides 44100 * 60, so every beat starts on a whole frame
  std::vector<Chord> chords;
  // Two 2-bar eighth-note figures as indices into Chord::arp (kRest for silence): the first half of the loop
  // plays `figureA`, the second half `figureB`, so the loop breathes without wandering.
  std::vector<int> figureA, figureB;
  // An upper line in the second half: one index per chord into Chord::arp, played an octave up on beat 1.
  std::vector<int> melody;
  double padCutoffHz;
  double arpMarimba;  // 0 = all kalimba, 1 = all marimba
  std::uint64_t seed;
};

std::size_t BeatFrames(const Track& t) { return std::size_t(kRate * 60 / t.bpm); }

double Pan(int midi) { return std::clamp((midi - 68) / 22.0, -0.4, 0.4); }

std::vector<float> ArpNote(const Track& t, int midi, std::uint64_t seed) {
  std::vector<float> note = Strike(Kalimba(), MidiHz(midi), 1.6, seed);
  if (t.arpMarimba > 0.0) {
    const std::vector<float> wood = Strike(Marimba(), MidiHz(midi), 1.6, seed + 7);
    for (std::size_t i = 0; i < note.size(); ++i)
      note[i] = float(note[i] * (1.0 - t.arpMarimba) + wood[i] * t.arpMarimba);
  }
  return note;
}

void AddArpeggio(const Track& t, LoopBuffer& arp) {
  Rng rng(t.seed);
  const std::size_t eighth = BeatFrames(t) / 2;
  const std::size_t half = t.chords.size() / 2;
  for (std::size_t c = 0; c < t.chords.size(); ++c) {
    const Chord& chord = t.chords[c];
    const std::vector<int>& figure = c < half ? t.figureA : t.figureB;
    for (int e = 0; e < kEighthsPerChord; ++e) {
      const double humanGain = 0.92 + 0.08 * rng.Bipolar();
      const double humanShift = 0.003 * kRate * rng.Uniform();  // a few ms late at most, never early
      const std::uint64_t noteSeed = rng.Next();
      const int index = figure[std::size_t(e) % figure.size()];
      if (index == kRest) continue;
      const int midi = chord.arp[std::size_t(index) % chord.arp.size()];
      const double accent = e % 8 == 0 ? 1.0 : (e % 2 == 0 ? 0.8 : 0.68);
      const std::size_t at = (c * kEighthsPerChord + std::size_t(e)) * eighth + std::size_t(humanShift);
      arp.AddMono(ArpNote(t, midi, noteSeed), at, 0.30 * accent * humanGain, Pan(midi));
    }
  }
  for (std::size_t c = half; c < t.chords.size(); ++c) {
    const Chord& chord = t.chords[c];
    const int midi = chord.arp[std::size_t(t.melody[c % t.melody.size()]) % chord.arp.size()] + 12;
    const std::size_t at = c * kEighthsPerChord * eighth;
    arp.AddMono(Strike(Kalimba(), MidiHz(midi), 2.4, t.seed + 1000 + c), at, 0.16, -Pan(midi));
  }
}

void AddPadAndBass(const Track& t, LoopBuffer& pad, LoopBuffer& bass) {
  const double chordSeconds = double(BeatFrames(t) * kBeatsPerBar * kBarsPerChord) / kRate;
  for (std::size_t c = 0; c < t.chords.size(); ++c) {
    const Chord& chord = t.chords[c];
    const std::size_t at = c * BeatFrames(t) * kBeatsPerBar * kBarsPerChord;
    // Each pad note swells in and lets go across the change, so the chords melt into one another.
    for (std::size_t n = 0; n < chord.pad.size(); ++n) {
      pad.AddStereo(PadNote(MidiHz(chord.pad[n]), chordSeconds, 0.9, 1.4, t.padCutoffHz, t.seed * 31 + c * 7 + n), at,
                    0.28);
    }
    bass.AddMono(BassNote(MidiHz(chord.bass), chordSeconds - 0.35, 0.6), at, 0.16, 0.0);
  }
}

// Removes DC from a loop with a one-pole high-pass run twice around it, so its state is continuous at the seam.
void LoopDcBlock(std::vector<float>& samples) {
  OnePole dc(25.0);
  for (int pass = 0; pass < 2; ++pass) {
    for (float& s : samples) {
      const double y = dc.HighPass(s);
      if (pass == 1) s = float(y);
    }
  }
}

Clip RenderTrack(const Track& t) {
  const std::size_t frames = BeatFrames(t) * kBeatsPerBar * kBarsPerChord * t.chords.size();
  LoopBuffer arp(frames), pad(frames), bass(frames);
  AddArpeggio(t, arp);
  AddPadAndBass(t, pad, bass);

  LoopBuffer send(frames);
  send.AddBuffer(arp, 1.0);
  send.AddBuffer(pad, 0.6);
  LoopBuffer mix(frames);
  mix.AddBuffer(arp, 1.0);
  mix.AddBuffer(pad, 1.0);
  mix.AddBuffer(bass, 1.0);
  mix.AddBuffer(LoopReverb(send), 0.55);

  LoopDcBlock(mix.Left());
  LoopDcBlock(mix.Right());
  Clip clip = mix.ToClip();
  // Bring the loudest moment to full scale, round it off gently, then sit the whole loop at the target peak.
  NormalizePeak(clip, 0.0);
  const double bend = 0.6;
  for (float& s : clip.samples) s = float(SoftClip(bend * s) / SoftClip(bend));
  NormalizePeak(clip, kMusicPeakDb);
  return clip;
}

}  // namespace

Clip Background1() {
  Track t;
  t.bpm = 90;
  // C pentatonic (C D E G A) over I - vi - IV - V, then I - iii - IV - V; the last chord leans back into the first.
  const Chord c{{48, 55, 62, 64}, 36, {60, 62, 64, 67, 69, 72, 76}};
  const Chord am{{45, 52, 60, 64}, 33, {57, 60, 64, 67, 69, 72, 76}};
  const Chord f{{53, 57, 64, 67}, 41, {60, 64, 67, 69, 72, 76, 79}};
  const Chord g{{55, 62, 64, 69}, 43, {62, 64, 67, 69, 74, 76, 79}};
  const Chord em{{52, 55, 62, 67}, 40, {62, 64, 67, 72, 74, 76, 79}};
  t.chords = {c, am, f, g, c, em, f, g};
  t.figureA = {0, 2, 4, 2, 5, 4, 2, 4, 0, 2, 4, 5, 6, 5, 4, 2};
  t.figureB = {0, 2, 4, 5, 4, 2, kRest, 4, 1, 3, 5, 3, 6, kRest, 5, 4};
  t.melody = {4, 5, 6, 4};
  t.padCutoffHz = 850.0;
  t.arpMarimba = 0.25;
  t.seed = 0x7E11A9A7;
  return RenderTrack(t);
}

Clip Background2() {
  Track t;
  t.bpm = 84;
  // D pentatonic (D E F# A B) over I - vi - IV - V - ii - V.
  const Chord d{{50, 57, 64, 66}, 38, {62, 64, 66, 69, 71, 74, 76}};
  const Chord bm{{47, 54, 62, 64}, 35, {59, 62, 64, 66, 69, 71, 74}};
  const Chord g{{55, 59, 62, 66}, 43, {59, 62, 66, 69, 71, 74, 78}};
  const Chord a{{57, 59, 64, 66}, 45, {62, 64, 66, 69, 71, 76, 78}};
  const Chord em{{52, 55, 62, 66}, 40, {59, 62, 64, 66, 71, 74, 76}};
  const Chord asus{{57, 62, 64, 69}, 45, {57, 62, 64, 69, 71, 74, 76}};
  t.chords = {d, bm, g, a, em, asus};
  // Rolling groups of three against the 4/4 bar.
  t.figureA = {0, 1, 2, 1, 2, 3, 2, 3, 4, 3, 4, 5, 4, 5, 6, 5};
  t.figureB = {0, 1, 2, kRest, 2, 3, 4, 3, 4, 5, kRest, 5, 6, 5, 4, 2};
  t.melody = {5, 4, 6};
  t.padCutoffHz = 650.0;
  t.arpMarimba = 0.55;
  t.seed = 0xEE5E2B0D;
  return RenderTrack(t);
}

}  // namespace soundgen
