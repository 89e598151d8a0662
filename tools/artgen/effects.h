// Soft effects built on A8 masks: blur, drop shadows, inner shadows, glows and felt grain.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "paint.h"
#include "surface.h"

namespace artgen {

// Approximate gaussian blur of an A8 mask (three box passes); sigma in units. Edges clamp.
void BlurMask(Image& mask, double sigma);

// Paints colour through a blurred copy of mask, offset by (dx, dy): a soft shadow or glow.
void SoftShadow(cairo_t* cr, const Image& mask, double dx, double dy, double sigma, const Rgba& color);

// Paints colour inside mask where the shape, shifted by (dx, dy), does not reach, blurred:
// the shadow a raised rim throws into a carved or sunken shape.
void InnerShadow(cairo_t* cr, const Image& mask, double dx, double dy, double sigma, const Rgba& color);

// Paints colour on the thin sliver the shape uncovers when shifted by (dx, dy), limited to clip:
// a light lip along the far side of a groove.
void EdgeLight(cairo_t* cr, const Image& mask, double dx, double dy, double sigma, const Rgba& color);

// Adds deterministic grain (+-amplitude in 0..255 steps, one value per unit) to every painted pixel of an ARGB
// image.
void AddGrain(Image& image, double amplitude, uint32_t seed);

}  // namespace artgen
