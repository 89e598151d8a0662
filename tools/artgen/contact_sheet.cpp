// A contact sheet: a mock game screen, the dialogs and controls, the icons and a full tile set on one PNG.
#include "contact_sheet.h"

#include <fontconfig/fontconfig.h>

#include <cmath>
#include <map>
#include <stdexcept>
#include <vector>

#include "board_sprites.h"
#include "icons.h"
#include "paint.h"
#include "star_art.h"
#include "ui_sprites.h"

namespace artgen {

namespace {

// Composes one 2160 x 1280 picture from sprites rendered in memory. WriteContactSheet fills a
// Library with the 5-cell and 8-cell board sets, the UI sprites and the icons, then draws three
// 720-unit columns, moving the origin right by one column between them. The column functions fetch
// images by "folder/name.png" and place them with Put, PutCentred, Put9 and Text, in coordinates
// local to their column. A name that is missing from the library or the slice table throws, and
// WriteContactSheet turns that into its returned error before it touches the disk.
constexpr int kColumn = 720;
constexpr int kHeight = 1280;

// Owns the rendered images for the length of one sheet. References from Get point into the map, so
// they stay valid while the library lives, even if more lists are added.
class Library {
 public:
  // Takes the list by value so the images can be moved out of it. emplace does not overwrite: if a
  // key is already present, the image added first stays.
  void Add(const std::string& folder, SpriteList list) {
    for (Sprite& s : list) images_.emplace(folder + "/" + s.name, std::move(s.image));
  }
  // Throws instead of returning a blank, so a renamed sprite stops the sheet with its key in the
  // message.
  const Image& Get(const std::string& key) const {
    auto it = images_.find(key);
    if (it == images_.end()) throw std::runtime_error("contact sheet needs missing sprite " + key);
    return it->second;
  }

 private:
  std::map<std::string, Image> images_;
};

// (x, y) is the top-left corner in the current user space, so the column offset applies to it.
void Put(cairo_t* cr, const Image& img, double x, double y, double alpha = 1.0) {
  cairo_set_source_surface(cr, img.surface(), x, y);
  cairo_paint_with_alpha(cr, alpha);
}

// Moves to the centre before scaling, so the scale changes the picture's size but not its
// position. A 64-pixel picture at scale 0.6 covers 38.4 units around (cx, cy).
void PutCentred(cairo_t* cr, const Image& img, double cx, double cy, double scale = 1.0) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, img.surface(), -img.width() / 2.0, -img.height() / 2.0);
  cairo_paint(cr);
  cairo_restore(cr);
}

// Draws img 9-sliced into the rectangle (x, y, w, h), as the game's image widget will.
void Put9(cairo_t* cr, const Image& img, const SliceBorders& b, double x, double y, double w, double h) {
  // Cut lines in the source (sx, sy) and in the target (dx, dy) split both into a 3 x 3 grid. The
  // corners keep their size and the middle bands take up the difference: with borders of 20, a
  // 64-wide image drawn 200 wide stretches its middle 24 pixels to 160.
  const double sx[4] = {0, static_cast<double>(b.left), static_cast<double>(img.width() - b.right),
                        static_cast<double>(img.width())};
  const double sy[4] = {0, static_cast<double>(b.top), static_cast<double>(img.height() - b.bottom),
                        static_cast<double>(img.height())};
  const double dx[4] = {x, x + b.left, x + w - b.right, x + w};
  const double dy[4] = {y, y + b.top, y + h - b.bottom, y + h};
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      const double sw = sx[i + 1] - sx[i], sh = sy[j + 1] - sy[j];
      const double dw = dx[i + 1] - dx[i], dh = dy[j + 1] - dy[j];
      // A zero border or an image without a middle gives an empty band, which would divide by zero
      // in the scale below. A target narrower than its two borders gives a negative middle, which
      // is dropped too.
      if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) continue;
      cairo_save(cr);
      cairo_rectangle(cr, dx[i], dy[j], dw, dh);
      // The source is the whole image, so without the clip each cell would paint its neighbours'
      // parts as well.
      cairo_clip(cr);
      // Together with the scale and the source offset, this puts source point (sx[i], sy[j])
      // exactly on the cell's top-left corner.
      cairo_translate(cr, dx[i], dy[j]);
      cairo_scale(cr, dw / sw, dh / sh);
      cairo_set_source_surface(cr, img.surface(), -sx[i], -sy[j]);
      // Stretched sampling reaches past the image's edge; padding repeats the edge pixels there,
      // where the default would blend in transparency and leave faint borders.
      cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
      cairo_paint(cr);
      cairo_restore(cr);
    }
  }
}

