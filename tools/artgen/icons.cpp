// The 64x64 line icons: one ivory stroke width, round caps and joins.
#include "icons.h"

#include <cmath>
#include <functional>
#include <numbers>

#include "paint.h"

namespace artgen {

namespace {

constexpr double kPi = std::numbers::pi;

double Rad(double degrees) { return degrees * kPi / 180.0; }

void Stroke(cairo_t* cr) { cairo_stroke(cr); }

// Arrowhead: two strokes meeting at tip (x, y), opening back along `angle` (radians).
void Arrowhead(cairo_t* cr, double x, double y, double angle, double len = 10) {
  cairo_move_to(cr, x + len * std::cos(angle - Rad(45)), y + len * std::sin(angle - Rad(45)));
  cairo_line_to(cr, x, y);
  cairo_line_to(cr, x + len * std::cos(angle + Rad(45)), y + len * std::sin(angle + Rad(45)));
  Stroke(cr);
}

void Undo(cairo_t* cr) {
  Polyline(cr, {{16, 24}, {38, 24}});
  cairo_arc(cr, 38, 36, 12, Rad(-90), Rad(90));
  cairo_line_to(cr, 22, 48);
  Stroke(cr);
  Arrowhead(cr, 15, 24, 0);
}

void Redo(cairo_t* cr) {
  cairo_translate(cr, 64, 0);
  cairo_scale(cr, -1, 1);
  Undo(cr);
}

void Bulb(cairo_t* cr) {
  // Glass: most of a circle, narrowing into the neck.
  cairo_arc(cr, 32, 26, 14, Rad(140), Rad(40));
  cairo_line_to(cr, 38, 43);
  cairo_line_to(cr, 26, 43);
  cairo_close_path(cr);
  Stroke(cr);
  Polyline(cr, {{27, 51}, {37, 51}});
  Stroke(cr);
  Polyline(cr, {{30, 58}, {34, 58}});
  Stroke(cr);
}

void Triangle(cairo_t* cr, double x0, double x1, double top, double bottom) {
  cairo_move_to(cr, x0, top);
  cairo_line_to(cr, x1, (top + bottom) / 2);
  cairo_line_to(cr, x0, bottom);
  cairo_close_path(cr);
}

void Skip(cairo_t* cr) {
  Triangle(cr, 15, 38, 16, 48);
  cairo_fill_preserve(cr);
  Stroke(cr);
  Polyline(cr, {{47, 16}, {47, 48}});
  Stroke(cr);
}

void Pause(cairo_t* cr) {
  Polyline(cr, {{24, 16}, {24, 48}});
  Polyline(cr, {{40, 16}, {40, 48}});
  Stroke(cr);
}

void Home(cairo_t* cr) {
  Polyline(cr, {{10, 32}, {32, 12}, {54, 32}});
  Stroke(cr);
  Polyline(cr, {{17, 28}, {17, 52}, {47, 52}, {47, 28}});
  Stroke(cr);
  Polyline(cr, {{28, 52}, {28, 40}, {36, 40}, {36, 52}});
  Stroke(cr);
}

void Replay(cairo_t* cr) {
  // Most of a circle run clockwise from two o'clock, the arrowhead at twelve pointing on to the right.
  const double cx = 32, cy = 33, r = 18;
  const double end = Rad(268);
  cairo_arc(cr, cx, cy, r, Rad(-25), end);
  Stroke(cr);
  // The clockwise tangent at angle a points along a + 90 degrees; the head's strokes open back from it.
  Arrowhead(cr, cx + r * std::cos(end), cy + r * std::sin(end), end - Rad(90), 10);
}

void Gear(cairo_t* cr) {
  const int teeth = 8;
  const double outer = 24, inner = 18, cx = 32, cy = 32;
  cairo_new_sub_path(cr);
  for (int i = 0; i < teeth; ++i) {
    const double base = 2 * kPi * i / teeth;
    const double step = 2 * kPi / teeth;
    // Each tooth: flat top across 30% of the step, flanks, then the valley arc.
    const double t0 = base - step * 0.16, t1 = base + step * 0.16;
    const double v0 = base + step * 0.3, v1 = base + step * 0.7;
    auto at = [&](double ang, double rad) {
      if (i == 0 && ang == t0) {
        cairo_move_to(cr, cx + rad * std::cos(ang), cy + rad * std::sin(ang));
      } else {
        cairo_line_to(cr, cx + rad * std::cos(ang), cy + rad * std::sin(ang));
      }
    };
    at(t0, outer);
    at(t1, outer);
    at(v0, inner);
    cairo_arc(cr, cx, cy, inner, v0, v1);
  }
  cairo_close_path(cr);
  Stroke(cr);
  Circle(cr, cx, cy, 7);
  Stroke(cr);
}

void Music(cairo_t* cr) {
  Polyline(cr, {{25, 46}, {25, 17}, {49, 11}, {49, 40}});
  Stroke(cr);
  for (auto [x, y] : {std::pair{19.0, 46.0}, std::pair{43.0, 40.0}}) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, Rad(-20));
    cairo_scale(cr, 7.5, 5.5);
    Circle(cr, 0, 0, 1);
    cairo_restore(cr);
    cairo_fill(cr);
  }
}

void Speaker(cairo_t* cr) {
  Polyline(cr, {{10, 25}, {19, 25}, {31, 14}, {31, 50}, {19, 39}, {10, 39}});
  cairo_close_path(cr);
  cairo_fill_preserve(cr);
  Stroke(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 31, 32, 10, Rad(-45), Rad(45));
  Stroke(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 31, 32, 20, Rad(-45), Rad(45));
  Stroke(cr);
}

