// Checks rendered sounds: format, length, level, DC, clean edges, seamless loops, no harsh highs, freshness.
#include "sound_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <future>

#include "dsp.h"
#include "wav.h"

namespace soundgen {
namespace {

// Measures decoded clips and turns each reading outside its limit into a message. CheckSoundFolder
// starts one task per entry of the set: it reads the file, runs CheckClip, takes the measurements
// again for the report line, then renders the clip afresh and compares 16-bit values. Measure
// splits a clip into channels and merges their readings, and CheckClip compares the result with
// the limits. Tasks share one vector of report lines but write only their own slot, and results
// are collected in set order, so the output order does not depend on thread timing.
constexpr double kLsb = 1.0 / 32767.0;

std::vector<double> Channel(const Clip& clip, int ch) {
  std::vector<double> out(clip.Frames());
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = clip.At(i, ch);
  return out;
}

// Takes its own copy because nth_element reorders the values. The index is capped so that q = 1
// still lands on the last element; five values with q = 0.5 give k = 2, the median.
double Percentile(std::vector<double> values, double q) {
  if (values.empty()) return 0.0;
  const std::size_t k = std::min(values.size() - 1, std::size_t(q * double(values.size())));
  std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(k), values.end());
  return values[k];
}

// The index wraps, so a window may start near the end and run on into the start. With count 0 the
// result is 0; otherwise x must not be empty.
double Rms(const std::vector<double>& x, std::size_t from, std::size_t count) {
  double sum = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    const double v = x[(from + i) % x.size()];
    sum += v * v;
  }
  return count ? std::sqrt(sum / double(count)) : 0.0;
}

// Energy through a 4th-order Butterworth high-pass at 9 kHz, relative to the total, in dB.
double HighBandDb(const std::vector<double>& x) {
  Biquad a = Biquad::HighPass(9000.0, 0.5412), b = Biquad::HighPass(9000.0, 1.3066);
  double high = 0.0, total = 0.0;
  for (double v : x) {
    const double h = b.Process(a.Process(v));
    high += h * h;
    total += v * v;
  }
  // The tiny floor keeps log10 away from zero when nothing passes the filters, and complete
  // silence returns -300 instead of dividing by zero. High energy at a thousandth of the total
  // gives -30 dB.
  return total > 0 ? 10.0 * std::log10(std::max(high, 1e-30) / total) : -300.0;
}

// Both numbers are always passed to snprintf, which ignores arguments the format does not use;
// callers with one value pass 0 as the second. Text beyond 159 characters is cut off.
std::string Format(const char* fmt, double a, double b) {
  char buf[160];
  std::snprintf(buf, sizeof buf, fmt, a, b);
  return buf;
}

// A click is a kink far sharper than anything near it: a step or a lone odd sample in smooth sound. Noise and
// struck onsets have sharp bends too, but surrounded by others like them. Returns the worst ratio of a bend to
// the RMS bend of the 2 ms either side (leaving out its own few frames), ignoring bends below a few LSB.
double WorstClickRatio(const std::vector<double>& x, bool wraps) {
  const std::size_t n = x.size();
  if (n < 200) return 0.0;
  // The remainder of a negative number is negative in C++, so n is added before the second
  // remainder: index -1 becomes n - 1.
  auto at = [&](std::ptrdiff_t i) {
    return x[std::size_t((i % std::ptrdiff_t(n) + std::ptrdiff_t(n)) % std::ptrdiff_t(n))];
  };
  std::vector<double> bend(n), prefix(n + 1, 0.0);
  for (std::size_t i = 0; i < n; ++i) {
    const std::ptrdiff_t k = std::ptrdiff_t(i);
    const bool inside = wraps || (i > 0 && i + 1 < n);
    // The second difference is zero on a straight line, whatever its slope. One odd sample of
    // height h in silence gives bends of h, 2h and h. Without wrapping, the end frames lack a
    // neighbour and count as zero.
    bend[i] = inside ? std::fabs(at(k + 1) - 2.0 * at(k) + at(k - 1)) : 0.0;
    // Running sums let the loop below get the energy of a window by subtraction instead of adding
    // it up again for every frame.
    prefix[i + 1] = prefix[i] + bend[i] * bend[i];
  }
  const std::size_t span = std::size_t(0.002 * kRate), own = 3;
  double worst = 0.0;
  // These bounds keep i - span and i + span + 1 inside the prefix table. At 44100 Hz span is 88,
  // so the 200-frame minimum above leaves frames to examine.
  for (std::size_t i = span; i + span < n; ++i) {
    if (bend[i] < 8 * kLsb) continue;
    // Adds the frames from own + 1 to span on both sides, 85 each, which is why the mean divides
    // by 2 * (span - own). Leaving out the nearest frames stops a click from raising the level it
    // is compared with.
    const double around = prefix[i + span + 1] - prefix[i + own + 1] + prefix[i - own] - prefix[i - span];
    const double rms = std::sqrt(around / double(2 * (span - own)));
    // The one-LSB floor keeps the ratio finite in digital silence: a bend of 20 LSB with nothing
    // around it scores 20.
    worst = std::max(worst, bend[i] / std::max(rms, kLsb));
  }
  return worst;
}

}  // namespace

