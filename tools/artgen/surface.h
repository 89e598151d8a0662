// Owning wrappers around cairo image surfaces and contexts, plus PNG input and output.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace artgen {

struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};
struct PatternDeleter {
  void operator()(cairo_pattern_t* p) const { cairo_pattern_destroy(p); }
};
using ContextPtr = std::unique_ptr<cairo_t, ContextDeleter>;
using PatternPtr = std::unique_ptr<cairo_pattern_t, PatternDeleter>;

// One image surface: ARGB32 (premultiplied colour) for sprites, A8 for masks.
class Image {
 public:
  static Image Argb(int width, int height);
  static Image Mask(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  cairo_surface_t* surface() const { return surface_.get(); }
  ContextPtr Draw() const;
  Image Copy() const;

  // Pixel access for effects and checks; call after drawing has finished (flushes first).
  unsigned char* Data();
  const unsigned char* Data() const;
  int Stride() const;
  void MarkDirty();
  // Straight (un-premultiplied) alpha 0..255 of one pixel; works for both formats.
  int AlphaAt(int x, int y) const;

 private:
  Image(cairo_surface_t* s, int w, int h);
  std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface_;
  int width_ = 0;
  int height_ = 0;
};

// Writes through cairo, which un-premultiplies ARGB32. Returns an error message on failure.
std::optional<std::string> WritePng(const Image& image, const std::filesystem::path& path);

struct LoadedImage {
  std::optional<Image> image;
  std::string error;
};
LoadedImage LoadPng(const std::filesystem::path& path);

}  // namespace artgen
