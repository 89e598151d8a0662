// Proves the sound check can fail: feeds it sound and damaged clips and WAV bytes and compares its verdicts.
#include "checker_self_test.h"

#include <cmath>
#include <cstdint>
#include <functional>

#include "dsp.h"
#include "sound_check.h"
#include "wav.h"

namespace soundgen {
namespace {

// A plucked 440 Hz tone at -10 dBFS, finished like the real effects.
Clip GoodEffect() {
  // 0.3 s at 44100 Hz gives 13230 frames.
  Clip c = Clip::Silence(1, std::size_t(0.3 * kRate));
  for (std::size_t i = 0; i < c.Frames(); ++i) {
    const double t = double(i) / kRate;
    c.At(i, 0) = float(RiseRamp(t, 0.003) * std::exp(-t / 0.06) * std::sin(2 * kPi * 440 * t));
  }
  // The high-pass and fade in FinishEffect() change the peak, so the level is set last.
  FinishEffect(c, 0.01);
  NormalizePeak(c, -10.0);
  return c;
}

// A stereo 220.5 Hz tone: its 200-frame period divides the 1455200-frame (33 s) length, so it loops cleanly.
constexpr std::size_t kLoopFrames = 1455200;
Clip ToneLoop(std::size_t frames) {
  Clip c = Clip::Silence(2, frames);
  for (std::size_t i = 0; i < frames; ++i) {
    // Reducing i modulo 200 makes each period repeat the same values bit for bit, however long the
    // clip is.
    const double phase = 2 * kPi * double(i % 200) / 200.0;
    c.At(i, 0) = float(0.4 * std::sin(phase));
    c.At(i, 1) = float(0.4 * std::sin(phase + 0.5));
  }
  return c;
}

// No renderer is given, because the self-test passes CheckClip() the clip built by the case's own
// make.
ClipEntry Effect() { return {"effect", ClipKind::Effect, 0.15, 0.6, nullptr}; }
ClipEntry Music() { return {"music", ClipKind::Music, 32.0, 48.0, nullptr}; }

// The clip is stored as a function, so it is built only when its case runs. A 33 s stereo loop is
// about 2.9 million floats, and the table would otherwise hold several at once.
struct ClipCase {
  const char* name;
  ClipEntry entry;
  std::function<Clip()> make;
  const char* expect;  // nullptr: must pass; otherwise a fragment of the expected complaint
};

// Damage is applied to an otherwise good clip where possible, so the complaint can be tied to one
// cause. For example, 77 extra frames stop the left channel at about 0.27, while its first sample
// is 0, which gives the jump at the seam.
std::vector<ClipCase> ClipCases() {
  return {
      {"clean effect", Effect(), GoodEffect, nullptr},
      {"clean loop", Music(), [] { return ToneLoop(kLoopFrames); }, nullptr},
      {"loop cut mid-period", Music(), [] { return ToneLoop(kLoopFrames + 77); }, "loop point jumps"},
      {"loop with a slope break", Music(),
       [] {
         // Half a period too long: the value at the seam fits, but the wave turns back on itself there.
         Clip c = ToneLoop(kLoopFrames + 100);
         // Both channels need the left one's phase. After the extra half period the left ends near
         // 0 and restarts at 0, but the right, offset by 0.5 rad, would go from about -0.18 to
         // 0.19 and jump instead of bend.
         for (std::size_t i = 0; i < c.Frames(); ++i) c.At(i, 1) = c.At(i, 0);
         return c;
       },
       "loop point bends"},
      {"loop faded out and in", Music(),
       [] {
         Clip c = ToneLoop(kLoopFrames);
         const std::size_t fade = std::size_t(0.3 * kRate);
         for (std::size_t i = 0; i < fade; ++i) {
           const double g = double(i) / double(fade);
           for (int ch = 0; ch < 2; ++ch) {
             c.At(i, ch) = float(c.At(i, ch) * g * g);
             // The mirrored frame gets the same gain, so both ends reach zero and the seam shows a
             // dip in level without a jump.
             c.At(c.Frames() - 1 - i, ch) = float(c.At(c.Frames() - 1 - i, ch) * g * g);
           }
         }
         return c;
       },
       "level dips"},
      {"too loud", Effect(),
       [] {
         Clip c = GoodEffect();
         // NormalizePeak() scales from the current peak, so this replaces the -10 dBFS level
         // instead of adding to it.
         NormalizePeak(c, -1.0);
         return c;
       },
       "above -5.0 dBFS"},
      {"too quiet", Effect(),
       [] {
         Clip c = GoodEffect();
         NormalizePeak(c, -40.0);
         return c;
       },
       "below -30.0 dBFS"},
      {"DC offset", Effect(),
       [] {
         Clip c = GoodEffect();
         // A constant shift moves the mean and leaves the differences between neighbouring samples
         // as they were.
         for (float& s : c.samples) s += 0.01f;
         return c;
       },
       "DC offset"},
      {"cut off while ringing", Effect(),
       [] {
         Clip c = GoodEffect();
         // Overwriting the samples after FinishEffect() removes both the decay and the end fade.
         // The 0.3 s hold exactly 132 cycles, and the 0.1 rad offset leaves the last sample at
         // about 0.011.
         for (std::size_t i = 0; i < c.Frames(); ++i)
           c.At(i, 0) = float(0.3 * std::sin(2 * kPi * 440 * double(i) / kRate + 0.1));
         return c;
       },
       "instead of silence"},
      {"one bad sample", Effect(),
       [] {
         Clip c = GoodEffect();
         // Halfway through, the envelope has fallen to exp(-2.5), about 0.08, so a lone step of
         // 0.05 stands out from the tone.
         c.At(c.Frames() / 2, 0) += 0.05f;
         return c;
       },
       "has a click"},
      {"ringing part cut off inside a loop", Music(),
       [] {
         Clip c = ToneLoop(kLoopFrames);
         // The stop lies mid-clip, away from the seam. With the 31 extra frames the second tone
         // ends close to its 0.1 crest, and the 10 ms ramp keeps its start smooth, so the stop is
         // the only break.
         for (std::size_t i = 0; i < c.Frames() / 2 + 31; ++i) {  // a second tone that stops dead mid-cycle
           const float s =
               float(0.1 * std::sin(2 * kPi * 523.0 * double(i) / kRate) * RiseRamp(double(i) / kRate, 0.01));
           c.At(i, 0) += s;
           c.At(i, 1) += s;
         }
         return c;
       },
       "has a click"},
      {"harsh white noise", Effect(),
       [] {
         Clip c = GoodEffect();
         // A fixed seed gives the same noise on each run, so the verdict cannot vary.
         Rng rng(7);
         // The ramps bring the first and last samples to exactly zero, which leaves the spectrum
         // as the fault to find.
         for (std::size_t i = 0; i < c.Frames(); ++i)
           c.At(i, 0) = float(0.3 * rng.Bipolar() * RiseRamp(double(i) / kRate, 0.01) *
                              RiseRamp(double(c.Frames() - 1 - i) / kRate, 0.01));
         return c;
       },
       "above 9 kHz"},
      {"too short", Effect(),
       [] {
         Clip c = GoodEffect();
         // In mono, 2000 samples are 2000 frames, about 0.045 s. The last one is then zeroed so
         // the cut ends on silence.
         c.samples.resize(2000);
         c.samples.back() = 0;
         return c;
       },
       "lasts"},
      {"mono music", Music(), [] { return Clip::Silence(1, kLoopFrames); }, "channels"},
  };
}

// One matching complaint is enough, since a single kind of damage may trip more than one check.
bool Mentions(const std::vector<std::string>& problems, const char* fragment) {
  for (const std::string& p : problems) {
    if (p.find(fragment) != std::string::npos) return true;
  }
  return false;
}

std::string Joined(const std::vector<std::string>& problems) {
  std::string all;
  for (const std::string& p : problems) all += (all.empty() ? "" : "; ") + p;
  return all.empty() ? "no problems" : all;
}

}  // namespace

std::vector<std::string> RunCheckerSelfTest() {
  std::vector<std::string> failures;
  for (const ClipCase& c : ClipCases()) {
    const std::vector<std::string> problems = CheckClip(c.entry, c.make(), kRate);
    // A case without an expected fragment passes only if the problem list is empty.
    const bool ok = c.expect ? Mentions(problems, c.expect) : problems.empty();
    if (!ok) {
      failures.push_back(std::string(c.name) + ": expected " + (c.expect ? c.expect : "a pass") + ", got " +
                         Joined(problems));
    }
  }
  // The clip itself is good, so only the rate passed in, half of kRate, can earn a complaint.
  if (!CheckClip(Effect(), GoodEffect(), 22050).size()) failures.push_back("wrong sample rate: accepted");

  // Damaged files must be refused with a reason, never read as a shorter clip.
  const std::vector<std::uint8_t> good = EncodeWav(GoodEffect());
  struct BytesCase {
    const char* name;
    std::function<std::vector<std::uint8_t>()> make;
    const char* expect;
  };
  // The lambdas refer to good and copy it when called, so it must outlive this table and stay
  // unchanged. Dropping the last 1000 bytes leaves the header's sizes larger than the data.
  const std::vector<BytesCase> bytesCases = {
      {"intact file", [&] { return good; }, nullptr},
      {"truncated data", [&] { return std::vector<std::uint8_t>(good.begin(), good.end() - 1000); }, "truncated"},
      {"8-bit samples",
       [&] {
         auto b = good;
         // Offset 34 is the low byte of the bits-per-sample field in a plain 44-byte WAV header,
         // so 16 becomes 8.
         b[34] = 8;
         return b;
       },
       "not 16-bit PCM"},
      {"not a WAV", [] { return std::vector<std::uint8_t>{'O', 'g', 'g', 'S', 0, 0, 0, 0, 0, 0, 0, 0}; }, "not a RIFF"},
      {"empty file", [] { return std::vector<std::uint8_t>{}; }, "not a RIFF"},
  };
  for (const BytesCase& c : bytesCases) {
    const WavResult r = DecodeWav(c.make());
    // A refusal for another reason also counts as a failure, because the error must contain the
    // expected fragment.
    const bool ok = c.expect ? (!r.clip && r.error.find(c.expect) != std::string::npos) : bool(r.clip);
    if (!ok)
      failures.push_back(std::string(c.name) + ": expected " + (c.expect ? c.expect : "a clip") + ", got " +
                         (r.clip ? "a clip" : r.error));
  }
  return failures;
}

}  // namespace soundgen
