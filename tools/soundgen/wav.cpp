// 16-bit PCM WAV: writing rendered clips and reading them back for the check.
#include "wav.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace soundgen {
namespace {

// Turns clips into 16-bit PCM WAV bytes and back. Numbers are put together and taken apart byte by
// byte, lowest byte first, so the layout does not depend on the machine. WriteWav encodes the
// whole clip in memory before touching the disk; ReadWav loads the whole file and passes it to
// DecodeWav, which walks the chunks until it reaches the samples. Encoding and decoding share the
// scale 32767, which lets written values survive a round trip.
void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(std::uint8_t(v & 0xFF));
  out.push_back(std::uint8_t((v >> 8) & 0xFF));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(tag[i]));
}

// Does no range check, like Get32 and TagAt: the caller must know that the bytes exist.
std::uint32_t Get16(const std::vector<std::uint8_t>& b, std::size_t at) {
  return std::uint32_t(b[at]) | (std::uint32_t(b[at + 1]) << 8);
}

std::uint32_t Get32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return Get16(b, at) | (Get16(b, at + 2) << 16);
}

bool TagAt(const std::vector<std::uint8_t>& b, std::size_t at, const char* tag) {
  return std::equal(tag, tag + 4, b.begin() + std::ptrdiff_t(at));
}

WavResult Fail(std::string message) {
  WavResult r;
  r.error = std::move(message);
  return r;
}

}  // namespace

std::int16_t ToPcm16(float sample) {
  const double scaled = std::round(std::clamp(double(sample), -1.0, 1.0) * 32767.0);
  return std::int16_t(scaled);
}

std::vector<std::uint8_t> EncodeWav(const Clip& clip) {
  const std::uint32_t channels = std::uint32_t(clip.channels);
  const std::uint32_t dataBytes = std::uint32_t(clip.samples.size() * 2);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the format chunk and
  // 8 for the data header make 36. One stereo frame adds 4, giving 40 in a 48-byte file.
  Put32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, channels);
  Put32(out, kRate);
  Put32(out, kRate * channels * 2);
  Put16(out, channels * 2);
  Put16(out, 16);
  PutTag(out, "data");
  Put32(out, dataBytes);
  for (float s : clip.samples) Put16(out, std::uint16_t(ToPcm16(s)));
  return out;
}

WavResult DecodeWav(const std::vector<std::uint8_t>& b) {
  if (b.size() < 12 || !TagAt(b, 0, "RIFF") || !TagAt(b, 8, "WAVE")) return Fail("not a RIFF/WAVE file");
  int channels = 0, rate = 0;
  bool haveFormat = false;
  std::size_t at = 12;
  while (at + 8 <= b.size()) {
    const std::uint32_t size = Get32(b, at + 4);
    const std::size_t body = at + 8;
    // The loop condition guarantees that body is not past the end, so this subtraction cannot wrap
    // around. Passing the test also keeps the reads within the chunk in range.
    if (size > b.size() - body) return Fail("chunk runs past the end of the file (truncated?)");
    if (TagAt(b, at, "fmt ")) {
      if (size < 16) return Fail("format chunk too short");
      const std::uint32_t format = Get16(b, body), bits = Get16(b, body + 14);
      channels = int(Get16(b, body + 2));
      rate = int(Get32(b, body + 4));
      if (format != 1 || bits != 16) return Fail("not 16-bit PCM");
      if (channels < 1 || channels > 2) return Fail("unsupported channel count " + std::to_string(channels));
      haveFormat = true;
    } else if (TagAt(b, at, "data")) {
      // The frame size check below needs the channel count, so the format has to be known by now.
      if (!haveFormat) return Fail("data chunk before the format chunk");
      if (size % std::uint32_t(2 * channels) != 0) return Fail("data chunk ends mid-frame");
      Clip clip{channels, std::vector<float>(size / 2)};
      for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        // Going through int16_t restores the sign: 0xFFFF becomes -1, not 65535.
        clip.samples[i] = float(std::int16_t(Get16(b, body + 2 * i))) / 32767.0f;
      }
      WavResult r;
      r.clip = std::move(clip);
      r.sampleRate = rate;
      return r;
    }
    // A chunk of 5 bytes takes up 6. Unknown chunks are skipped this way too.
    at = body + size + (size & 1);  // chunks are padded to even sizes
  }
  return Fail(haveFormat ? "no data chunk" : "no format chunk");
}

// Returns nothing on success and a message on failure.
std::optional<std::string> WriteWav(const std::filesystem::path& path, const Clip& clip) {
  const std::vector<std::uint8_t> bytes = EncodeWav(clip);
  // Written beside the target and renamed over it, so an interrupted run never leaves half a file behind.
  std::filesystem::path temp = path;
  temp += ".part";
  {
    // The inner block closes the stream, flushing its buffer, before the rename.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return "cannot open " + temp.string() + " for writing";
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) return "cannot write " + temp.string();
  }
  // With an error code, rename reports failure through ec instead of throwing.
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) return "cannot move " + temp.string() + " to " + path.string() + ": " + ec.message();
  return std::nullopt;
}

WavResult ReadWav(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Fail("cannot open " + path.string());
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  WavResult r = DecodeWav(bytes);
  // Decoding errors do not name the file, so the name is added here; the open failure above
  // already includes the path.
  if (!r.clip) r.error = path.filename().string() + ": " + r.error;
  return r;
}

}  // namespace soundgen