// Channels are merged by keeping the worse reading, so one bad channel is enough to fail a clip.
// The seam fields stay at 0 for effects and for clips under four frames.
ClipMeasures Measure(const ClipEntry& entry, const Clip& clip) {
  ClipMeasures m;
  m.peakDb = GainToDb(Peak(clip));
  // The field default of 0 would beat any negative dB reading in the max calls below, so both
  // start far down.
  m.worstDcDb = -1000.0;
  m.highBandDb = -300.0;
  const std::size_t n = clip.Frames();
  for (int ch = 0; ch < clip.channels; ++ch) {
    const std::vector<double> x = Channel(clip, ch);
    double sum = 0.0;
    for (double v : x) sum += v;
    if (n) m.worstDcDb = std::max(m.worstDcDb, GainToDb(std::fabs(sum / double(n))));
    m.highBandDb = std::max(m.highBandDb, HighBandDb(x));
    if (n == 0) continue;
    m.clickRatio = std::max(m.clickRatio, WorstClickRatio(x, entry.kind == ClipKind::Music));
    m.edgeStart = std::max(m.edgeStart, std::fabs(x.front()));
    m.edgeEnd = std::max(m.edgeEnd, std::fabs(x.back()));
    if (entry.kind != ClipKind::Music || n < 4) continue;
    // Around the loop the frame after the last is the first. Its step, and its departure from the straight
    // line through the two frames before it, should look like any other frame's.
    std::vector<double> steps(n - 1), bends(n - 2);
    for (std::size_t i = 0; i + 1 < n; ++i) steps[i] = std::fabs(x[i + 1] - x[i]);
    for (std::size_t i = 0; i + 2 < n; ++i) bends[i] = std::fabs(x[i + 2] - 2.0 * x[i + 1] + x[i]);
    const double jump = std::fabs(x[0] - x[n - 1]);
    // Two bends span the seam, one centred on the last frame and one on the first; the worse one
    // counts.
    const double bend = std::max(std::fabs(x[0] - 2.0 * x[n - 1] + x[n - 2]), std::fabs(x[1] - 2.0 * x[0] + x[n - 1]));
    // The clip's own movement sets the scale, and the percentile keeps a few extreme steps from
    // loosening it. The floor of three LSB stops rounding alone from failing a nearly silent loop.
    const double stepLimit = std::max(1.5 * Percentile(steps, 0.99), 3 * kLsb);
    const double bendLimit = std::max(1.5 * Percentile(bends, 0.99), 3 * kLsb);
    // Compares jump to limit, not bare jumps, and stores both from the same channel: 0.004 against
    // 0.005 is worse than 0.01 against 0.02. Channel 0 always fills the fields first.
    if (jump / stepLimit > m.seamJump / std::max(m.seamStepLimit, 1e-12) || ch == 0) {
      m.seamJump = jump;
      m.seamStepLimit = stepLimit;
    }
    if (bend / bendLimit > m.seamBend / std::max(m.seamBendLimit, 1e-12) || ch == 0) {
      m.seamBend = bend;
      m.seamBendLimit = bendLimit;
    }
    // 50 ms either side of the seam: a loop that fades out and back in would be smooth but leave a hole.
    const std::size_t w = std::min(n / 2, std::size_t(0.05 * kRate));
    // The window starts w frames before the end and wraps to w frames after the start. Capping w
    // at n / 2 keeps it from counting a frame twice.
    const double ratio = Rms(x, n - w, 2 * w) / std::max(Rms(x, 0, n), 1e-12);
    m.seamRmsRatio = ch == 0 ? ratio : std::min(m.seamRmsRatio, ratio);
  }
  return m;
}

