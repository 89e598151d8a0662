// The gold star in its looks: lying on a tile, large in the header, the empty slot, and the sparkle frames.
#include "star_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "effects.h"
#include "paint.h"

namespace artgen {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kInnerRatio = 0.5;

// A bevelled five-point star: each arm split along its ridge into a lit and a shaded facet.
void DrawFacetedStar(cairo_t* cr, double cx, double cy, double outer) {
  const double inner = outer * kInnerRatio;
  const double lightAngle = -kPi * 0.75;  // from the upper left
  auto point = [&](int i) {
    const double a = -kPi / 2 + i * kPi / 5;
    const double r = (i % 2 == 0) ? outer : inner;
    return std::pair{cx + r * std::cos(a), cy + r * std::sin(a)};
  };
  // Outline first, wide and dark, so the facets sit inside a thin rim with rounded tips.
  const double rim = std::max(1.0, outer * 0.11);
  StarPath(cr, cx, cy, outer, inner);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, rim);
  SetSource(cr, pal::kStarOutline);
  cairo_stroke_preserve(cr);
  SetSource(cr, pal::kStarDark);
  cairo_fill(cr);
  for (int i = 0; i < 10; ++i) {
    const auto [x0, y0] = point(i);
    const auto [x1, y1] = point((i + 1) % 10);
    // Facet normal direction: the angle of the triangle's outer edge midpoint.
    const double mid = std::atan2((y0 + y1) / 2 - cy, (x0 + x1) / 2 - cx);
    const double lit = 0.5 + 0.5 * std::cos(mid - lightAngle);
    // Alternate facets of an arm face toward and away from the light; exaggerate that a little.
    const double facet = std::clamp(lit + (i % 2 == 0 ? 0.12 : -0.12), 0.0, 1.0);
    const Rgba colour = pal::kStarDark.Scaled(0.94).Mix(pal::kStarLight, facet).Mix(Hex(0xFFF1B8), facet * facet * 0.5);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_close_path(cr);
    SetSource(cr, colour);
    cairo_fill_preserve(cr);
    // A hairline of the same colour closes the anti-aliasing seams between facets.
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
  }
  // Sparkle of light on the upper-left arm.
  cairo_save(cr);
  cairo_translate(cr, cx - outer * 0.2, cy - outer * 0.28);
  cairo_rotate(cr, -kPi / 5);
  cairo_scale(cr, outer * 0.13, outer * 0.07);
  Circle(cr, 0, 0, 1);
  cairo_restore(cr);
  cairo_set_source_rgba(cr, 1, 1, 0.95, 0.85);
  cairo_fill(cr);
}

}  // namespace

Image RenderStar(int side, StarStyle style) {
  Image img = Image::Argb(side, side);
  ContextPtr ctx = img.Draw();
  cairo_t* cr = ctx.get();
  const double c = side / 2.0;
  switch (style) {
    case StarStyle::OnTile: {
      const double outer = side * 0.45;
      Image shape = MaskOf(side, side, [&](cairo_t* m) {
        StarPath(m, c, c, outer, outer * kInnerRatio);
        cairo_fill(m);
      });
      SoftShadow(cr, shape, 0, side * 0.05, side * 0.03, pal::kShadow.WithAlpha(0.55));
      DrawFacetedStar(cr, c, c - side * 0.01, outer * 0.96);
      break;
    }
    case StarStyle::Big: {
      const double outer = side * 0.4;
      Image glow = MaskOf(side, side, [&](cairo_t* m) {
        StarPath(m, c, c, outer * 1.05, outer * 1.05 * kInnerRatio);
        cairo_fill(m);
      });
      SoftShadow(cr, glow, 0, 0, side * 0.06, pal::kStarLight.WithAlpha(0.55));
      DrawFacetedStar(cr, c, c, outer);
      break;
    }
    case StarStyle::Slot: {
      const double outer = side * 0.4;
      Image shape = MaskOf(side, side, [&](cairo_t* m) {
        StarPath(m, c, c, outer, outer * kInnerRatio);
        cairo_set_line_join(m, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(m, outer * 0.11);
        cairo_stroke_preserve(m);
        cairo_fill(m);
      });
      SetSource(cr, Hex(0x061019, 0.7));
      cairo_mask_surface(cr, shape.surface(), 0, 0);
      InnerShadow(cr, shape, 0, side * 0.04, side * 0.025, Rgba{0, 0, 0, 0.7});
      EdgeLight(cr, shape, 0, 1.5, 0.7, Hex(0x6E8CA3, 0.45));
      break;
    }
  }
  return img;
}

Image RenderStarFrame(int side, int index) {
  Image img = Image::Argb(side, side);
  ContextPtr ctx = img.Draw();
  cairo_t* cr = ctx.get();
  const double c = side / 2.0;
  const double t = static_cast<double>(index) / kStarAnimFrames;  // loops: frame 12 would equal frame 0
  const double rays = std::pow(std::sin(kPi * t), 2);  // 0 at the loop seam, full halfway
  const double pulse = 1.0 + 0.14 * rays;
  const double outer = side * 0.3 * pulse;

  // Rays: eight tapered spokes turning slowly, long and short in turn.
  if (rays > 0.001) {
    for (int i = 0; i < 8; ++i) {
      const double a = -kPi / 2 + i * kPi / 4 + t * kPi / 4;
      const double len = (i % 2 == 0 ? 0.48 : 0.36) * side * (0.75 + 0.25 * rays);
      const double r0 = side * 0.17;
      const double spread = 0.15;
      cairo_move_to(cr, c + r0 * std::cos(a - spread), c + r0 * std::sin(a - spread));
      cairo_line_to(cr, c + len * std::cos(a), c + len * std::sin(a));
      cairo_line_to(cr, c + r0 * std::cos(a + spread), c + r0 * std::sin(a + spread));
      cairo_close_path(cr);
      PatternPtr fade = Radial(c, c, r0, c, c, len,
                               {{0, Rgba{1.0, 0.95, 0.7, 0.95 * rays}}, {0.6, Rgba{1.0, 0.85, 0.4, 0.5 * rays}}, {1, Rgba{1.0, 0.82, 0.35, 0}}});
      cairo_set_source(cr, fade.get());
      cairo_fill(cr);
    }
  }
  Image glow = MaskOf(side, side, [&](cairo_t* m) {
    Circle(m, c, c, outer * 0.9);
    cairo_fill(m);
  });
  SoftShadow(cr, glow, 0, 0, side * 0.08, pal::kStarLight.WithAlpha(0.25 + 0.35 * rays));
  DrawFacetedStar(cr, c, c, outer);
  // Twinkles at two tips, brightest with the rays.
  for (int k = 0; k < 2; ++k) {
    const double a = -kPi / 2 + (k == 0 ? 0 : 4) * kPi / 5 + 0.25;
    const double d = outer * (k == 0 ? 1.05 : 0.95);
    const double x = c + d * std::cos(a);
    const double y = c + d * std::sin(a);
    const double s = side * 0.06 * rays * (k == 0 ? 1.0 : 0.7);
    if (s < 0.3) continue;
    cairo_move_to(cr, x - s, y);
    cairo_line_to(cr, x + s, y);
    cairo_move_to(cr, x, y - s);
    cairo_line_to(cr, x, y + s);
    cairo_set_line_width(cr, std::max(1.0, side * 0.018));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgba(cr, 1, 1, 0.95, 0.9 * rays);
    cairo_stroke(cr);
  }
  return img;
}

}  // namespace artgen
