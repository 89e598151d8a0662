// The reward pictures: a gold coin with a rim and a carved star, line icons in the icon set's stroke, and the
// sample picture the cross-promotion page shows.
#include "reward_art.h"

#include <cmath>
#include <numbers>

#include "icons.h"
#include "paint.h"

namespace artgen {
namespace {

constexpr double kPi = std::numbers::pi;

Image Coin(int size) {
  Image img = Image::Argb(size, size);
  ContextPtr c = img.Draw();
  cairo_t* cr = c.get();
  const double r = size / 2.0 - 3, cx = size / 2.0, cy = size / 2.0;
  // The coin's edge, a little darker and lower, gives it thickness.
  Circle(cr, cx, cy + 2, r);
  SetSource(cr, pal::kStarOutline);
  cairo_fill(cr);
  Circle(cr, cx, cy, r);
  PatternPtr face = Radial(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r * 1.05,
                           {{0, Hex(0xFFE9A0)}, {0.55, pal::kStarLight}, {1, pal::kStarDark}});
  cairo_set_source(cr, face.get());
  cairo_fill(cr);
  Circle(cr, cx, cy, r * 0.78);
  cairo_set_line_width(cr, size * 0.045);
  SetSource(cr, pal::kStarOutline.WithAlpha(0.55));
  cairo_stroke(cr);
  StarPath(cr, cx, cy + size * 0.01, r * 0.46, r * 0.2);
  SetSource(cr, pal::kStarOutline.WithAlpha(0.75));
  cairo_fill(cr);
  // One sharp highlight.
  cairo_save(cr);
  cairo_translate(cr, cx - r * 0.45, cy - r * 0.5);
  cairo_scale(cr, 1, 0.6);
  Circle(cr, 0, 0, r * 0.18);
  cairo_restore(cr);
  SetSource(cr, Hex(0xFFFFFF, 0.7));
  cairo_fill(cr);
  return img;
}

Image LineIcon(void (*draw)(cairo_t*)) {
  Image img = Image::Argb(kIconSize, kIconSize);
  ContextPtr cr = img.Draw();
  SetSource(cr.get(), pal::kTextLight);
  cairo_set_line_width(cr.get(), kIconStroke);
  cairo_set_line_cap(cr.get(), CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr.get(), CAIRO_LINE_JOIN_ROUND);
  draw(cr.get());
  return img;
}

void Gift(cairo_t* cr) {
  RoundedRect(cr, 12, 28, 40, 26, 3);
  cairo_stroke(cr);
  RoundedRect(cr, 8, 20, 48, 9, 3);
  cairo_stroke(cr);
  cairo_move_to(cr, 32, 20);
  cairo_line_to(cr, 32, 54);
  cairo_stroke(cr);
  // The bow: two loops meeting at the knot.
  cairo_move_to(cr, 32, 19);
  cairo_curve_to(cr, 24, 6, 14, 12, 22, 19);
  cairo_move_to(cr, 32, 19);
  cairo_curve_to(cr, 40, 6, 50, 12, 42, 19);
  cairo_stroke(cr);
}

void Video(cairo_t* cr) {
  RoundedRect(cr, 8, 16, 48, 32, 6);
  cairo_stroke(cr);
  cairo_move_to(cr, 27, 24);
  cairo_line_to(cr, 40, 32);
  cairo_line_to(cr, 27, 40);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void Share(cairo_t* cr) {
  Circle(cr, 44, 16, 6);
  cairo_stroke(cr);
  Circle(cr, 18, 32, 6);
  cairo_stroke(cr);
  Circle(cr, 44, 48, 6);
  cairo_stroke(cr);
  cairo_move_to(cr, 24, 29);
  cairo_line_to(cr, 38, 19);
  cairo_move_to(cr, 24, 35);
  cairo_line_to(cr, 38, 45);
  cairo_stroke(cr);
}

void Heart(cairo_t* cr) {
  cairo_move_to(cr, 32, 52);
  cairo_curve_to(cr, 8, 36, 8, 14, 22, 14);
  cairo_curve_to(cr, 28, 14, 31, 18, 32, 22);
  cairo_curve_to(cr, 33, 18, 36, 14, 42, 14);
  cairo_curve_to(cr, 56, 14, 56, 36, 32, 52);
  cairo_close_path(cr);
  cairo_stroke(cr);
}

void Exit(cairo_t* cr) {
  cairo_move_to(cr, 30, 12);
  cairo_line_to(cr, 14, 12);
  cairo_line_to(cr, 14, 52);
  cairo_line_to(cr, 30, 52);
  cairo_stroke(cr);
  cairo_move_to(cr, 26, 32);
  cairo_line_to(cr, 52, 32);
  cairo_stroke(cr);
  cairo_move_to(cr, 44, 24);
  cairo_line_to(cr, 52, 32);
  cairo_line_to(cr, 44, 40);
  cairo_stroke(cr);
}

// A round badge with a network's initial letter shape, drawn as strokes so no font is needed.
void Facebook(cairo_t* cr) {
  cairo_move_to(cr, 40, 12);
  cairo_curve_to(cr, 30, 12, 28, 18, 28, 26);
  cairo_line_to(cr, 28, 54);
  cairo_move_to(cr, 20, 30);
  cairo_line_to(cr, 40, 30);
  cairo_stroke(cr);
}

void Youtube(cairo_t* cr) { Video(cr); }

void Twitter(cairo_t* cr) {
  cairo_move_to(cr, 14, 14);
  cairo_line_to(cr, 50, 50);
  cairo_move_to(cr, 50, 14);
  cairo_line_to(cr, 14, 50);
  cairo_stroke(cr);
}

void Instagram(cairo_t* cr) {
  RoundedRect(cr, 12, 12, 40, 40, 11);
  cairo_stroke(cr);
  Circle(cr, 32, 32, 9);
  cairo_stroke(cr);
  Circle(cr, 43, 21, 2.5);
  cairo_fill(cr);
}

// The sample promotion: a small board of ivory tiles on the felt, a ball on its way, a title band.
Image Promotion(int w, int h) {
  Image img = Image::Argb(w, h);
  ContextPtr c = img.Draw();
  cairo_t* cr = c.get();
  RoundedRect(cr, 0, 0, w, h, 28);
  PatternPtr bg = Linear(0, 0, 0, h, {{0, Hex(0x1E5A6E)}, {1, Hex(0x10263A)}});
  cairo_set_source(cr, bg.get());
  cairo_fill(cr);
  const double cell = w / 6.0, x0 = w / 2.0 - 2 * cell, y0 = h * 0.16;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      if ((x + 2 * y) % 5 == 3) continue;
      RoundedRect(cr, x0 + x * cell + 5, y0 + y * cell + 5, cell - 10, cell - 10, cell * 0.12);
      PatternPtr tile = Linear(0, y0 + y * cell, 0, y0 + (y + 1) * cell, {{0, pal::kIvoryTop}, {1, pal::kIvoryBottom}});
      cairo_set_source(cr, tile.get());
      cairo_fill(cr);
    }
  // The carved path across the tiles.
  cairo_set_line_width(cr, cell * 0.22);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetSource(cr, pal::kChannelFloor);
  cairo_move_to(cr, x0 + cell * 0.5, y0 + cell * 0.5);
  cairo_line_to(cr, x0 + cell * 2.5, y0 + cell * 0.5);
  cairo_line_to(cr, x0 + cell * 2.5, y0 + cell * 2.5);
  cairo_line_to(cr, x0 + cell * 3.5, y0 + cell * 2.5);
  cairo_line_to(cr, x0 + cell * 3.5, y0 + cell * 3.5);
  cairo_stroke(cr);
  Circle(cr, x0 + cell * 2.5, y0 + cell * 1.5, cell * 0.2);
  PatternPtr ball = Radial(x0 + cell * 2.42, y0 + cell * 1.42, 1, x0 + cell * 2.5, y0 + cell * 1.5, cell * 0.2,
                           {{0, pal::kBallLight}, {0.6, pal::kBallMid}, {1, pal::kBallDark}});
  cairo_set_source(cr, ball.get());
  cairo_fill(cr);
  // A gold band at the foot for the page's caption.
  RoundedRect4(cr, 0, h * 0.8, w, h * 0.2, 0, 0, 28, 28);
  PatternPtr band = Linear(0, h * 0.8, 0, h, {{0, pal::kStarLight}, {1, pal::kStarDark}});
  cairo_set_source(cr, band.get());
  cairo_fill(cr);
  return img;
}

}  // namespace

SpriteList RewardSprites() {
  SpriteList out;
  out.push_back({"coin.png", Coin(96)});
  out.push_back({"coin_small.png", Coin(40)});
  const std::pair<const char*, void (*)(cairo_t*)> icons[] = {
      {"icon_gift", Gift},         {"icon_video", Video},     {"icon_share", Share},
      {"icon_heart", Heart},       {"icon_exit", Exit},       {"icon_facebook", Facebook},
      {"icon_youtube", Youtube},   {"icon_twitter", Twitter}, {"icon_instagram", Instagram},
  };
  for (const auto& [name, draw] : icons) out.push_back({std::string(name) + ".png", LineIcon(draw)});
  out.push_back({"promo_sample.png", Promotion(520, 760)});
  return out;
}

}  // namespace artgen
