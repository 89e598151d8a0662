// The reward pictures: a faceted ruby (the game's currency), line icons in the icon set's stroke, and the
// sample pictures the cross-promotion pages show.
#include "reward_art.h"

#include <cmath>
#include <numbers>

#include "icons.h"
#include "paint.h"

namespace artgen {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr Rgba kRubyLight = Hex(0xFF6F86);
constexpr Rgba kRubyMid = Hex(0xE0304F);
constexpr Rgba kRubyDark = Hex(0xA3132F);
constexpr Rgba kRubyOutline = Hex(0x5E0A1C);

// A cut ruby seen from the front: a flat table on top, a crown of bevels and a pavilion that narrows to a point;
// each facet its own shade of red, lit from the upper left, with a thin dark outline.
Image Ruby(int size) {
  Image img = Image::Argb(size, size);
  ContextPtr c = img.Draw();
  cairo_t* cr = c.get();
  const double s = size;
  struct P {
    double x, y;
  };
  // Table corners, girdle corners and the culet, as fractions of the picture.
  const P tl{0.31, 0.17}, tr{0.69, 0.17}, gl{0.06, 0.39}, gr{0.94, 0.39}, ml{0.36, 0.39}, mr{0.64, 0.39},
      tip{0.5, 0.91};
  auto facet = [&](std::initializer_list<P> pts, const Rgba& colour) {
    bool first = true;
    for (const P& q : pts) {
      if (first) cairo_move_to(cr, q.x * s, q.y * s);
      else cairo_line_to(cr, q.x * s, q.y * s);
      first = false;
    }
    cairo_close_path(cr);
    SetSource(cr, colour);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, s * 0.012);
    SetSource(cr, Hex(0xFFFFFF, 0.18));
    cairo_stroke(cr);
  };
  // The drop shadow under the stone keeps it off the card.
  cairo_save(cr);
  cairo_translate(cr, 0, s * 0.02);
  cairo_move_to(cr, tl.x * s, tl.y * s);
  for (const P& q : {tr, gr, tip, gl}) cairo_line_to(cr, q.x * s, q.y * s);
  cairo_close_path(cr);
  SetSource(cr, kRubyOutline);
  cairo_set_line_width(cr, s * 0.06);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  cairo_restore(cr);
  facet({tl, tr, mr, ml}, kRubyLight);                   // table
  facet({tl, ml, gl}, kRubyMid.Mix(kRubyLight, 0.5));    // crown, left
  facet({tr, gr, mr}, kRubyMid);                         // crown, right
  facet({gl, ml, tip}, kRubyMid);                        // pavilion, left
  facet({ml, mr, tip}, kRubyMid.Mix(kRubyDark, 0.35));   // pavilion, middle
  facet({mr, gr, tip}, kRubyDark);                       // pavilion, right
  // One sharp glint on the table.
  cairo_save(cr);
  cairo_translate(cr, s * 0.42, s * 0.25);
  cairo_rotate(cr, -0.5);
  cairo_scale(cr, 1, 0.45);
  Circle(cr, 0, 0, s * 0.07);
  cairo_restore(cr);
  SetSource(cr, Hex(0xFFFFFF, 0.75));
  cairo_fill(cr);
  return img;
}

void Gift(cairo_t* cr) {
  RoundedRect(cr, 12, 28, 40, 26, 3);
  cairo_stroke(cr);
  RoundedRect(cr, 8, 20, 48, 9, 3);
  cairo_stroke(cr);
  Polyline(cr, {{32, 20}, {32, 54}});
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
  Polyline(cr, {{27, 24}, {40, 32}, {27, 40}});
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
  Polyline(cr, {{24, 29}, {38, 19}});
  Polyline(cr, {{24, 35}, {38, 45}});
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
  Polyline(cr, {{30, 12}, {14, 12}, {14, 52}, {30, 52}});
  cairo_stroke(cr);
  Polyline(cr, {{26, 32}, {52, 32}});
  cairo_stroke(cr);
  Polyline(cr, {{44, 24}, {52, 32}, {44, 40}});
  cairo_stroke(cr);
}

// A round badge with a network's initial letter shape, drawn as strokes so no font is needed.
void Facebook(cairo_t* cr) {
  cairo_move_to(cr, 40, 12);
  cairo_curve_to(cr, 30, 12, 28, 18, 28, 26);
  cairo_line_to(cr, 28, 54);
  Polyline(cr, {{20, 30}, {40, 30}});
  cairo_stroke(cr);
}

void Youtube(cairo_t* cr) { Video(cr); }

void Twitter(cairo_t* cr) {
  Polyline(cr, {{14, 14}, {50, 50}});
  Polyline(cr, {{50, 14}, {14, 50}});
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

// The more-games tiles: three of the publisher's games as small square icons, each a rounded tile with a
// rim of light, lit like the board's pieces.
void TileBase(cairo_t* cr, double s, const Rgba& top, const Rgba& bottom) {
  RoundedRect(cr, 2, 3, s - 4, s - 4, s * 0.2);
  SetSource(cr, Hex(0x02070C, 0.45));
  cairo_fill(cr);
  RoundedRect(cr, 2, 1, s - 4, s - 4, s * 0.2);
  PatternPtr bg = Linear(0, 0, 0, s, {{0, top}, {1, bottom}});
  cairo_set_source(cr, bg.get());
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 2);
  SetSource(cr, Hex(0xFFFFFF, 0.22));
  cairo_stroke(cr);
}

void Pearl(cairo_t* cr, double x, double y, double r) {
  Circle(cr, x, y, r);
  PatternPtr ball = Radial(x - r * 0.35, y - r * 0.35, 0.5, x, y, r,
                           {{0, pal::kBallLight}, {0.6, pal::kBallMid}, {1, pal::kBallDark}});
  cairo_set_source(cr, ball.get());
  cairo_fill(cr);
}

