// The game's short sounds: the button click and the board and win-dialog events (mono).
#include "effects.h"

#include <algorithm>
#include <vector>

#include "dsp.h"
#include "tones.h"

namespace soundgen {
namespace {

// Effects sit below the music (which peaks at -6 dBFS); the click is the most frequent, so it is the quietest.
constexpr double kButtonPeakDb = -11.0;
constexpr double kSlidePeakDb = -10.0;
constexpr double kEventPeakDb = -8.0;
constexpr double kWinPeakDb = -7.0;

void Mix(std::vector<float>& into, const std::vector<float>& part, double atSeconds, double gain) {
  const std::size_t at = std::size_t(atSeconds * kRate);
  if (into.size() < at + part.size()) into.resize(at + part.size(), 0.0f);
  for (std::size_t i = 0; i < part.size(); ++i) into[at + i] += float(part[i] * gain);
}

Clip Finish(std::vector<float> mono, double peakDb) {
  Clip clip{1, std::move(mono)};
  FinishEffect(clip, 0.012);
  NormalizePeak(clip, peakDb);
  return clip;
}

// A win-dialog star: a kalimba note with a soft bell an octave up, so the three read as one rising figure.
Clip StarNote(double midi, std::uint64_t seed) {
  std::vector<float> out = Strike(Kalimba(), MidiHz(midi), 0.85, seed);
  Mix(out, Strike(Bell(), MidiHz(midi + 12), 0.85, seed + 1), 0.0, 0.22);
  return Finish(std::move(out), kEventPeakDb);
}

}  // namespace

Clip ButtonDefault() {
  std::vector<float> out = Strike(Marimba(), MidiHz(76), 0.32, 101);  // E5
  Mix(out, Strike(Marimba(), MidiHz(64), 0.32, 102), 0.0, 0.18);      // a faint E4 body under it
  return Finish(std::move(out), kButtonPeakDb);
}

Clip Slide() { return Finish(FeltBrush(0.24, 3200.0, 1100.0, 201), kSlidePeakDb); }

Clip Win() {
  // G4, C5, E5 a fast 0.13 s apart; the last note rings and a quiet bell doubles it an octave up.
  std::vector<float> out;
  const double notes[3] = {67, 72, 76};
  for (int i = 0; i < 3; ++i) {
    const double at = 0.13 * i;
    const double ring = i == 2 ? 1.35 : 0.9;
    Mix(out, Strike(Kalimba(), MidiHz(notes[i]), ring, 301 + std::uint64_t(i)), at, 1.0);
    Mix(out, Strike(Marimba(), MidiHz(notes[i] - 12), 0.5, 311 + std::uint64_t(i)), at, 0.3);
  }
  Mix(out, Strike(Bell(), MidiHz(88), 1.3, 321), 0.26, 0.18);
  return Finish(std::move(out), kWinPeakDb);
}

Clip GetStar() {
  // E6 bell with a softer B6 a moment later: a small sparkle rather than a single ping.
  std::vector<float> out = Strike(Bell(), MidiHz(88), 0.95, 401);
  Mix(out, Strike(Bell(), MidiHz(95), 0.85, 402), 0.045, 0.35);
  return Finish(std::move(out), kEventPeakDb);
}

Clip BallEnd() {
  // The drop, then a quieter settle as the ball rolls to rest in the cup.
  std::vector<float> out = Tok(340.0, 205.0, 0.32, 501);
  Mix(out, Tok(300.0, 215.0, 0.22, 502), 0.105, 0.28);
  return Finish(std::move(out), kEventPeakDb);
}

// C5, E5, G5: a major then a minor third, all inside the music's pentatonic colour.
Clip Star1() { return StarNote(72, 601); }
Clip Star2() { return StarNote(76, 611); }
Clip Star3() { return StarNote(79, 621); }

}  // namespace soundgen