// Problems accumulate, so one run can report several. Only a wrong channel count or an empty clip
// ends the checks early.
std::vector<std::string> CheckClip(const ClipEntry& entry, const Clip& clip, int sampleRate) {
  std::vector<std::string> problems;
  auto fail = [&](const std::string& what) { problems.push_back(entry.file + ": " + what); };
  if (sampleRate != kRate) fail("sample rate " + std::to_string(sampleRate) + ", expected 44100");
  const int channels = ChannelsFor(entry.kind);
  if (clip.channels != channels) {
    fail(std::to_string(clip.channels) + " channels, expected " + std::to_string(channels));
    return problems;
  }
  const double seconds = clip.Seconds();
  if (seconds < entry.minSeconds || seconds > entry.maxSeconds) {
    fail(Format("lasts %.3f s", seconds, 0) + Format(", expected %.2f to %.2f s", entry.minSeconds, entry.maxSeconds));
  }
  if (clip.Frames() == 0) return problems;
  const ClipMeasures m = Measure(entry, clip);
  if (m.peakDb > kMaxPeakDb) fail(Format("peak %.1f dBFS is above %.1f dBFS", m.peakDb, kMaxPeakDb));
  if (m.peakDb < kMinPeakDb) fail(Format("peak %.1f dBFS is below %.1f dBFS", m.peakDb, kMinPeakDb));
  if (m.worstDcDb > kMaxDcDb) fail(Format("DC offset %.1f dBFS is above %.1f dBFS", m.worstDcDb, kMaxDcDb));
  if (m.highBandDb > kMaxHighBandDb) {
    fail(Format("energy above 9 kHz is %.1f dB of the whole, above %.1f dB", m.highBandDb, kMaxHighBandDb));
  }
  if (m.clickRatio > kMaxClickRatio) {
    fail(Format("has a click: a kink %.1f times sharper than the sound around it (limit %.1f)", m.clickRatio,
                kMaxClickRatio));
  }
  // An effect plays from and into silence, so its ends are tested; a loop's last frame leads into
  // its first, so only the join matters.
  if (entry.kind == ClipKind::Effect) {
    if (m.edgeStart > kMaxEdge) fail(Format("starts at %.4f instead of silence (click)", m.edgeStart, 0));
    if (m.edgeEnd > kMaxEdge) fail(Format("ends at %.4f instead of silence (click)", m.edgeEnd, 0));
  } else {
    if (m.seamJump > m.seamStepLimit) {
      fail(Format("loop point jumps by %.4f, typical steps stay below %.4f", m.seamJump, m.seamStepLimit));
    }
    if (m.seamBend > m.seamBendLimit) {
      fail(Format("loop point bends by %.4f, typical bends stay below %.4f", m.seamBend, m.seamBendLimit));
    }
    if (m.seamRmsRatio < 0.25)
      fail(Format("level dips to %.2f of the loop's around the loop point", m.seamRmsRatio, 0));
  }
  return problems;
}

std::vector<std::string> CheckSoundFolder(const std::filesystem::path& dir, std::vector<std::string>& report) {
  const std::vector<ClipEntry>& set = SoundSet();
  std::vector<std::future<std::vector<std::string>>> jobs;
  // Sized before any task starts, so the vector never reallocates while tasks write to it.
  std::vector<std::string> lines(set.size());
  for (std::size_t i = 0; i < set.size(); ++i) {
    jobs.push_back(std::async(std::launch::async, [&dir, &set, &lines, i] {
      const ClipEntry& entry = set[i];
      const WavResult read = ReadWav(dir / entry.file);
      // An unreadable file yields just its error; its line stays empty and is left out of the
      // report.
      if (!read.clip) return std::vector<std::string>{read.error};
      std::vector<std::string> problems = CheckClip(entry, *read.clip, read.sampleRate);
      const ClipMeasures m = Measure(entry, *read.clip);
      char line[240];
      std::snprintf(line, sizeof line, "%-16s %6.2f s  peak %6.1f dBFS  dc %6.1f dB  >9kHz %6.1f dB  kink %4.1f",
                    entry.file.c_str(), read.clip->Seconds(), m.peakDb, m.worstDcDb, m.highBandDb, m.clickRatio);
      lines[i] = line;
      if (entry.kind == ClipKind::Music) {
        std::snprintf(line, sizeof line, "  seam step %.4f/%.4f bend %.4f/%.4f level %.2f", m.seamJump, m.seamStepLimit,
                      m.seamBend, m.seamBendLimit, m.seamRmsRatio);
        lines[i] += line;
      }
      const Clip fresh = entry.render();
      const Clip& file = *read.clip;
      bool same = fresh.channels == file.channels && fresh.samples.size() == file.samples.size();
      for (std::size_t k = 0; same && k < fresh.samples.size(); ++k) {
        // The file holds rounded 16-bit values, so both sides are compared after the same
        // rounding; raw floats would differ even for a current file.
        same = ToPcm16(fresh.samples[k]) == ToPcm16(file.samples[k]);
      }
      if (!same) problems.push_back(entry.file + ": differs from a fresh render (stale file or unstable render)");
      return problems;
    }));
  }
  std::vector<std::string> problems;
  for (auto& job : jobs) {
    // get() waits for its task, and rethrows here anything the task threw.
    for (std::string& p : job.get()) problems.push_back(std::move(p));
  }
  for (std::string& l : lines) {
    if (!l.empty()) report.push_back(std::move(l));
  }
  return problems;
}

}  // namespace soundgen
