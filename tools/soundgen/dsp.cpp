// Small signal-processing parts every sound shares: seeded noise, filters, envelope ramps, pitch, level.
#include "dsp.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace soundgen {

// Twelve semitones double the frequency: note 81 gives 440 * 2 = 880 Hz. Fractional notes work
// too.
double MidiHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

double DbToGain(double db) { return std::pow(10.0, db / 20.0); }

// The logarithm has no finite value at zero, so silence gets a very low finite level.
double GainToDb(double gain) { return gain > 0 ? 20.0 * std::log10(gain) : -1000.0; }

// The state is only a counter that wraps modulo 2^64; the mixing works on the copy z.
std::uint64_t Rng::Next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Dropping 11 bits leaves 53, which a double holds exactly. Dividing by 2^53 keeps the result
// below 1.
double Rng::Uniform() { return double(Next() >> 11) * (1.0 / 9007199254740992.0); }

double Rng::Bipolar() { return Uniform() * 2.0 - 1.0; }

OnePole::OnePole(double cutoffHz) : a_(1.0 - std::exp(-2.0 * kPi * cutoffHz / kRate)) {}

double OnePole::LowPass(double x) {
  // Each call moves the state towards x by the fraction a_. HighPass() calls this too, so using
  // both on one sample would advance the filter twice.
  z_ += a_ * (x - z_);
  return z_;
}

namespace {

struct Cookbook {
  double cosw, alpha;
};

Cookbook Prepare(double hz, double q) {
  // The clamp to 10..19845 Hz keeps w between 0 and pi, so the sine stays positive. q must not be
  // zero.
  const double w = 2.0 * kPi * std::clamp(hz, 10.0, kRate * 0.45) / kRate;
  return {std::cos(w), std::sin(w) / (2.0 * q)};
}

}  // namespace

// Dividing by a0 here spares Process() that division. The coefficients give a gain of 1 at 0 Hz.
Biquad Biquad::LowPass(double cutoffHz, double q) {
  const Cookbook c = Prepare(cutoffHz, q);
  const double a0 = 1.0 + c.alpha;
  Biquad f;
  f.b0_ = (1.0 - c.cosw) / 2.0 / a0;
  f.b1_ = (1.0 - c.cosw) / a0;
  f.b2_ = f.b0_;
  f.a1_ = -2.0 * c.cosw / a0;
  f.a2_ = (1.0 - c.alpha) / a0;
  return f;
}

Biquad Biquad::HighPass(double cutoffHz, double q) {
  const Cookbook c = Prepare(cutoffHz, q);
  const double a0 = 1.0 + c.alpha;
  Biquad f;
  // The three b terms sum to zero, so a constant input is blocked.
  f.b0_ = (1.0 + c.cosw) / 2.0 / a0;
  f.b1_ = -(1.0 + c.cosw) / a0;
  f.b2_ = f.b0_;
  f.a1_ = -2.0 * c.cosw / a0;
  f.a2_ = (1.0 - c.alpha) / a0;
  return f;
}

Biquad Biquad::BandPass(double centreHz, double q) {
  const Cookbook c = Prepare(centreHz, q);
  const double a0 = 1.0 + c.alpha;
  Biquad f;
  f.b0_ = c.alpha / a0;
  f.b1_ = 0.0;
  f.b2_ = -c.alpha / a0;
  f.a1_ = -2.0 * c.cosw / a0;
  f.a2_ = (1.0 - c.alpha) / a0;
  return f;
}

double Biquad::Process(double x) {
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  // The older value must be moved before the newer one overwrites it.
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return y;
}

void Biquad::Retune(const Biquad& other) {
  b0_ = other.b0_;
  b1_ = other.b1_;
  b2_ = other.b2_;
  a1_ = other.a1_;
  a2_ = other.a2_;
}

double RiseRamp(double t, double seconds) {
  if (t <= 0.0) return 0.0;
  // This also catches a ramp length of zero before the division below.
  if (t >= seconds) return 1.0;
  return 0.5 - 0.5 * std::cos(kPi * t / seconds);
}

double SoftClip(double x) { return std::tanh(x); }

double Peak(const Clip& clip) {
  double peak = 0.0;
  for (float s : clip.samples) peak = std::max(peak, double(std::fabs(s)));
  return peak;
}

void NormalizePeak(Clip& clip, double peakDb) {
  const double peak = Peak(clip);
  // A silent clip stays as it is, which avoids dividing by zero.
  if (peak <= 0.0) return;
  const double gain = DbToGain(peakDb) / peak;
  for (float& s : clip.samples) s = float(s * gain);
}

void FinishEffect(Clip& clip, double fadeSeconds) {
  const std::size_t frames = clip.Frames();
  // Limiting the fade to the clip length keeps the unsigned frames - fade from wrapping.
  const std::size_t fade = std::min(frames, std::size_t(fadeSeconds * kRate));
  for (int ch = 0; ch < clip.channels; ++ch) {
    // A new filter per channel keeps one channel's state out of the next. It runs before the fade,
    // since filtering afterwards could lift the final zero.
    OnePole dc(20.0);
    for (std::size_t i = 0; i < frames; ++i) clip.At(i, ch) = float(dc.HighPass(clip.At(i, ch)));
    for (std::size_t i = 0; i < fade; ++i) {
      const double t = double(i + 1) / double(fade);  // the last frame reaches exactly zero
      clip.At(frames - fade + i, ch) = float(clip.At(frames - fade + i, ch) * (0.5 + 0.5 * std::cos(kPi * t)));
    }
  }
}

}  // namespace soundgen