// Looks up by bare file name, without the "ui/" that Library keys carry, so Put9 callers spell the
// name in both forms.
SliceBorders SlicesOf(const std::string& name) {
  for (const SliceEntry& e : UiSlices())
    if (e.name == name) return e.borders;
  throw std::runtime_error("no slice borders for " + name);
}

enum class Align { Left, Centre };

// y is the text baseline, not its top. With Align::Left, x is the pen's starting point.
void Text(cairo_t* cr, const std::string& s, double x, double y, double size, const Rgba& colour,
          Align align = Align::Centre, bool bold = true) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, s.c_str(), &ext);
  // Centres the visible ink, not the advance width. For x = 360, a width of 100 and a bearing of
  // 4, the pen starts at 306 and the ink runs from 310 to 410.
  const double left = align == Align::Centre ? x - ext.width / 2 - ext.x_bearing : x;
  cairo_move_to(cr, left, y);
  SetSource(cr, colour);
  cairo_show_text(cr, s.c_str());
}

void Label(cairo_t* cr, const std::string& s, double x, double y) {
  Text(cr, s, x, y, 15, pal::kTextLight.WithAlpha(0.55), Align::Left, false);
}

// ---------------------------------------------------------------------------------------------

void GameScreen(cairo_t* cr, const Library& lib) {
  Put(cr, lib.Get("ui/background.png"), 0, 0);
  Text(cr, "World 1  \xC2\xB7  Level 12", 360, 74, 30, pal::kTextLight);
  for (int i = 0; i < 3; ++i) {
    PutCentred(cr, lib.Get("ui/star_slot.png"), 360 + (i - 1) * 92, 140);
    // Only the first two slots get a star, so the row shows both the filled and the empty look.
    if (i < 2) PutCentred(cr, lib.Get("ui/star_big.png"), 360 + (i - 1) * 92, 140);
  }
  const char* labels[] = {"MOVES", "TARGET", "BEST"};
  const char* values[] = {"14", "18", "-"};
  for (int i = 0; i < 3; ++i) {
    const double x = 60 + i * 210;
    Put9(cr, lib.Get("ui/panel_box.png"), SlicesOf("panel_box.png"), x, 200, 180, 96);
    Text(cr, labels[i], x + 90, 232, 17, pal::kTextLight.WithAlpha(0.6));
    Text(cr, values[i], x + 90, 276, 34, pal::kTextLight);
  }

  // A 5x5 board: tray, empty cells, tiles, a hint strip over the first part of the route, ball and stars.
  const double bx = 30, by = 330;
  Put(cr, lib.Get("ui/board_tray.png"), bx - 10, by - 10);
  // Gives a cell width of 660 / 5 = 132, so the centre of the first cell is (96, 396).
  const BoardMetrics bm(5);
  // Indexed by row, then column. Entries are sprite names without folder and extension; nullptr
  // leaves the empty cell showing.
  const char* tiles[5][5] = {
      {"start_right", "normal_left_right", "normal_down_left", "fixed_blank", "goal_down"},
      {"normal_down_right", nullptr, "normal_up_down", "fixed_up_down", "normal_up_down"},
      {"normal_up_down", "normal_down_right", "normal_up_right", "fixed_left_right", "normal_up_left"},
      {"fixed_up_right", "normal_up_left", "normal_left_right", "normal_down_left", nullptr},
      {"normal_up_right", "normal_left_right", "fixed_up_left", "normal_up_down", "normal_down_right"},
  };
  // Follows the route in the tiles table from the start at top left to row 2, column 4, leaving
  // the last two cells before and at the goal without a hint. A change to the route above needs
  // the same change here.
  const char* hints[5][5] = {
      {"hint_right", "hint_left_right", "hint_down_left", nullptr, nullptr},
      {nullptr, nullptr, "hint_up_down", nullptr, nullptr},
      {nullptr, nullptr, "hint_up_right", "hint_left_right", "hint_up_left"},
      {nullptr, nullptr, nullptr, nullptr, nullptr},
      {nullptr, nullptr, nullptr, nullptr, nullptr},
  };
  // Takes the column first, the reverse of the table indexing.
  auto centre = [&](int col, int row) {
    return std::pair{bx + (col + 0.5) * bm.cell, by + (row + 0.5) * bm.cell};
  };
  // Cells, tiles and hints are drawn in separate passes. Hint pictures are one unit wider than a
  // cell, so drawing cell by cell would let a later neighbour cover their edges.
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c) {
      const auto [x, y] = centre(c, r);
      PutCentred(cr, lib.Get("board5/cell_empty.png"), x, y);
    }
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c)
      if (tiles[r][c]) {
        const auto [x, y] = centre(c, r);
        PutCentred(cr, lib.Get(std::string("board5/") + tiles[r][c] + ".png"), x, y);
      }
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c)
      if (hints[r][c]) {
        const auto [x, y] = centre(c, r);
        PutCentred(cr, lib.Get(std::string("board5/") + hints[r][c] + ".png"), x, y);
      }
  // Pairs are column, then row; both stars sit on cells of the route.
  for (auto [c, r] : {std::pair{2, 1}, std::pair{4, 2}}) {
    const auto [x, y] = centre(c, r);
    PutCentred(cr, lib.Get("board5/star.png"), x, y);
  }
  const auto [ballX, ballY] = centre(0, 0);
  PutCentred(cr, lib.Get("board5/ball.png"), ballX, ballY);

  const char* bar[] = {"icon_undo", "icon_redo", "icon_bulb", "icon_skip", "icon_pause"};
  for (int i = 0; i < 5; ++i) {
    const double x = 112 + i * 124;
    PutCentred(cr, lib.Get("ui/button_round.png"), x, 1130);
    PutCentred(cr, lib.Get(std::string("ui/") + bar[i] + ".png"), x, 1128);
  }
  // A count at the upper right of the third button, the bulb: 112 + 2 * 124 is that button's
  // centre.
  Text(cr, "3", 112 + 2 * 124 + 38, 1096, 18, pal::kTextLight);
}

