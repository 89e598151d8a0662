// Owning wrappers around cairo image surfaces and contexts, plus PNG input and output.
#include "surface.h"

#include <cstring>

namespace artgen {

namespace {

// Wraps cairo surfaces so that pictures are drawn in units while the surface holds density pixels
// per unit. Argb and Mask read this per-thread density through Make, so SetDensity must run on the
// same thread before the images are created; existing ones keep their own. Draw gives a context
// for painting, Data gives raw bytes, and MarkDirty has to follow direct writes before cairo uses
// the surface again.
thread_local int threadDensity = 1;

}  // namespace

// Zero and negative values become 1; there is no upper limit here.
void Image::SetDensity(int density) { threadDensity = density < 1 ? 1 : density; }

int Image::Density() { return threadDensity; }

Image::Image(cairo_surface_t* s, int w, int h, int density) : surface_(s), width_(w), height_(h), density_(density) {
  // Drawing in units works because of this scale: at density 2, a 240 by 96 image has 480 by 192
  // pixels.
  cairo_surface_set_device_scale(s, density, density);
}

Image Image::Make(cairo_format_t format, int width, int height, int density) {
  return Image(cairo_image_surface_create(format, width * density, height * density), width, height, density);
}

Image Image::Argb(int width, int height) { return Make(CAIRO_FORMAT_ARGB32, width, height, threadDensity); }

Image Image::Mask(int width, int height) { return Make(CAIRO_FORMAT_A8, width, height, threadDensity); }

ContextPtr Image::Draw() const { return ContextPtr(cairo_create(surface_.get())); }

Image Image::Copy() const {
  cairo_surface_flush(surface_.get());
  // Takes this image's density, not the thread's, or the byte counts of the copy below could
  // differ.
  Image out = Make(cairo_image_surface_get_format(surface_.get()), width_, height_, density_);
  cairo_surface_flush(out.surface());
  // Same format and size, so the strides match.
  std::memcpy(out.Data(), Data(), static_cast<size_t>(Stride()) * static_cast<size_t>(pixelHeight()));
  out.MarkDirty();
  return out;
}

unsigned char* Image::Data() {
  cairo_surface_flush(surface_.get());
  return cairo_image_surface_get_data(surface_.get());
}

const unsigned char* Image::Data() const {
  cairo_surface_flush(surface_.get());
  return cairo_image_surface_get_data(surface_.get());
}

int Image::Stride() const { return cairo_image_surface_get_stride(surface_.get()); }

void Image::MarkDirty() { cairo_surface_mark_dirty(surface_.get()); }

int Image::AlphaAt(int x, int y) const {
  // Coordinates are pixels, not units, and points outside the picture count as transparent.
  if (x < 0 || y < 0 || x >= pixelWidth() || y >= pixelHeight()) return 0;
  const unsigned char* row = Data() + static_cast<ptrdiff_t>(y) * Stride();
  if (cairo_image_surface_get_format(surface_.get()) == CAIRO_FORMAT_A8) return row[x];
  uint32_t px = 0;
  std::memcpy(&px, row + 4 * x, 4);
  // ARGB32 is a native-endian word with alpha on top, so 0x80402010 gives 128.
  return static_cast<int>(px >> 24);
}

std::optional<std::string> WritePng(const Image& image, const std::filesystem::path& path) {
  const cairo_status_t st = cairo_surface_write_to_png(image.surface(), path.c_str());
  if (st != CAIRO_STATUS_SUCCESS) {
    return "cannot write " + path.string() + ": " + cairo_status_to_string(st);
  }
  return std::nullopt;
}

LoadedImage LoadPng(const std::filesystem::path& path) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
  const cairo_status_t st = cairo_surface_status(s);
  if (st != CAIRO_STATUS_SUCCESS) {
    // Cairo returns an error surface rather than null, and it is still released here.
    cairo_surface_destroy(s);
    return {std::nullopt, "cannot read " + path.string() + ": " + cairo_status_to_string(st)};
  }
  // Rewrap as an ARGB32 Image so callers see one format.
  Image img = Image::Make(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(s), cairo_image_surface_get_height(s), 1);
  {
    ContextPtr cr = img.Draw();
    cairo_set_source_surface(cr.get(), s, 0, 0);
    // SOURCE replaces the target pixels, alpha included, instead of blending.
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr.get());
  }
  cairo_surface_destroy(s);
  return {std::move(img), {}};
}

}  // namespace artgen
