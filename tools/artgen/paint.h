// Colours of the game's palette and small cairo drawing helpers (paths, gradients, sources).
#pragma once

#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "surface.h"

namespace artgen {

struct Rgba {
  double r = 0, g = 0, b = 0, a = 1;
  Rgba WithAlpha(double alpha) const { return {r, g, b, alpha}; }
  // Linear mix towards other by t (0 = this, 1 = other).
  Rgba Mix(const Rgba& other, double t) const;
  Rgba Scaled(double k) const { return {r * k, g * k, b * k, a}; }
};

constexpr Rgba Hex(uint32_t rgb, double a = 1.0) {
  return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, a};
}

// One palette for every picture.
namespace pal {
inline constexpr Rgba kBgTop = Hex(0x10263A);
inline constexpr Rgba kBgBottom = Hex(0x0B1826);
inline constexpr Rgba kTray = Hex(0x0E1F2E);
inline constexpr Rgba kCell = Hex(0x0A1722);
inline constexpr Rgba kIvoryTop = Hex(0xF3E9D2);
inline constexpr Rgba kIvoryBottom = Hex(0xE4D5B5);
inline constexpr Rgba kIvorySide = Hex(0xC9B48C);
inline constexpr Rgba kIvorySideDark = Hex(0xAE9770);
inline constexpr Rgba kChannelEdge = Hex(0xB89B6A);
inline constexpr Rgba kChannelFloor = Hex(0x8C7148);
inline constexpr Rgba kSlateTop = Hex(0x5B6B78);
inline constexpr Rgba kSlateBottom = Hex(0x46535E);
inline constexpr Rgba kSlateSide = Hex(0x36414A);
inline constexpr Rgba kSlateSideDark = Hex(0x2A333A);
inline constexpr Rgba kRivet = Hex(0x8FA0AD);
inline constexpr Rgba kSlateChannel = Hex(0x2F3A43);
inline constexpr Rgba kSlateChannelFloor = Hex(0x232C33);
inline constexpr Rgba kGreen = Hex(0x3FBF7F);
inline constexpr Rgba kHole = Hex(0x061019);
inline constexpr Rgba kGold = Hex(0xE8B04A);
inline constexpr Rgba kBallLight = Hex(0xFFFFFF);
inline constexpr Rgba kBallMid = Hex(0xB8C4CC);
inline constexpr Rgba kBallDark = Hex(0x6C7A84);
inline constexpr Rgba kStarLight = Hex(0xFFD25A);
inline constexpr Rgba kStarDark = Hex(0xF0A020);
inline constexpr Rgba kStarOutline = Hex(0xA86410);
inline constexpr Rgba kMint = Hex(0x6EE7C8);
inline constexpr Rgba kPrimary = Hex(0xF0A020);
inline constexpr Rgba kSecondary = Hex(0x1F4D6B);
inline constexpr Rgba kCard = Hex(0x173247);
inline constexpr Rgba kTextLight = Hex(0xF6F1E7);
inline constexpr Rgba kTextDark = Hex(0x24313C);
inline constexpr Rgba kShadow = Hex(0x02070C);
}  // namespace pal

void SetSource(cairo_t* cr, const Rgba& c);

using Stops = std::initializer_list<std::pair<double, Rgba>>;
PatternPtr Linear(double x0, double y0, double x1, double y1, Stops stops);
PatternPtr Radial(double cx0, double cy0, double r0, double cx1, double cy1, double r1, Stops stops);

// Path helpers: each starts a new sub-path and leaves it on the context.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
// Corner radii in the order top-left, top-right, bottom-right, bottom-left.
void RoundedRect4(cairo_t* cr, double x, double y, double w, double h, double tl, double tr, double br,
                  double bl);
void Circle(cairo_t* cr, double cx, double cy, double r);
struct Point {
  double x, y;
};
// Straight segments through the points, in order (an open path; close it on the context when needed).
void Polyline(cairo_t* cr, std::initializer_list<Point> points);
// A star with `points` tips, the first pointing straight up.
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points = 5);

// Runs the fill/stroke lambda into an A8 mask of the given size.
template <typename F>
Image MaskOf(int w, int h, F&& draw) {
  Image m = Image::Mask(w, h);
  {
    ContextPtr cr = m.Draw();
    draw(cr.get());
  }
  return m;
}

}  // namespace artgen
