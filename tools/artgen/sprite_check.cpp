// Checks a rendered sprite folder against the names, sizes and opacity rules the game relies on.
#include "sprite_check.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <set>
#include <tuple>

#include <nlohmann/json.hpp>

#include "board_sprites.h"
#include "surface.h"

namespace artgen {

namespace {

// The set is written out here by hand, apart from the generators, so a renamed or resized sprite shows.
enum class Rule { Plain, Tile, Hint, OpaqueWhite, Opaque };

// One row of the hand-written list: a path relative to the checked folder, the exact pixel size,
// and the rule that picks which pixel check runs once the size has matched.
struct Expected {
  std::string path;
  int w, h;
  Rule rule = Rule::Plain;
  std::vector<char> sides;  // for tiles and hints: 'u', 'd', 'l', 'r' that must be open
};

// Halves round away from zero, so at n = 8 a cell of 82.5 becomes 83.
int Round(double v) { return static_cast<int>(std::lround(v)); }

// Builds the list that both folder checks walk. Each board size contributes its own folder, with
// sizes derived from the cell width; the ui and app pictures have fixed sizes.
std::vector<Expected> ExpectedSet() {
  std::vector<Expected> out;
  const std::vector<std::pair<std::string, std::vector<char>>> singles{
      {"up", {'u'}}, {"down", {'d'}}, {"left", {'l'}}, {"right", {'r'}}};
  const std::vector<std::pair<std::string, std::vector<char>>> pairs{
      {"up_down", {'u', 'd'}},     {"left_right", {'l', 'r'}},  {"up_left", {'u', 'l'}},
      {"up_right", {'u', 'r'}},    {"down_left", {'d', 'l'}},   {"down_right", {'d', 'r'}}};
  for (int n = 2; n <= 10; ++n) {
    // The board's 660 pixels are shared among n cells, and w stays fractional so that each size
    // below is rounded only once. For n = 4, w is 165: a tile is 162.5, rounded to 163, a hint is
    // 166, the ball 69.3, rounded to 69, and the star 59.4, rounded to 59.
    const double w = 660.0 / n;
    const std::string dir = "board" + std::to_string(n) + "/";
    const int tile = Round(w - 2.5);
    for (const auto& [name, sides] : singles) {
      out.push_back({dir + "start_" + name + ".png", tile, tile, Rule::Tile, sides});
      out.push_back({dir + "goal_" + name + ".png", tile, tile, Rule::Tile, sides});
      out.push_back({dir + "hint_" + name + ".png", Round(w + 1), Round(w + 1), Rule::Hint, sides});
    }
    for (const auto& [name, sides] : pairs) {
      out.push_back({dir + "normal_" + name + ".png", tile, tile, Rule::Tile, sides});
      out.push_back({dir + "fixed_" + name + ".png", tile, tile, Rule::Tile, sides});
      out.push_back({dir + "hint_" + name + ".png", Round(w + 1), Round(w + 1), Rule::Hint, sides});
    }
    // With no open sides, CheckTile tests only the opaque interior and skips the channel
    // comparison.
    out.push_back({dir + "fixed_blank.png", tile, tile, Rule::Tile, {}});
    out.push_back({dir + "ball.png", Round(0.42 * w), Round(0.42 * w), Rule::Plain, {}});
    out.push_back({dir + "star.png", Round(0.36 * w), Round(0.36 * w), Rule::Plain, {}});
    for (const char* cell : {"cell_empty.png", "cell_editor.png", "select.png"})
      out.push_back({dir + cell, Round(w), Round(w), Rule::Plain, {}});
  }
  const std::vector<std::tuple<const char*, int, int>> ui{
      {"board_tray", 680, 680},       {"background", 720, 1280},     {"star_big", 96, 96},
      {"star_slot", 96, 96},          {"button_primary", 240, 96},   {"button_secondary", 240, 96},
      {"button_round", 112, 112},     {"button_round_primary", 220, 220}, {"panel_card", 200, 200},
      {"panel_title", 200, 80},       {"panel_box", 120, 120},       {"toast_bg", 120, 72},
      {"progress_bg", 200, 24},       {"progress_fill", 200, 24},    {"switch_on", 120, 64},
      {"switch_off", 120, 64},        {"input_field", 200, 72},      {"dropdown", 200, 72},
      {"card_world", 640, 200},       {"level_passed", 112, 112},    {"level_current", 112, 112},
      {"level_locked", 112, 112}};
  for (const auto& [name, w, h] : ui) out.push_back({std::string("ui/") + name + ".png", w, h, Rule::Plain, {}});
  out.push_back({"ui/white.png", 8, 8, Rule::OpaqueWhite, {}});
  for (int i = 0; i < 12; ++i) {
    // Pads to two digits, so the frames run from 00 to 11.
    const std::string n = (i < 10 ? "0" : "") + std::to_string(i);
    out.push_back({"ui/star_anim_" + n + ".png", 96, 96, Rule::Plain, {}});
  }
  for (const char* icon : {"undo", "redo", "bulb", "skip", "pause", "home", "replay", "gear", "music", "speaker",
                           "padlock", "star", "close", "play", "classic", "star_mode", "privacy", "back", "hand"})
    out.push_back({std::string("ui/icon_") + icon + ".png", 64, 64, Rule::Plain, {}});
  // Launcher icons are shown on any background and cut by any mask: opaque all over.
  for (int side : {192, 512})
    out.push_back({"app/icon_" + std::to_string(side) + ".png", side, side, Rule::Opaque, {}});
  return out;
}

struct Pixel {
  int a;
  double luma;  // of the un-premultiplied colour, 0..255
};

// Reads one premultiplied ARGB32 pixel, alpha in the top byte, and divides the colour by alpha to
// get the luma. Rows are found by stride, which may be larger than four bytes per pixel times the
// width. Coordinates aren't checked, so callers must keep them inside the image. For 0x80400000,
// alpha is 128, red is 64 * 255 / 128 = 127.5 and the luma 38.25.
Pixel At(const Image& img, int x, int y) {
  uint32_t px = 0;
  std::memcpy(&px, img.Data() + static_cast<ptrdiff_t>(y) * img.Stride() + 4 * x, 4);
  const int a = static_cast<int>(px >> 24);
  // Must come before the divisions by alpha; a fully clear pixel has no colour to recover and
  // counts as black.
  if (a == 0) return {0, 0};
  const double r = ((px >> 16) & 0xFF) * 255.0 / a, g = ((px >> 8) & 0xFF) * 255.0 / a, b = (px & 0xFF) * 255.0 / a;
  return {a, 0.3 * r + 0.59 * g + 0.11 * b};
}

bool Has(const std::vector<char>& v, char c) { return std::find(v.begin(), v.end(), c) != v.end(); }

// A point just inside each side's middle: (side letter, x, y) at `depth` of the picture from that edge.
std::vector<std::tuple<char, int, int>> SidePoints(int s, double depth) {
  // The far sides use s - 1 - d, so opposite points lie equally deep. For s = 163 and depth 0.14,
  // d is 23 and the far coordinate 139.
  const int d = Round(s * depth);
  const int mid = s / 2;
  return {{'u', mid, d}, {'d', mid, s - 1 - d}, {'l', d, mid}, {'r', s - 1 - d, mid}};
}

// Uses the width for both axes, so it relies on the caller having matched the size first and on
// tiles being listed as square. For a 163 pixel tile the interior runs from 24 to 138 in both
// directions; the rim outside that isn't tested for opacity.
void CheckTile(const Expected& e, const Image& img, std::vector<std::string>& problems) {
  const int s = img.width();
  // The interior must be fully opaque: translucent pixels are what software rendering pays for.
  for (int y = Round(s * 0.15); y < Round(s * 0.85); ++y)
    for (int x = Round(s * 0.15); x < Round(s * 0.85); ++x)
      if (At(img, x, y).a != 255) {
        problems.push_back(e.path + ": translucent pixel inside the tile at " + std::to_string(x) + "," +
                           std::to_string(y));
        // One message per tile is enough, and the channel comparison is skipped too.
        return;
      }
  if (e.sides.empty()) return;
  // The channel is darker than the face: open sides must read darker than closed ones.
  double darkestClosed = 1e9, brightestOpen = -1;
  // Each side's middle is sampled once; the brightest open side is then set against the darkest
  // closed one, the hardest pair to tell apart.
  for (const auto& [side, x, y] : SidePoints(s, 0.14)) {
    const double l = At(img, x, y).luma;
    if (Has(e.sides, side)) {
      brightestOpen = std::max(brightestOpen, l);
    } else {
      darkestClosed = std::min(darkestClosed, l);
    }
  }
  // Open sides must be at least 20 luma steps darker. With the darkest closed side at 200, an open
  // side at 175 passes and one at 185 fails. If no side is closed, darkestClosed keeps its start
  // value and there is nothing to compare.
  if (darkestClosed < 1e9 && brightestOpen > darkestClosed - 20)
    problems.push_back(e.path + ": the channel does not reach the sides named in the file name");
}

void CheckHint(const Expected& e, const Image& img, std::vector<std::string>& problems) {
  const int s = img.width();
  int maxAlpha = 0;
  for (int y = 0; y < s; ++y)
    for (int x = 0; x < s; ++x) maxAlpha = std::max(maxAlpha, At(img, x, y).a);
  // The limit is on the most opaque pixel anywhere in the picture, so a single pixel above 200 of
  // 255 fails it.
  if (maxAlpha > 200) problems.push_back(e.path + ": hint cells must stay translucent");
  // The strip must cover the ball's route: the centre, or for a bend the point the ball passes
  // near its inner corner, 0.14 w from the centre toward both openings.
  int px = s / 2, py = s / 2;
  // Only a bend moves the sample point: two openings that aren't opposite each other. A hint is
  // about a pixel larger than its cell, hence s - 1 for the cell width. For s = 166, k is 23.1, so
  // down_right samples (106, 106) and up_left (60, 60).
  if (e.sides.size() == 2 && !(Has(e.sides, 'u') && Has(e.sides, 'd')) && !(Has(e.sides, 'l') && Has(e.sides, 'r'))) {
    const double k = 0.14 * (s - 1);
    px = Round(s / 2.0 + (Has(e.sides, 'r') ? k : -k));
    py = Round(s / 2.0 + (Has(e.sides, 'd') ? k : -k));
  }
  if (At(img, px, py).a == 0) problems.push_back(e.path + ": the strip misses the ball's route");
  for (const auto& [side, x, y] : SidePoints(s, 0.02)) {
    const bool painted = At(img, x, y).a > 0;
    // Works both ways: a named side without paint and an unnamed side with paint are both
    // problems. Any alpha above zero counts as paint.
    if (painted != Has(e.sides, side))
      problems.push_back(e.path + ": strip " + (painted ? "reaches" : "misses") + " the " + std::string(1, side) +
                         " edge");
  }
}

// Checks the table that maps picture names in ui to their stretch borders. An unreadable table
// ends the check with one message, while a bad entry is reported and the rest still run.
void CheckSlices(const std::filesystem::path& dir, std::vector<std::string>& problems) {
  const std::filesystem::path path = dir / "ui" / "slices.json";
  std::ifstream in(path);
  if (!in) {
    problems.push_back("missing " + path.string());
    return;
  }
  // With exceptions turned off, bad JSON comes back as a discarded value, which the next test
  // catches.
  const nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
  if (table.is_discarded() || !table.is_object()) {
    problems.push_back(path.string() + ": not a JSON object");
    return;
  }
  for (const auto& [name, b] : table.items()) {
    // This must pass before the borders are read below, since converting a non-number element to
    // int would throw.
    if (!b.is_array() || b.size() != 4 || !std::all_of(b.begin(), b.end(), [](const auto& v) { return v.is_number_integer(); })) {
      problems.push_back(path.string() + ": " + name + " needs four whole-number borders");
      continue;
    }
    // The key is used as the file name as it stands, so it must include the extension.
    LoadedImage img = LoadPng(dir / "ui" / name);
    if (!img.image) {
      problems.push_back(path.string() + ": " + name + " is not a sprite (" + img.error + ")");
      continue;
    }
    // The table's order is left, right, bottom, top.
    const int left = b[0], right = b[1], bottom = b[2], top = b[3];
    // A bar is only ever stretched sideways, so its top and bottom borders may meet.
    if (left + right >= img.image->width() || top + bottom > img.image->height())
      problems.push_back(path.string() + ": borders of " + name + " leave no middle to stretch");
  }
}

}  // namespace

// Takes each listed picture through loading, size and rule in that order. A failure at one stage
// skips the later ones for that picture only, so one run reports problems across the whole folder.
std::vector<std::string> CheckSpriteFolder(const std::filesystem::path& dir) {
  std::vector<std::string> problems;
  for (const Expected& e : ExpectedSet()) {
    LoadedImage loaded = LoadPng(dir / e.path);
    if (!loaded.image) {
      problems.push_back(loaded.error);
      continue;
    }
    const Image& img = *loaded.image;
    // The pixel checks below sample by width alone, so a picture of the wrong size must not reach
    // them.
    if (img.width() != e.w || img.height() != e.h) {
      problems.push_back(e.path + ": " + std::to_string(img.width()) + "x" + std::to_string(img.height()) +
                         ", expected " + std::to_string(e.w) + "x" + std::to_string(e.h));
      continue;
    }
    switch (e.rule) {
      case Rule::Plain: break;
      case Rule::Tile: CheckTile(e, img, problems); break;
      case Rule::Hint: CheckHint(e, img, problems); break;
      case Rule::OpaqueWhite:
        // The luma limit sits just under 255 to leave room for rounding in the weighted sum.
        for (int y = 0; y < img.height(); ++y)
          for (int x = 0; x < img.width(); ++x)
            if (At(img, x, y).a != 255 || At(img, x, y).luma < 254.5) {
              problems.push_back(e.path + ": must be solid white");
              // The break leaves only the inner loop; moving y to the end stops the outer one, so
              // there is one message per picture.
              y = img.height();
              break;
            }
        break;
      case Rule::Opaque:
        for (int y = 0; y < img.height(); ++y)
          for (int x = 0; x < img.width(); ++x)
            if (At(img, x, y).a != 255) {
              problems.push_back(e.path + ": translucent pixel at " + std::to_string(x) + "," + std::to_string(y));
              y = img.height();
              break;
            }
        break;
    }
  }
  // Loads its pictures again, so a missing one that the table names is reported here as well as by
  // the loop above.
  CheckSlices(dir, problems);
  return problems;
}

// Compares sizes only, and takes the 1x size from the file in base, not from the list; whether
// that size is right is for CheckSpriteFolder to tell.
std::vector<std::string> CheckDenseFolder(const std::filesystem::path& base, const std::filesystem::path& dense,
                                          int density) {
  std::vector<std::string> problems;
  const std::set<std::string> soft{"ui/background.png", "ui/title_motif.png", "ui/title_motif_loading.png"};
  for (const Expected& e : ExpectedSet()) {
    if (e.path.rfind("app/", 0) == 0) continue;  // the launcher icons have their own sizes
    LoadedImage twin = LoadPng(dense / e.path);
    // For a soft backdrop the test is reversed: finding it in the dense folder is the problem.
    if (soft.count(e.path)) {
      if (twin.image) problems.push_back(dense.string() + "/" + e.path + ": a soft backdrop at " +
                                         std::to_string(density) + "x");
      continue;
    }
    LoadedImage one = LoadPng(base / e.path);
    if (!twin.image || !one.image) {
      // If both pictures fail to load, only the dense one's error is reported.
      problems.push_back(twin.image ? one.error : twin.error);
      continue;
    }
    // The dense size is an exact multiple of the rounded 1x size. A tile of 162.5 is 163 at 1x, so
    // at density 2 it must be 326, not 325.
    if (twin.image->width() != one.image->width() * density || twin.image->height() != one.image->height() * density)
      problems.push_back(dense.string() + "/" + e.path + ": not " + std::to_string(density) + " times the 1x size");
  }
  return problems;
}

// Renders the n = 4 board twice within one run and compares the pictures pairwise by position, so
// the order of the list matters as well.
std::vector<std::string> CheckDeterminism() {
  std::vector<std::string> problems;
  const SpriteList a = BoardSprites(4);
  const SpriteList b = BoardSprites(4);
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
    const Image& x = a[i].image;
    const Image& y = b[i].image;
    const size_t bytes = static_cast<size_t>(x.Stride()) * static_cast<size_t>(x.height());
    // The sizes are compared first, so memcmp runs only on pictures of equal width and height. It
    // covers whole rows by stride, including any padding bytes at their ends.
    if (x.width() != y.width() || x.height() != y.height() || std::memcmp(x.Data(), y.Data(), bytes) != 0)
      problems.push_back(a[i].name + ": differs between two renders");
  }
  return problems;
}

}  // namespace artgen
