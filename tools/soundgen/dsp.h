// Small signal-processing parts every sound shares: seeded noise, filters, envelope ramps, pitch, level.
#pragma once

#include <cstdint>

#include "clip.h"

namespace soundgen {

constexpr double kPi = 3.14159265358979323846;
// Nothing the game plays has partials above this: it keeps the sounds soft and far from aliasing.
constexpr double kMaxPartialHz = 8000.0;

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double MidiHz(double note);

// Converts between linear amplitude and decibels relative to full scale.
double DbToGain(double db);
double GainToDb(double gain);

// splitmix64: tiny, fast and the same on every platform, so every render is byte-identical.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next();
  double Uniform();  // [0, 1)
  double Bipolar();  // [-1, 1)

 private:
  std::uint64_t state_;
};

// One-pole low-pass; HighPass() reads the complement, which makes a gentle DC blocker.
class OnePole {
 public:
  explicit OnePole(double cutoffHz);
  double LowPass(double x);
  double HighPass(double x) { return x - LowPass(x); }

 private:
  double a_;
  double z_ = 0.0;
};

// Direct-form-I biquad with the usual audio cookbook designs.
class Biquad {
 public:
  static Biquad LowPass(double cutoffHz, double q);
  static Biquad HighPass(double cutoffHz, double q);
  static Biquad BandPass(double centreHz, double q);
  double Process(double x);
  // Keeps the state and swaps the coefficients: used for a smooth cutoff sweep.
  void Retune(const Biquad& other);

 private:
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Raised-cosine rise from 0 to 1 over `seconds`: starting at exact silence is what keeps onsets click-free.
double RiseRamp(double t, double seconds);

// Smooth limiter: linear for small signals, bends gently towards ±1.
double SoftClip(double x);

// Largest absolute sample of the clip.
double Peak(const Clip& clip);

// Scales the clip so its peak lands at `peakDb` dBFS.
void NormalizePeak(Clip& clip, double peakDb);

// Removes DC with a one-pole high-pass per channel, then fades the last `fadeSeconds` to silence.
void FinishEffect(Clip& clip, double fadeSeconds);

}  // namespace soundgen