void ControlsColumn(cairo_t* cr, const Library& lib) {
  Put(cr, lib.Get("ui/background.png"), 0, 0);
  // Starts 120 units above the sheet, so the upper part of the motif is cut off by the top edge.
  Put(cr, lib.Get("ui/title_motif.png"), 40, -120);
  Text(cr, "Tilepath", 360, 110, 76, pal::kTextLight);

  // Dialog: 9-sliced card and title band, win stars, two buttons.
  const double cx = 100, cy = 170, cw = 520, ch = 420;
  Put9(cr, lib.Get("ui/panel_card.png"), SlicesOf("panel_card.png"), cx, cy, cw, ch);
  // Drawn over the card at the same position and width, so the band covers the card's top 96
  // units.
  Put9(cr, lib.Get("ui/panel_title.png"), SlicesOf("panel_title.png"), cx, cy, cw, 96);
  Text(cr, "Level Complete", 360, cy + 64, 32, pal::kTextLight);
  for (int i = 0; i < 3; ++i) {
    // The middle star is raised by 14, giving centres at y = 350, 336 and 350.
    const double sx = 360 + (i - 1) * 110, sy = cy + 180 - (i == 1 ? 14 : 0);
    PutCentred(cr, lib.Get("ui/star_slot.png"), sx, sy, 1.05);
    if (i < 2) PutCentred(cr, lib.Get("ui/star_big.png"), sx, sy, 1.05);
  }
  Text(cr, "14 moves", 360, cy + 268, 24, pal::kTextLight.WithAlpha(0.8), Align::Centre, false);
  Put9(cr, lib.Get("ui/button_secondary.png"), SlicesOf("button_secondary.png"), cx + 40, cy + 300, 200, 88);
  Text(cr, "MENU", cx + 140, cy + 355, 28, pal::kTextLight);
  Put9(cr, lib.Get("ui/button_primary.png"), SlicesOf("button_primary.png"), cx + cw - 240, cy + 300, 200, 88);
  Text(cr, "NEXT", cx + cw - 140, cy + 355, 28, pal::kTextLight);

  // World card.
  const double wy = 630;
  Put(cr, lib.Get("ui/card_world.png"), 40, wy);
  Text(cr, "1", 110, wy + 112, 64, pal::kStarLight);
  Text(cr, "World 1", 190, wy + 78, 32, pal::kTextLight, Align::Left);
  Text(cr, "32/60", 590, wy + 78, 26, pal::kTextLight.WithAlpha(0.8));
  Put9(cr, lib.Get("ui/progress_bg.png"), SlicesOf("progress_bg.png"), 190, wy + 110, 440, 24);
  // The fill's width matches the "32/60" text: 440 * 32 / 60 is about 235 units. It goes over the
  // track, so it must come second.
  Put9(cr, lib.Get("ui/progress_fill.png"), SlicesOf("progress_fill.png"), 190, wy + 110, 440 * 32 / 60.0, 24);

  // Level grid squares.
  const double ly = 860;
  const char* squares[] = {"level_passed", "level_passed", "level_current", "level_locked", "level_locked"};
  for (int i = 0; i < 5; ++i) {
    const double x = 80 + i * 130;
    PutCentred(cr, lib.Get(std::string("ui/") + squares[i] + ".png"), x, ly);
    // The numbers run 10, 11, 12 and stop before the locked squares, which get a padlock instead.
    // On passed squares the number moves up 8 units to make room for the small stars.
    if (i < 3) Text(cr, std::to_string(10 + i), x, ly + 10 - (i < 2 ? 8 : 0), 36, pal::kTextDark);
    if (i < 2) {
      for (int k = 0; k < 3; ++k) PutCentred(cr, lib.Get("ui/star_big.png"), x + (k - 1) * 20, ly + 28, 0.25);
    }
    if (i >= 3) PutCentred(cr, lib.Get("ui/icon_padlock.png"), x, ly - 2, 0.6);
  }

  // Controls: switches, field, dropdown, toast, big play button.
  const double ry = 960;
  Put(cr, lib.Get("ui/switch_on.png"), 40, ry);
  Put(cr, lib.Get("ui/switch_off.png"), 180, ry);
  Put9(cr, lib.Get("ui/input_field.png"), SlicesOf("input_field.png"), 40, ry + 90, 260, 72);
  Text(cr, "Level_12", 64, ry + 136, 24, pal::kTextLight, Align::Left, false);
  Put9(cr, lib.Get("ui/dropdown.png"), SlicesOf("dropdown.png"), 40, ry + 180, 260, 72);
  Text(cr, "Classic", 64, ry + 224, 24, pal::kTextLight, Align::Left, false);
  PutCentred(cr, lib.Get("ui/button_round_primary.png"), 520, ry + 120);
  PutCentred(cr, lib.Get("ui/icon_play.png"), 526, ry + 116, 1.6);
}

