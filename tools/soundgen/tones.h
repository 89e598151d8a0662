// The instruments: struck tones (marimba, kalimba, bell), a wooden "tok", a felt brush, a warm pad and a bass.
#pragma once

#include <cstdint>
#include <vector>

namespace soundgen {

// One mode of a struck bar or tine: frequency as a multiple of the note, level, and decay time constant.
struct Partial {
  double ratio;
  double amp;
  double decay;         // seconds for the mode to fall to 1/e
  double beatHz = 0.0;  // a second copy this far above, for a slow shimmer; 0 for none
};

struct StrikeShape {
  std::vector<Partial> partials;
  double attack;      // onset ramp, seconds
  double knock;       // level of the short low-passed noise burst of the mallet or thumb
  double knockHz;     // that burst's low-pass cutoff
  double knockDecay;  // that burst's decay time constant, seconds
};

// Woody bar: strong fundamental, the bar's quick fourth-ish and tenth-ish modes.
StrikeShape Marimba();
// Thumb-piano tine: long fundamental, a faint octave, a quick metallic ping far above.
StrikeShape Kalimba();
// Bright small bell: a cluster of inharmonic partials with slow beating pairs.
StrikeShape Bell();

// Renders one strike of `shape` at `hz` for `seconds` (mono, unnormalised). Partials that would land above
// kMaxPartialHz are left out and those close below it are faded, so high notes never turn harsh.
std::vector<float> Strike(const StrikeShape& shape, double hz, double seconds, std::uint64_t seed);

// A rounded wooden knock whose pitch drops from startHz to endHz within the first few milliseconds.
std::vector<float> Tok(double startHz, double endHz, double seconds, std::uint64_t seed);

// A soft felt "shh": band-limited noise whose brightness falls from brightHz to darkHz over the sound.
std::vector<float> FeltBrush(double seconds, double brightHz, double darkHz, std::uint64_t seed);

// One held pad note: three detuned band-limited saws spread left, centre and right, through a gentle
// low-pass, with a slow rise and fall. Returns left and right, each holdSeconds + releaseSeconds long.
struct StereoNote {
  std::vector<float> left, right;
};
StereoNote PadNote(double hz, double holdSeconds, double attackSeconds, double releaseSeconds, double cutoffHz,
                   std::uint64_t seed);

// A round bass note: sine with a touch of second and third harmonic, soft onset and release.
std::vector<float> BassNote(double hz, double holdSeconds, double releaseSeconds);

}  // namespace soundgen