// Tile Garden: four ivory tiles joined by a carved path, a green sprout at its start.
Image GardenTile(int size) {
  Image img = Image::Argb(size, size);
  ContextPtr c = img.Draw();
  cairo_t* cr = c.get();
  const double s = size, cell = s * 0.3, x0 = s * 0.2, y0 = s * 0.2;
  TileBase(cr, s, Hex(0x2E7A5E), Hex(0x15443A));
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) {
      RoundedRect(cr, x0 + x * cell + 2, y0 + y * cell + 2, cell - 4, cell - 4, cell * 0.14);
      PatternPtr tile = Linear(0, y0 + y * cell, 0, y0 + (y + 1) * cell, {{0, pal::kIvoryTop}, {1, pal::kIvoryBottom}});
      cairo_set_source(cr, tile.get());
      cairo_fill(cr);
    }
  cairo_set_line_width(cr, cell * 0.24);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetSource(cr, pal::kChannelFloor);
  cairo_move_to(cr, x0 + cell * 0.5, y0 + cell * 0.5);
  cairo_line_to(cr, x0 + cell * 1.5, y0 + cell * 0.5);
  cairo_line_to(cr, x0 + cell * 1.5, y0 + cell * 1.5);
  cairo_line_to(cr, x0 + cell * 0.5, y0 + cell * 1.5);
  cairo_stroke(cr);
  // Two leaves on a short stem.
  const double lx = x0 + cell * 0.5, ly = y0 + cell * 0.5;
  SetSource(cr, pal::kGreen);
  cairo_move_to(cr, lx, ly);
  cairo_curve_to(cr, lx - cell * 0.5, ly - cell * 0.1, lx - cell * 0.45, ly - cell * 0.55, lx, ly - cell * 0.25);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_move_to(cr, lx, ly);
  cairo_curve_to(cr, lx + cell * 0.5, ly - cell * 0.2, lx + cell * 0.4, ly - cell * 0.65, lx, ly - cell * 0.3);
  cairo_close_path(cr);
  cairo_fill(cr);
  return img;
}

// Marble Run: a curving groove carved in slate with three pearls rolling down it.
Image MarbleTile(int size) {
  Image img = Image::Argb(size, size);
  ContextPtr c = img.Draw();
  cairo_t* cr = c.get();
  const double s = size;
  TileBase(cr, s, pal::kSlateTop, pal::kSlateBottom);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, s * 0.2, s * 0.24);
  cairo_curve_to(cr, s * 0.9, s * 0.24, s * 0.1, s * 0.76, s * 0.8, s * 0.76);
  cairo_set_line_width(cr, s * 0.17);
  SetSource(cr, pal::kSlateChannel);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, s * 0.11);
  SetSource(cr, pal::kSlateChannelFloor);
  cairo_stroke(cr);
  for (int i = 0; i < 4; ++i) {
    const double r = s * 0.035;
    Circle(cr, (i % 2 ? s * 0.86 : s * 0.14), (i < 2 ? s * 0.12 : s * 0.88), r);
  }
  SetSource(cr, pal::kRivet);
  cairo_fill(cr);
  Pearl(cr, s * 0.32, s * 0.26, s * 0.075);
  Pearl(cr, s * 0.5, s * 0.5, s * 0.075);
  Pearl(cr, s * 0.68, s * 0.74, s * 0.075);
  return img;
}

// Star Slide: a gold star on an ivory tile, on the night-blue of the game's table.
Image StarTile(int size) {
  Image img = Image::Argb(size, size);
  ContextPtr c = img.Draw();
  cairo_t* cr = c.get();
  const double s = size;
  TileBase(cr, s, Hex(0x2A4F8A), Hex(0x142A4E));
  RoundedRect(cr, s * 0.2, s * 0.2, s * 0.6, s * 0.6, s * 0.09);
  PatternPtr tile = Linear(0, s * 0.2, 0, s * 0.8, {{0, pal::kIvoryTop}, {1, pal::kIvoryBottom}});
  cairo_set_source(cr, tile.get());
  cairo_fill(cr);
  StarPath(cr, s * 0.5, s * 0.51, s * 0.24, s * 0.105);
  PatternPtr gold = Linear(0, s * 0.27, 0, s * 0.75, {{0, pal::kStarLight}, {1, pal::kStarDark}});
  cairo_set_source(cr, gold.get());
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.5);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetSource(cr, pal::kStarOutline);
  cairo_stroke(cr);
  return img;
}

}  // namespace

SpriteList RewardSprites() {
  SpriteList out;
  out.push_back({"ruby.png", Ruby(150)});
  out.push_back({"ruby_small.png", Ruby(44)});
  const std::pair<const char*, void (*)(cairo_t*)> icons[] = {
      {"icon_gift", Gift},         {"icon_video", Video},     {"icon_share", Share},
      {"icon_heart", Heart},       {"icon_exit", Exit},       {"icon_facebook", Facebook},
      {"icon_youtube", Youtube},   {"icon_twitter", Twitter}, {"icon_instagram", Instagram},
  };
  for (const auto& [name, draw] : icons) out.push_back({std::string(name) + ".png", LineIcon(draw)});
  out.push_back({"promo_sample.png", Promotion(520, 760)});
  // Drawn at the size the home screen's more-games button shows them.
  constexpr int kMoreGamesTile = 112;
  out.push_back({"promo_mg_garden.png", GardenTile(kMoreGamesTile)});
  out.push_back({"promo_mg_marbles.png", MarbleTile(kMoreGamesTile)});
  out.push_back({"promo_mg_stars.png", StarTile(kMoreGamesTile)});
  return out;
}

}  // namespace artgen
