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
struct LoadedImage;
using PatternPtr = std::unique_ptr<cairo_pattern_t, PatternDeleter>;

// One image surface: ARGB32 (premultiplied colour) for sprites, A8 for masks. Sizes and drawing are in units,
// the pixels the picture has when shown at 1x; the surface holds `density` pixels per unit (cairo's device scale),
// so the same drawing makes the picture for a screen with two or three times the pixels.
class Image {
 public:
  // The density of the images this thread makes from now on: 1 (the default), 2 or 3.
  static void SetDensity(int density);
  static int Density();

  static Image Argb(int width, int height);
  static Image Mask(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  int density() const { return density_; }
  int pixelWidth() const { return width_ * density_; }
  int pixelHeight() const { return height_ * density_; }
  cairo_surface_t* surface() const { return surface_.get(); }
  ContextPtr Draw() const;
  Image Copy() const;

  // Pixel access for effects and checks (pixelWidth x pixelHeight); call after drawing has finished (flushes
  // first).
  unsigned char* Data();
  const unsigned char* Data() const;
  int Stride() const;
  void MarkDirty();
  // Straight (un-premultiplied) alpha 0..255 of one pixel; works for both formats.
  int AlphaAt(int x, int y) const;

 private:
  Image(cairo_surface_t* s, int w, int h, int density);
  static Image Make(cairo_format_t format, int width, int height, int density);
  friend LoadedImage LoadPng(const std::filesystem::path& path);
  std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface_;
  int width_ = 0;
  int height_ = 0;
  int density_ = 1;
};

// Writes the pixels through cairo, which un-premultiplies ARGB32. Returns an error message on failure.
std::optional<std::string> WritePng(const Image& image, const std::filesystem::path& path);

struct LoadedImage {
  std::optional<Image> image;
  std::string error;
};
// A PNG as an image of density 1, whatever the thread's.
LoadedImage LoadPng(const std::filesystem::path& path);

}  // namespace artgen
