// Picture copies: the pixels the painter draws a picture from (scaled to its drawn size once, with how far in it is
// opaque), and the prepared form of such a copy that the build writes for the first screens, so a start-up
// reads them as they are drawn instead of decoding and scaling. The build's tool and the painter share this code,
// so a prepared copy holds the very pixels the painter would have made.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct SDL_Surface;

namespace tp {

// Every pixel of `s` (ARGB8888) fully opaque.
bool AllOpaque(const SDL_Surface* s);
// How far in from every edge all of `s` (ARGB8888) is opaque: the largest k such that the rect k pixels inside
// each edge holds no pixel below full alpha. 0 when that middle would be too small to be worth a separate draw.
int OpaqueInset(const SDL_Surface* s);
// `source` (ARGB8888) scaled to w x h with the smoothing the renderer applies at draw time; nullptr on failure.
SDL_Surface* ScaledCopy(SDL_Surface* source, int w, int h);

// What a prepared copy's file says before its pixels: the picture it was made from, the copy's size, the picture's
// opacity and, where it is not opaque throughout, which of its own pixels are (so a sliced draw can tell its
// opaque parts without the picture's pixels).
struct PreparedCopy {
  int sourceW = 0, sourceH = 0;
  int w = 0, h = 0;
  bool opaque = false;
  int opaqueInset = 0;  // the copy's
  std::vector<std::uint8_t> opaqueBits;  // one bit per source pixel, row after row; empty when `opaque`
  bool SourcePixelOpaque(int x, int y) const;
};

// The file name of the copy of sprite `name` at w x h, inside the prepared folder.
std::string PreparedCopyName(const std::string& name, int w, int h);
// Writes the copy of `source` (ARGB8888) at w x h; the reason on failure.
std::optional<std::string> WritePreparedCopy(const std::string& path, SDL_Surface* source, int w, int h);
// The header of the prepared copy at `path`; nullopt when there is none or it is not one. `pixels`, when given,
// gets the copy's pixels (ARGB8888) too, read straight into the surface (nullptr when they cannot be read).
std::optional<PreparedCopy> ReadPreparedCopy(const std::string& path, SDL_Surface** pixels = nullptr);

}  // namespace tp
