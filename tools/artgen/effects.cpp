// Soft effects built on A8 masks: blur, drop shadows, inner shadows, glows and felt grain.
#include "effects.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace artgen {

namespace {

// One box pass of radius r over n samples spaced by step, clamping at the ends.
void BoxPass(const float* src, float* dst, int n, int step, int r) {
  const float inv = 1.0f / static_cast<float>(2 * r + 1);
  float sum = 0;
  // The window starts centred on sample 0, and positions before it count src[0] again: with r = 2
  // the first sum is three times src[0] plus src[1] and src[2].
  for (int i = -r; i <= r; ++i) sum += src[std::clamp(i, 0, n - 1) * step];
  for (int i = 0; i < n; ++i) {
    dst[i * step] = sum * inv;
    const int add = std::min(i + r + 1, n - 1);
    const int sub = std::max(i - r, 0);
    // Moving on one sample adds the entering value and drops the leaving one, so the cost per
    // sample does not grow with r.
    sum += src[add * step] - src[sub * step];
  }
}

}  // namespace

// Works in place on one byte per pixel, through two float buffers so that rounding happens once at
// the end and not after each pass. A sigma of a quarter pixel or less leaves the mask as it was.
void BlurMask(Image& mask, double sigma) {
  sigma *= mask.density();  // given in units
  if (sigma <= 0.25) return;
  const int w = mask.pixelWidth();
  const int h = mask.pixelHeight();
  const int stride = mask.Stride();
  unsigned char* data = mask.Data();
  std::vector<float> a(static_cast<size_t>(w) * h);
  std::vector<float> b(a.size());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) a[static_cast<size_t>(y) * w + x] = data[y * stride + x];

  // Three box passes of width d approximate a gaussian of variance 3 * (d^2 - 1) / 12.
  const int r = std::max(1, static_cast<int>(std::lround((std::sqrt(4.0 * sigma * sigma + 1.0) - 1.0) / 2.0)));
  // Solving that variance for d = 2r + 1 gives r * r + r = sigma * sigma; a sigma of 4 pixels
  // gives 3.53, rounded to r = 4. Rows go from a to b and columns from b back to a, so each pass
  // ends with its result in a.
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = 0; y < h; ++y) BoxPass(&a[static_cast<size_t>(y) * w], &b[static_cast<size_t>(y) * w], w, 1, r);
    for (int x = 0; x < w; ++x) BoxPass(&b[x], &a[x], h, w, r);
  }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      data[y * stride + x] =
          static_cast<unsigned char>(std::clamp(std::lround(a[static_cast<size_t>(y) * w + x]), 0L, 255L));
  // The bytes were changed behind cairo's back, so it has to be told before it draws from this
  // surface again.
  mask.MarkDirty();
}

// Blurs a copy, so the caller can go on using the sharp mask. The blur cannot spread past the
// mask's own surface, so the shape needs a margin around it for a full fade.
void SoftShadow(cairo_t* cr, const Image& mask, double dx, double dy, double sigma, const Rgba& color) {
  Image blurred = mask.Copy();
  BlurMask(blurred, sigma);
  SetSource(cr, color);
  cairo_mask_surface(cr, blurred.surface(), dx, dy);
}

void InnerShadow(cairo_t* cr, const Image& mask, double dx, double dy, double sigma, const Rgba& color) {
  Image outside = Image::Mask(mask.width(), mask.height());
  {
    ContextPtr c = outside.Draw();
    cairo_set_source_rgba(c.get(), 0, 0, 0, 1);
    cairo_paint(c.get());
    // DEST_OUT keeps what the shifted shape does not cover: with dy = 3, a band 3 units high stays
    // along the top inside the shape.
    cairo_set_operator(c.get(), CAIRO_OPERATOR_DEST_OUT);
    cairo_set_source_surface(c.get(), mask.surface(), dx, dy);
    cairo_paint(c.get());
  }
  BlurMask(outside, sigma);
  {
    // Clipping to the unshifted shape comes after the blur: the darkness has then already bled
    // inwards, while the shape's own edge stays crisp.
    ContextPtr c = outside.Draw();
    cairo_set_operator(c.get(), CAIRO_OPERATOR_DEST_IN);
    cairo_set_source_surface(c.get(), mask.surface(), 0, 0);
    cairo_paint(c.get());
  }
  SetSource(cr, color);
  cairo_mask_surface(cr, outside.surface(), 0, 0);
}

void EdgeLight(cairo_t* cr, const Image& mask, double dx, double dy, double sigma, const Rgba& color) {
  Image sliver = Image::Mask(mask.width(), mask.height());
  {
    ContextPtr c = sliver.Draw();
    cairo_set_source_surface(c.get(), mask.surface(), dx, dy);
    cairo_paint(c.get());
    // Removing the unshifted shape leaves just the part that the shift pushed beyond it, on the
    // side (dx, dy) points to.
    cairo_set_operator(c.get(), CAIRO_OPERATOR_DEST_OUT);
    cairo_set_source_surface(c.get(), mask.surface(), 0, 0);
    cairo_paint(c.get());
  }
  BlurMask(sliver, sigma);
  SetSource(cr, color);
  cairo_mask_surface(cr, sliver.surface(), 0, 0);
}

void AddGrain(Image& image, double amplitude, uint32_t seed) {
  // Xorshift never leaves a state of zero, so a zero seed is replaced by 1.
  uint32_t state = seed ? seed : 1u;
  auto next = [&state]() {
    // xorshift32: tiny, fast and the same on every machine.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
  };
  // One grain per unit, drawn in the same order at every density: a denser picture has the same grain.
  const int d = image.density();
  std::vector<double> row(static_cast<size_t>(image.width()));
  unsigned char* data = image.Data();
  const int stride = image.Stride();
  for (int y = 0; y < image.pixelHeight(); ++y) {
    // A new row of grain is drawn once per d pixel rows; at density 2, pixels 4 and 5 of rows 6
    // and 7 share the grain of unit (2, 3).
    if (y % d == 0)
      for (double& n : row) n = (static_cast<double>(next() & 0xFFFF) / 65535.0 * 2.0 - 1.0) * amplitude;
    for (int x = 0; x < image.pixelWidth(); ++x) {
      uint32_t px = 0;
      std::memcpy(&px, data + y * stride + 4 * x, 4);
      const int a = static_cast<int>(px >> 24);
      const double n = row[static_cast<size_t>(x / d)];
      if (a == 0) continue;
      // Grain shrinks with alpha because the channels are premultiplied: n = 4 at alpha 128 gives
      // a delta of 2. The three channels get the same delta, so the grain changes brightness and
      // adds no colour of its own.
      const int delta = static_cast<int>(std::lround(n * a / 255.0));
      uint32_t out = static_cast<uint32_t>(a) << 24;
      for (int shift = 0; shift <= 16; shift += 8) {
        const int c = static_cast<int>((px >> shift) & 0xFF);
        out |= static_cast<uint32_t>(std::clamp(c + delta, 0, a)) << shift;  // stay premultiplied
      }
      std::memcpy(data + y * stride + 4 * x, &out, 4);
    }
  }
  image.MarkDirty();
}

}  // namespace artgen
