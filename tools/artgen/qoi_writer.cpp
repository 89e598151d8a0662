// QOI encoding: runs, a 64-entry index of recent colours, small differences, and literal pixels.
#include "qoi_writer.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <system_error>

namespace artgen {
namespace {

// Turns a cairo colour image into a QOI file. WriteQoi unpacks the premultiplied pixels into
// straight RGBA bytes, EncodeQoi compresses those in memory, and the result reaches its final name
// through a temporary file. The encoder goes through the pixels once, in row order, and tries the
// shortest forms first. Its previous pixel and its table of recent colours must change exactly as
// a decoder's do, or later pixels would decode to other colours.
struct Rgba {
  unsigned char r = 0, g = 0, b = 0, a = 255;
  bool operator==(const Rgba&) const = default;
};

// Most significant byte first, whatever the machine's order: 640 goes out as 0, 0, 2, 128.
void Put32(std::vector<unsigned char>& out, std::uint32_t v) {
  for (int shift : {24, 16, 8, 0}) out.push_back(static_cast<unsigned char>(v >> shift));
}

}  // namespace

// Expects width * height * 4 bytes with no padding between rows; the size is not checked here.
std::vector<unsigned char> EncodeQoi(const std::vector<unsigned char>& rgba, int width, int height) {
  std::vector<unsigned char> out;
  // The 22 bytes are the 14 of the header and the 8 of the end marker. One byte per pixel is just
  // a starting guess, and the vector grows if the picture needs more.
  out.reserve(static_cast<size_t>(width) * static_cast<size_t>(height) + 22);
  out.insert(out.end(), {'q', 'o', 'i', 'f'});
  Put32(out, static_cast<std::uint32_t>(width));
  Put32(out, static_cast<std::uint32_t>(height));
  out.push_back(4);  // RGBA
  out.push_back(0);  // sRGB with linear alpha
  Rgba index[64] = {};
  // Decoders start with an all-zero table. With the struct's default alpha of 255, opaque black
  // would match slot 53 here while a decoder still held zeros there.
  for (Rgba& e : index) e.a = 0;
  Rgba prev;
  int run = 0;
  const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
  for (size_t i = 0; i < count; ++i) {
    const Rgba px{rgba[4 * i], rgba[4 * i + 1], rgba[4 * i + 2], rgba[4 * i + 3]};
    if (px == prev) {
      ++run;
      // The length is stored minus one, and 62 is the limit because 63 and 64 would give 0xFE and
      // 0xFF, the tags of literal pixels. The last pixel also ends a run, as no different pixel
      // follows to flush it.
      if (run == 62 || i + 1 == count) {
        out.push_back(static_cast<unsigned char>(0xC0 | (run - 1)));
        run = 0;
      }
      continue;
    }
    if (run > 0) {
      out.push_back(static_cast<unsigned char>(0xC0 | (run - 1)));
      run = 0;
    }
    const int slot = (px.r * 3 + px.g * 5 + px.b * 7 + px.a * 11) % 64;
    if (index[slot] == px) {
      out.push_back(static_cast<unsigned char>(slot));
    } else {
      index[slot] = px;
      if (px.a == prev.a) {
        // Differences wrap around at 256, so going from 255 to 1 counts as +2 and still fits a
        // short form.
        const int dr = static_cast<signed char>(px.r - prev.r);
        const int dg = static_cast<signed char>(px.g - prev.g);
        const int db = static_cast<signed char>(px.b - prev.b);
        const int drg = dr - dg, dbg = db - dg;
        // Each difference takes two bits with 2 added: 1, 0, -1 becomes 3, 2, 1 and the byte 0x79.
        if (dr >= -2 && dr <= 1 && dg >= -2 && dg <= 1 && db >= -2 && db <= 1) {
          out.push_back(static_cast<unsigned char>(0x40 | (dr + 2) << 4 | (dg + 2) << 2 | (db + 2)));
        } else if (dg >= -32 && dg <= 31 && drg >= -8 && drg <= 7 && dbg >= -8 && dbg <= 7) {
          // Red and blue are stored relative to green's change: differences 10, 12, 9 give 0xAC,
          // then 0x65 for -2 and -3.
          out.push_back(static_cast<unsigned char>(0x80 | (dg + 32)));
          out.push_back(static_cast<unsigned char>((drg + 8) << 4 | (dbg + 8)));
        } else {
          out.insert(out.end(), {0xFE, px.r, px.g, px.b});
        }
      } else {
        out.insert(out.end(), {0xFF, px.r, px.g, px.b, px.a});
      }
    }
    prev = px;
  }
  out.insert(out.end(), {0, 0, 0, 0, 0, 0, 0, 1});
  return out;
}

std::optional<std::string> WriteQoi(const Image& image, const std::filesystem::path& path) {
  const int w = image.pixelWidth(), h = image.pixelHeight();
  const cairo_format_t format = cairo_image_surface_get_format(image.surface());
  if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) return "QOI needs a colour image: " + path.string();
  const bool opaque = format == CAIRO_FORMAT_RGB24;  // its top byte is padding, not alpha
  const unsigned char* data = image.Data();
  std::vector<unsigned char> rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      std::uint32_t p;
      std::memcpy(&p, data + y * image.Stride() + 4 * x, 4);  // native-endian 0xAARRGGBB, premultiplied
      const unsigned a = opaque ? 255 : p >> 24;
      // Undoes the premultiplying with rounding: 64 at alpha 128 becomes 128. Alpha 0 gives 0,
      // which avoids dividing by zero.
      auto straight = [a](unsigned c) { return a ? static_cast<unsigned char>((c * 255 + a / 2) / a) : 0; };
      unsigned char* o = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
      o[0] = straight((p >> 16) & 0xFF);
      o[1] = straight((p >> 8) & 0xFF);
      o[2] = straight(p & 0xFF);
      o[3] = static_cast<unsigned char>(a);
    }
  }
  const std::vector<unsigned char> bytes = EncodeQoi(rgba, w, h);
  // The inner block closes the stream before the rename, and a write error seen there returns with
  // any earlier file at path untouched.
  const std::filesystem::path tmp = path.string() + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) return "cannot write " + tmp.string();
  }
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  if (ec) return "cannot write " + path.string() + ": " + ec.message();
  return std::nullopt;
}

}  // namespace artgen
