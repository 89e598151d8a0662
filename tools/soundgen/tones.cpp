// The instruments: struck tones (marimba, kalimba, bell), a wooden "tok", a felt brush, a warm pad and a bass.
#include "tones.h"

#include <algorithm>
#include <cmath>

#include "clip.h"
#include "dsp.h"

namespace soundgen {
namespace {

std::size_t FramesFor(double seconds) { return std::size_t(std::max(0.0, seconds) * kRate); }

// Level of a partial at frequency f: full below 80 % of the limit, fading to nothing at the limit.
double BandLimitGain(double f) {
  const double knee = 0.8 * kMaxPartialHz;
  if (f <= knee) return 1.0;
  if (f >= kMaxPartialHz) return 0.0;
  return 0.5 + 0.5 * std::cos(kPi * (f - knee) / (kMaxPartialHz - knee));
}

// A decaying sine added into out; the phase starts at zero so the onset rises from silence.
void AddMode(std::vector<float>& out, double hz, double amp, double decay) {
  const double gain = amp * BandLimitGain(hz);
  if (gain <= 0.0) return;
  const double step = 2.0 * kPi * hz / kRate;
  const double fall = std::exp(-1.0 / (decay * kRate));
  // Stop once the mode is 100 dB down; the rest would be inaudible work.
  const std::size_t frames = std::min(out.size(), std::size_t(decay * kRate * 11.5) + 1);
  double level = gain;
  for (std::size_t i = 0; i < frames; ++i) {
    out[i] += float(level * std::sin(step * double(i)));
    level *= fall;
  }
}

double PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// Fades the last part of a rendered part to silence. Modes are cut off when the buffer ends; without this, a
// mode still ringing there would stop with a step, which is a click in the middle of whatever it is mixed into.
void FadeTail(std::vector<float>& out) {
  const std::size_t fade = std::min(out.size() / 4, std::size_t(0.06 * kRate));
  for (std::size_t i = 0; i < fade; ++i) {
    const double t = double(i + 1) / double(fade);
    float& s = out[out.size() - fade + i];
    s = float(s * (0.5 + 0.5 * std::cos(kPi * t)));
  }
}

// Raised-cosine hold-and-release envelope: 1 after the attack until hold, then down to 0 over release.
double HoldRelease(double t, double attack, double hold, double release) {
  double env = RiseRamp(t, attack);
  if (t > hold) env *= 1.0 - RiseRamp(t - hold, release);
  return env;
}

}  // namespace

StrikeShape Marimba() {
  return {{{1.0, 1.0, 0.32}, {3.93, 0.28, 0.045}, {9.2, 0.05, 0.012}}, 0.0025, 0.18, 1800.0, 0.004};
}

StrikeShape Kalimba() {
  return {{{1.0, 1.0, 0.75, 0.35}, {2.0, 0.12, 0.22}, {5.9, 0.09, 0.035}}, 0.003, 0.10, 2500.0, 0.003};
}

StrikeShape Bell() {
  // Loosely after Risset's bell, squeezed so the top partial stays under the limit for notes up to ~1.9 kHz.
  return {{{0.56, 0.35, 0.60, 0.9},
           {0.92, 0.45, 0.42, 1.4},
           {1.0, 1.0, 0.55, 0.0},
           {1.19, 0.55, 0.26},
           {1.71, 0.35, 0.20},
           {2.0, 0.40, 0.16},
           {2.74, 0.25, 0.10},
           {3.0, 0.18, 0.08},
           {3.76, 0.10, 0.05},
           {4.07, 0.08, 0.04}},
          0.0015,
          0.04,
          4000.0,
          0.002};
}

std::vector<float> Strike(const StrikeShape& shape, double hz, double seconds, std::uint64_t seed) {
  std::vector<float> out(FramesFor(seconds), 0.0f);
  for (const Partial& p : shape.partials) {
    AddMode(out, hz * p.ratio, p.amp, p.decay);
    if (p.beatHz > 0.0) AddMode(out, hz * p.ratio + p.beatHz, p.amp * 0.5, p.decay * 0.9);
  }
  Rng rng(seed);
  OnePole soften(shape.knockHz);
  const double fall = std::exp(-1.0 / (shape.knockDecay * kRate));
  double level = shape.knock;
  const std::size_t knockFrames = std::min(out.size(), std::size_t(shape.knockDecay * kRate * 10.0));
  for (std::size_t i = 0; i < knockFrames; ++i) {
    out[i] += float(level * soften.LowPass(rng.Bipolar()));
    level *= fall;
  }
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = float(out[i] * RiseRamp(double(i) / kRate, shape.attack));
  FadeTail(out);
  return out;
}

std::vector<float> Tok(double startHz, double endHz, double seconds, std::uint64_t seed) {
  std::vector<float> out(FramesFor(seconds), 0.0f);
  Rng rng(seed);
  OnePole soften(1600.0);
  double phase = 0.0, hollowPhase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / kRate;
    const double hz = endHz + (startHz - endHz) * std::exp(-t / 0.012);
    phase += 2.0 * kPi * hz / kRate;
    hollowPhase += 2.0 * kPi * hz * 2.52 / kRate;
    const double body = std::sin(phase) * std::exp(-t / 0.075);
    const double hollow = 0.22 * std::sin(hollowPhase) * std::exp(-t / 0.022);
    const double knock = 0.25 * soften.LowPass(rng.Bipolar()) * std::exp(-t / 0.003);
    out[i] = float((body + hollow + knock) * RiseRamp(t, 0.0015));
  }
  FadeTail(out);
  return out;
}