void Padlock(cairo_t* cr) {
  Polyline(cr, {{21, 30}, {21, 22}});
  cairo_arc(cr, 32, 22, 11, Rad(180), Rad(360));
  cairo_line_to(cr, 43, 30);
  Stroke(cr);
  RoundedRect(cr, 14, 30, 36, 25, 5);
  cairo_fill(cr);
  // Keyhole cut out of the body.
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  Circle(cr, 32, 40, 3.5);
  cairo_fill(cr);
  Polyline(cr, {{32, 41}, {32, 48}});
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void StarIcon(cairo_t* cr) {
  StarPath(cr, 32, 34, 24, 11);
  Stroke(cr);
}

void Close(cairo_t* cr) {
  Polyline(cr, {{18, 18}, {46, 46}});
  Polyline(cr, {{46, 18}, {18, 46}});
  Stroke(cr);
}

void Play(cairo_t* cr) {
  Triangle(cr, 22, 50, 13, 51);
  cairo_fill_preserve(cr);
  Stroke(cr);
}

void TileOutline(cairo_t* cr) {
  RoundedRect(cr, 10, 10, 44, 44, 9);
  Stroke(cr);
}

void Classic(cairo_t* cr) {
  TileOutline(cr);
  // A straight channel across the tile with the ball in it.
  Polyline(cr, {{13, 23}, {51, 23}});
  Polyline(cr, {{13, 41}, {51, 41}});
  Stroke(cr);
  Circle(cr, 32, 32, 4.5);
  cairo_fill(cr);
}

void StarMode(cairo_t* cr) {
  TileOutline(cr);
  StarPath(cr, 32, 33.5, 14, 6.5);
  cairo_fill(cr);
}

void Privacy(cairo_t* cr) {
  cairo_move_to(cr, 32, 9);
  cairo_curve_to(cr, 39, 13, 45, 15, 51, 15);
  cairo_curve_to(cr, 51, 36, 45, 48, 32, 56);
  cairo_curve_to(cr, 19, 48, 13, 36, 13, 15);
  cairo_curve_to(cr, 19, 15, 25, 13, 32, 9);
  cairo_close_path(cr);
  Stroke(cr);
  Polyline(cr, {{24, 32}, {30, 38}, {40, 27}});
  Stroke(cr);
}

void Back(cairo_t* cr) {
  Polyline(cr, {{39, 14}, {22, 32}, {39, 50}});
  Stroke(cr);
}

// A hand pointing up (the first-level drag demonstration): the index finger raised (its tip at the top centre), three knuckles and the thumb.
void Hand(cairo_t* cr) {
  Polyline(cr, {{26, 38}, {26, 11}});
  cairo_arc(cr, 30, 11, 4, Rad(180), Rad(360));
  cairo_line_to(cr, 34, 30);
  cairo_arc(cr, 38, 30, 4, Rad(180), Rad(360));
  cairo_line_to(cr, 42, 32);
  cairo_arc(cr, 46, 33, 4, Rad(180), Rad(360));
  cairo_line_to(cr, 50, 45);
  cairo_curve_to(cr, 50, 53, 45, 58, 38, 58);
  cairo_line_to(cr, 31, 58);
  cairo_curve_to(cr, 25, 58, 22, 54, 19, 49);
  cairo_line_to(cr, 13, 40);
  cairo_curve_to(cr, 11, 36, 15, 32, 19, 35);
  cairo_line_to(cr, 26, 42);
  Polyline(cr, {{34, 30}, {34, 39}});
  Polyline(cr, {{42, 32}, {42, 39}});
  // A dark rim under the ivory line, so the hand reads over the light tiles it points at.
  cairo_save(cr);
  SetSource(cr, pal::kShadow);
  cairo_set_line_width(cr, kIconStroke + 4);
  cairo_stroke_preserve(cr);
  cairo_restore(cr);
  Stroke(cr);
}

// A calendar page: two rings over the top edge, a heading band, and a tick on the day.
void Calendar(cairo_t* cr) {
  RoundedRect(cr, 11, 15, 42, 40, 7);
  Stroke(cr);
  Polyline(cr, {{11, 27}, {53, 27}});
  Stroke(cr);
  Polyline(cr, {{23, 9}, {23, 19}});
  Polyline(cr, {{41, 9}, {41, 19}});
  Stroke(cr);
  Polyline(cr, {{22, 41}, {29, 47}, {42, 35}});
  Stroke(cr);
}

}  // namespace

Image LineIcon(const std::function<void(cairo_t*)>& draw) {
  Image img = Image::Argb(kIconSize, kIconSize);
  ContextPtr cr = img.Draw();
  SetSource(cr.get(), pal::kTextLight);
  cairo_set_line_width(cr.get(), kIconStroke);
  cairo_set_line_cap(cr.get(), CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr.get(), CAIRO_LINE_JOIN_ROUND);
  draw(cr.get());
  return img;
}

SpriteList Icons() {
  const std::pair<const char*, void (*)(cairo_t*)> table[] = {
      {"icon_undo", Undo},       {"icon_redo", Redo},        {"icon_bulb", Bulb},       {"icon_skip", Skip},
      {"icon_pause", Pause},     {"icon_home", Home},        {"icon_replay", Replay},   {"icon_gear", Gear},
      {"icon_music", Music},     {"icon_speaker", Speaker},  {"icon_padlock", Padlock}, {"icon_star", StarIcon},
      {"icon_close", Close},     {"icon_play", Play},        {"icon_classic", Classic}, {"icon_star_mode", StarMode},
      {"icon_privacy", Privacy}, {"icon_back", Back},        {"icon_hand", Hand},       {"icon_calendar", Calendar},
  };
  SpriteList out;
  for (const auto& [name, draw] : table) out.push_back({std::string(name) + ".png", LineIcon(draw)});
  return out;
}

}  // namespace artgen
