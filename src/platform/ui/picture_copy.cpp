// Picture copies: scaling, opacity, and the prepared copies' file (a small header, then raw ARGB8888 pixels).
#include "platform/ui/picture_copy.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace tp {
namespace {

// Makes scaled ARGB8888 copies of pictures, measures where they are opaque, and stores them in
// files that can be read back without decoding. WritePreparedCopy writes the magic, six 32-bit
// numbers, a bitmap for a source that is not opaque throughout, then the copy's pixels.
// ReadPreparedCopy expects exactly that order, so a layout change must be made in both. The
// opacity tests read a pixel as one 32-bit word with alpha in the top byte, so they hold for
// ARGB8888 only.
constexpr char kMagic[8] = {'t', 'p', 'c', 'o', 'p', 'y', '0', '1'};
// Far past any copy the game draws: a header saying more is broken.
constexpr std::uint32_t kMaxSide = 16384;

struct FileCloser {
  void operator()(std::FILE* f) const {
    if (f) std::fclose(f);
  }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Writes the lowest byte first whatever the machine's own order: 0x0102 becomes 02 01 00 00, which
// Get puts together again.
bool Put(std::FILE* f, std::uint32_t v) {
  const unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                              static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
  return std::fwrite(b, 1, 4, f) == 4;
}

bool Get(std::FILE* f, std::uint32_t& v) {
  unsigned char b[4];
  if (std::fread(b, 1, 4, f) != 4) return false;
  v = static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
      static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
  return true;
}

// The pitch counts bytes and may include padding, so the step is taken on a byte pointer before
// the cast to pixels.
const Uint32* Row(const SDL_Surface* s, int y) {
  return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
}

}  // namespace

bool AllOpaque(const SDL_Surface* s) {
  for (int y = 0; y < s->h; ++y) {
    const Uint32* row = Row(s, y);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] >> 24) != 0xFF) return false;
  }
  return true;
}

// A pixel below full alpha that lies d pixels from its nearest edge needs an inset of at least d +
// 1. In a 100x100 picture, one at (3, 50) gives min(3, 96, 49) + 1 = 4.
int OpaqueInset(const SDL_Surface* s) {
  const int w = s->w, h = s->h;
  int inset = 0;
  for (int y = 0; y < h; ++y) {
    const Uint32* row = Row(s, y);
    const int fromTopOrBottom = std::min(y, h - 1 - y);
    if (fromTopOrBottom < inset) continue;  // no pixel of this row can push the inset further
    for (int x = 0; x < w; ++x)
      if ((row[x] >> 24) != 0xFF) inset = std::max(inset, std::min({x, w - 1 - x, fromTopOrBottom}) + 1);
  }
  // A middle under a quarter of the picture, or under 16 pixels a side, saves less than the extra draws cost.
  const int mw = w - 2 * inset, mh = h - 2 * inset;
  // For 100x100, an inset of 25 leaves 50x50 and is kept (2500 * 4 is not below 10000), while 26
  // leaves 48x48 and gives 0. The side tests come first, so a middle of zero or negative size
  // never reaches the product.
  if (mw < 16 || mh < 16 || mw * mh * 4 < w * h) return 0;
  return inset;
}

// The caller owns the returned surface and frees it.
SDL_Surface* ScaledCopy(SDL_Surface* source, int w, int h) {
  SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (scaled && SDL_SoftStretchLinear(source, nullptr, scaled, nullptr) == 0) return scaled;
  if (scaled) SDL_FreeSurface(scaled);
  return nullptr;
}

bool PreparedCopy::SourcePixelOpaque(int x, int y) const {
  if (opaque) return true;
  const size_t bit = static_cast<size_t>(y) * static_cast<size_t>(sourceW) + static_cast<size_t>(x);
  // With sourceW 10, pixel (3, 2) is bit 23: byte 2, bit 7. Only the end of the bitmap is checked,
  // so x must lie within the row.
  return bit / 8 < opaqueBits.size() && (opaqueBits[bit / 8] >> (bit % 8) & 1) != 0;
}

std::string PreparedCopyName(const std::string& name, int w, int h) {
  return name + "@" + std::to_string(w) + "x" + std::to_string(h) + ".copy";
}