std::vector<float> FeltBrush(double seconds, double brightHz, double darkHz, std::uint64_t seed) {
  std::vector<float> out(FramesFor(seconds), 0.0f);
  Rng rng(seed);
  Biquad lowA = Biquad::LowPass(brightHz, 0.707), lowB = Biquad::LowPass(brightHz, 0.707);
  Biquad rumble = Biquad::HighPass(350.0, 0.707);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / kRate;
    const double u = t / seconds;
    if (i % 32 == 0) {  // retuning every 32 frames is smooth enough for a sweep this slow
      const double hz = darkHz * std::pow(brightHz / darkHz, 1.0 - u);
      lowA.Retune(Biquad::LowPass(hz, 0.707));
      lowB.Retune(Biquad::LowPass(hz, 0.707));
    }
    // A quick rise, a short swell, then a soft tail: the felt brushing past and settling.
    const double env = RiseRamp(t, 0.018) * std::exp(-std::max(0.0, t - 0.03) / 0.055);
    out[i] = float(env * lowB.Process(lowA.Process(rumble.Process(rng.Bipolar()))));
  }
  FadeTail(out);
  return out;
}

StereoNote PadNote(double hz, double holdSeconds, double attackSeconds, double releaseSeconds, double cutoffHz,
                   std::uint64_t seed) {
  const std::size_t frames = FramesFor(holdSeconds + releaseSeconds);
  StereoNote note{std::vector<float>(frames, 0.0f), std::vector<float>(frames, 0.0f)};
  Rng rng(seed);
  constexpr double kCents[3] = {-8.0, 0.0, 8.5};
  constexpr double kLeft[3] = {0.8, 0.5, 0.2};
  double phases[3], steps[3];
  for (int v = 0; v < 3; ++v) {
    phases[v] = rng.Uniform();
    steps[v] = hz * std::pow(2.0, kCents[v] / 1200.0) / kRate;
  }
  Biquad lowL1 = Biquad::LowPass(cutoffHz, 0.6), lowL2 = Biquad::LowPass(cutoffHz * 1.6, 0.6);
  Biquad lowR1 = Biquad::LowPass(cutoffHz, 0.6), lowR2 = Biquad::LowPass(cutoffHz * 1.6, 0.6);
  for (std::size_t i = 0; i < frames; ++i) {
    double l = 0.0, r = 0.0;
    for (int v = 0; v < 3; ++v) {
      const double saw = 2.0 * phases[v] - 1.0 - PolyBlep(phases[v], steps[v]);
      l += saw * kLeft[v];
      r += saw * (1.0 - kLeft[v]);
      phases[v] += steps[v];
      if (phases[v] >= 1.0) phases[v] -= 1.0;
    }
    const double env = HoldRelease(double(i) / kRate, attackSeconds, holdSeconds, releaseSeconds);
    note.left[i] = float(env * lowL2.Process(lowL1.Process(l)) / 3.0);
    note.right[i] = float(env * lowR2.Process(lowR1.Process(r)) / 3.0);
  }
  return note;
}

std::vector<float> BassNote(double hz, double holdSeconds, double releaseSeconds) {
  std::vector<float> out(FramesFor(holdSeconds + releaseSeconds), 0.0f);
  const double step = 2.0 * kPi * hz / kRate;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / kRate;
    const double x = step * double(i);
    const double tone = std::sin(x) + 0.22 * std::sin(2.0 * x) + 0.06 * std::sin(3.0 * x);
    // A slight fall after the onset gives it the shape of a soft plucked upright rather than an organ.
    const double swell = 0.75 + 0.25 * std::exp(-t / 0.4);
    out[i] = float(tone * swell * HoldRelease(t, 0.03, holdSeconds, releaseSeconds));
  }
  return out;
}

}  // namespace soundgen