void ParadeColumn(cairo_t* cr, const Library& lib) {
  Put(cr, lib.Get("ui/background.png"), 0, 0);
  Label(cr, "icons on button_round", 30, 36);
  const char* icons[] = {"icon_undo",   "icon_redo",    "icon_bulb",    "icon_skip",    "icon_pause",
                         "icon_home",   "icon_replay",  "icon_gear",    "icon_music",   "icon_speaker",
                         "icon_padlock", "icon_star",   "icon_close",   "icon_play",    "icon_classic",
                         "icon_star_mode", "icon_privacy", "icon_back"};
  // Six icons to a row. The bound must equal the length of the table above; a larger one would
  // read past its end.
  for (int i = 0; i < 18; ++i) {
    const double x = 66 + (i % 6) * 118, y = 110 + (i / 6) * 120;
    PutCentred(cr, lib.Get("ui/button_round.png"), x, y);
    PutCentred(cr, lib.Get(std::string("ui/") + icons[i] + ".png"), x, y - 2);
  }
  Label(cr, "star_anim_00 .. 11, star_big, star_slot", 30, 470);
  for (int i = 0; i < kStarAnimFrames; ++i) {
    // Pads to two digits to match the sprite names: 3 becomes "03".
    const std::string n = (i < 10 ? "0" : "") + std::to_string(i);
    Put(cr, lib.Get("ui/star_anim_" + n + ".png"), 20 + (i % 7) * 98, 480 + (i / 7) * 98);
  }
  // Twelve frames at seven to a row leave the last two places of the second row free, and these
  // two pictures fill them. More frames would run into them.
  Put(cr, lib.Get("ui/star_big.png"), 20 + 5 * 98, 578);
  Put(cr, lib.Get("ui/star_slot.png"), 20 + 6 * 98, 578);

  Label(cr, "board8: tiles, hints, ball, star, cells", 30, 700);
  const BoardMetrics bm(8);
  const char* names[] = {
      "start_up", "start_down", "start_left", "start_right", "goal_up", "goal_down", "goal_left",
      "goal_right", "normal_up_down", "normal_left_right", "normal_up_left", "normal_up_right",
      "normal_down_left", "normal_down_right", "fixed_up_down", "fixed_left_right", "fixed_up_left",
      "fixed_up_right", "fixed_down_left", "fixed_down_right", "fixed_blank", "cell_empty", "cell_editor",
      "select", "hint_up", "hint_down", "hint_left", "hint_right", "hint_up_down", "hint_left_right",
      "hint_up_left", "hint_up_right", "hint_down_left", "hint_down_right", "ball", "star"};
  // 660 / 8 + 4 = 86.5 units, so eight columns from x = 20 end at 712, just inside the 720 column.
  const double step = bm.cell + 4;
  // As with the icons, the bound must match the number of names.
  for (int i = 0; i < 36; ++i) {
    const double x = 20 + step / 2 + (i % 8) * step, y = 712 + step / 2 + (i / 8) * step;
    const std::string name(names[i]);
    // These pictures do not fill a cell by themselves, so an empty cell goes underneath. "star" is
    // compared whole because a prefix test would also catch the "start_" tiles.
    if (name.rfind("hint_", 0) == 0 || name == "select" || name == "ball" || name == "star") {
      PutCentred(cr, lib.Get("board8/cell_empty.png"), x, y);
    }
    PutCentred(cr, lib.Get("board8/" + name + ".png"), x, y);
  }
}

}  // namespace