std::optional<std::string> WritePreparedCopy(const std::string& path, SDL_Surface* source, int w, int h) {
  if (!source || source->format->format != SDL_PIXELFORMAT_ARGB8888) return "the picture is not ARGB8888";
  // At equal size the source itself serves as the copy, so it must not be freed below.
  SDL_Surface* copy = w == source->w && h == source->h ? source : ScaledCopy(source, w, h);
  if (!copy) return std::string("cannot scale it: ") + SDL_GetError();
  // Opacity and the bitmap describe the source, the inset describes the scaled copy.
  const bool opaque = AllOpaque(source);
  const int inset = opaque ? 0 : OpaqueInset(copy);
  std::vector<std::uint8_t> bits;
  if (!opaque) {
    // Rounded up to whole bytes: 10x3 pixels are 30 bits, so 4 bytes.
    bits.assign((static_cast<size_t>(source->w) * static_cast<size_t>(source->h) + 7) / 8, 0);
    for (int y = 0; y < source->h; ++y) {
      const Uint32* row = Row(source, y);
      for (int x = 0; x < source->w; ++x) {
        const size_t bit = static_cast<size_t>(y) * static_cast<size_t>(source->w) + static_cast<size_t>(x);
        if ((row[x] >> 24) == 0xFF) bits[bit / 8] |= static_cast<std::uint8_t>(1u << (bit % 8));
      }
    }
  }
  File f(std::fopen(path.c_str(), "wb"));
  bool ok = f && std::fwrite(kMagic, 1, sizeof kMagic, f.get()) == sizeof kMagic;
  for (std::uint32_t v : {static_cast<std::uint32_t>(source->w), static_cast<std::uint32_t>(source->h),
                          static_cast<std::uint32_t>(w), static_cast<std::uint32_t>(h), opaque ? 1u : 0u,
                          static_cast<std::uint32_t>(inset)})
    ok = ok && Put(f.get(), v);
  ok = ok && (bits.empty() || std::fwrite(bits.data(), 1, bits.size(), f.get()) == bits.size());
  // Row by row, because the surface may pad its rows while the file holds none.
  for (int y = 0; ok && y < h; ++y)  // rows of 32-bit pixels in the order the bytes lie in memory here
    ok = std::fwrite(Row(copy, y), 4, static_cast<size_t>(w), f.get()) == static_cast<size_t>(w);
  if (copy != source) SDL_FreeSurface(copy);
  if (!ok) return "cannot write " + path;
  return std::nullopt;
}

// Unreadable pixels do not fail the call: the header is still returned, with *pixels null. A
// surface handed out belongs to the caller.
std::optional<PreparedCopy> ReadPreparedCopy(const std::string& path, SDL_Surface** pixels) {
  if (pixels) *pixels = nullptr;
  File f(std::fopen(path.c_str(), "rb"));
  if (!f) return std::nullopt;
  char magic[sizeof kMagic];
  if (std::fread(magic, 1, sizeof magic, f.get()) != sizeof magic || !std::equal(magic, magic + sizeof magic, kMagic))
    return std::nullopt;
  std::uint32_t v[6];
  for (std::uint32_t& x : v)
    if (!Get(f.get(), x)) return std::nullopt;
  // Checked before the bitmap is sized from these numbers, which keeps it to 32 MiB at most.
  for (int i = 0; i < 4; ++i)
    if (v[i] == 0 || v[i] > kMaxSide) return std::nullopt;
  PreparedCopy c;
  c.sourceW = static_cast<int>(v[0]);
  c.sourceH = static_cast<int>(v[1]);
  c.w = static_cast<int>(v[2]);
  c.h = static_cast<int>(v[3]);
  c.opaque = v[4] != 0;
  // Capped while still unsigned, so a huge value cannot turn negative as an int.
  c.opaqueInset = static_cast<int>(std::min(v[5], kMaxSide));
  if (!c.opaque) {
    c.opaqueBits.resize((static_cast<size_t>(c.sourceW) * static_cast<size_t>(c.sourceH) + 7) / 8);
    if (std::fread(c.opaqueBits.data(), 1, c.opaqueBits.size(), f.get()) != c.opaqueBits.size()) return std::nullopt;
  }
  if (pixels) {
    // Made without SDL's zeroing of a new surface: every byte is read over.
    void* memory = SDL_malloc(static_cast<size_t>(c.w) * static_cast<size_t>(c.h) * 4);
    SDL_Surface* s = memory ? SDL_CreateRGBSurfaceWithFormatFrom(memory, c.w, c.h, 32, c.w * 4,
                                                                 SDL_PIXELFORMAT_ARGB8888)
                            : nullptr;
    if (s) {
      s->flags &= ~SDL_PREALLOC;  // the surface frees the pixels with itself
      if (std::fread(s->pixels, 4, static_cast<size_t>(c.w) * static_cast<size_t>(c.h), f.get()) ==
          static_cast<size_t>(c.w) * static_cast<size_t>(c.h)) {
        *pixels = s;
      } else {
        SDL_FreeSurface(s);
      }
    } else {
      // Reached when either the allocation or the surface failed; freeing null does nothing.
      SDL_free(memory);
    }
  }
  return c;
}

}  // namespace tp
