// Colours of the game's palette and small cairo drawing helpers (paths, gradients, sources).
#include "paint.h"

#include <cmath>
#include <numbers>

namespace artgen {

// Alpha is mixed along with the colour. t is not clamped, so a value outside 0..1 runs past either
// end: r from 0.2 to 0.6 gives 0.3 at t = 0.25 and 0.8 at t = 1.5.
Rgba Rgba::Mix(const Rgba& o, double t) const {
  return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
}

void SetSource(cairo_t* cr, const Rgba& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

static void AddStops(cairo_pattern_t* p, Stops stops) {
  for (const auto& [offset, c] : stops) cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, c.a);
}

PatternPtr Linear(double x0, double y0, double x1, double y1, Stops stops) {
  PatternPtr p(cairo_pattern_create_linear(x0, y0, x1, y1));
  AddStops(p.get(), stops);
  return p;
}

PatternPtr Radial(double cx0, double cy0, double r0, double cx1, double cy1, double r1, Stops stops) {
  PatternPtr p(cairo_pattern_create_radial(cx0, cy0, r0, cx1, cy1, r1));
  AddStops(p.get(), stops);
  return p;
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  RoundedRect4(cr, x, y, w, h, r, r, r, r);
}

// Only the arcs are drawn explicitly: cairo_arc first adds a line from the current point to its
// own start, and those lines become the straight edges. The arcs must therefore stay in this
// clockwise order. A radius of 0 gives a square corner; radii are not limited to the size of the
// box.
void RoundedRect4(cairo_t* cr, double x, double y, double w, double h, double tl, double tr, double br,
                  double bl) {
  constexpr double kPi = std::numbers::pi;
  // Drops the current point, so the first arc is not joined to whatever path was there before.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - tr, y + tr, tr, -kPi / 2, 0);
  cairo_arc(cr, x + w - br, y + h - br, br, 0, kPi / 2);
  cairo_arc(cr, x + bl, y + h - bl, bl, kPi / 2, kPi);
  cairo_arc(cr, x + tl, y + tl, tl, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void Circle(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * std::numbers::pi);
  cairo_close_path(cr);
}

void Polyline(cairo_t* cr, std::initializer_list<Point> points) {
  bool first = true;
  for (const Point& p : points) {
    // The first point moves without drawing; an empty list leaves the path unchanged.
    if (first) cairo_move_to(cr, p.x, p.y);
    else cairo_line_to(cr, p.x, p.y);
    first = false;
  }
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    // Tips and notches alternate at equal angles from -90 degrees, so five tips give ten vertices
    // 36 degrees apart.
    const double ang = -std::numbers::pi / 2 + i * std::numbers::pi / points;
    const double rad = (i % 2 == 0) ? outer : inner;
    const double x = cx + rad * std::cos(ang);
    const double y = cy + rad * std::sin(ang);
    if (i == 0) {
      cairo_move_to(cr, x, y);
    } else {
      cairo_line_to(cr, x, y);
    }
  }
  cairo_close_path(cr);
}

}  // namespace artgen