std::optional<std::string> WriteContactSheet(const std::filesystem::path& path) {
  Library lib;
  lib.Add("board5", BoardSprites(5));
  lib.Add("board8", BoardSprites(8));
  lib.Add("ui", UiSprites());
  // Shares the "ui" folder with the list before it; if both held the same name, the UI sprite
  // would win.
  lib.Add("ui", Icons());
  Image sheet = Image::Argb(kColumn * 3, kHeight);
  {
    // The inner block ends the drawing context before the sheet is encoded.
    ContextPtr ctx = sheet.Draw();
    cairo_t* cr = ctx.get();
    try {
      GameScreen(cr, lib);
      // Translations add up, so the third column starts at 1440. This relies on the column
      // functions leaving the transform as they found it.
      cairo_translate(cr, kColumn, 0);
      ControlsColumn(cr, lib);
      cairo_translate(cr, kColumn, 0);
      ParadeColumn(cr, lib);
    } catch (const std::runtime_error& e) {
      return std::string(e.what());
    }
  }
  // The sheet's text loads fonts into cairo's and fontconfig's global caches; drop them so leak
  // checkers stay quiet.
  cairo_debug_reset_static_data();
  FcFini();
  std::error_code ec;
  // A bare file name has no parent and needs no folder. The error_code overload reports a failure
  // as a message instead of throwing.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  if (ec) return "cannot create " + path.parent_path().string() + ": " + ec.message();
  return WritePng(sheet, path);
}

}  // namespace artgen
