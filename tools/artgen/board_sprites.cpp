// Pictures sized to one board's cells: tiles, hint cells, ball, star, empty, editor and selection cells.
#include "board_sprites.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "effects.h"
#include "paint.h"
#include "star_art.h"
#include "tile_art.h"

namespace artgen {

namespace {

// Draws the pictures for a board of a given number of cells a side and pairs each with its file
// name. BoardSprites is the way in: it builds a BoardMetrics, which turns the fixed board frame
// into pixel sizes, and passes those to the renderers. Several renderers first make a shape as a
// mask, then colour, shade or light it through that mask. Paint order matters throughout, since
// later coats lie over earlier ones.
constexpr double kPi = std::numbers::pi;
constexpr double kBoardFrame = 660.0;

// For a cell of 132 the picture is 133 wide with its centre at 66.5, so the strip is clipped to
// 0.5 to 132.5.
Image RenderHint(const BoardMetrics& bm, const std::vector<Opening>& openings) {
  const int side = bm.hint;
  const double c = side / 2.0;
  const double half = bm.cell / 2;  // the strip stops at the cell's own edge, half a pixel in
  const double width = bm.cell * 0.34;
  auto strip = [&](double lineWidth, double nodeRadius) {
    return MaskOf(side, side, [&](cairo_t* m) {
      cairo_rectangle(m, c - half, c - half, 2 * half, 2 * half);
      // cairo_clip uses up the rectangle's path, so the route starts from an empty one and the
      // rectangle is not stroked with it.
      cairo_clip(m);
      RoutePath(m, c, c, half, openings);
      cairo_set_line_width(m, lineWidth);
      cairo_set_line_cap(m, CAIRO_LINE_CAP_BUTT);
      cairo_stroke(m);
      // A route with one opening gets a disc at the centre. Its radius of 0.22 of a cell exceeds
      // the strip's half-width of 0.17, so it shows as a knob.
      if (openings.size() == 1) {
        Circle(m, c, c, nodeRadius);
        cairo_fill(m);
      }
    });
  };
  const double rim = std::max(1.5, bm.cell * 0.03);
  Image outer = strip(width, bm.cell * 0.22);
  // The width loses two rims and the radius only one, which leaves the same border on every side.
  // With a cell of 132 the rim is 3.96, the width falls from 44.88 to 36.96 and the radius from
  // 29.04 to 25.08.
  Image inner = strip(width - 2 * rim, bm.cell * 0.22 - rim);

  Image img = Image::Argb(side, side);
  ContextPtr cr = img.Draw();
  // One coat over the whole strip and a second on its rim, so the joints between cells stay even.
  SetSource(cr.get(), pal::kMint.WithAlpha(0.45));
  cairo_mask_surface(cr.get(), outer.surface(), 0, 0);
  Image rimMask = outer.Copy();
  {
    ContextPtr m = rimMask.Draw();
    // DEST_OUT erases the mask wherever the inner shape is opaque, leaving only the rim.
    cairo_set_operator(m.get(), CAIRO_OPERATOR_DEST_OUT);
    cairo_set_source_surface(m.get(), inner.surface(), 0, 0);
    cairo_paint(m.get());
  }
  // Over the first coat's 0.45 this 0.4 brings the rim to about 0.67 opacity: 1 - 0.55 x 0.6.
  SetSource(cr.get(), pal::kMint.Mix(Rgba{1, 1, 1, 1}, 0.35).WithAlpha(0.4));
  cairo_mask_surface(cr.get(), rimMask.surface(), 0, 0);
  return img;
}

}  // namespace

// Nearly every length is a share of the side, so the board and the launcher icon can ask for
// different sizes; only the outline keeps a fixed width. The radius of 0.44 leaves a margin for
// the shadow: at side 40 the ball spans 1.6 to 36.8 from top to bottom.
Image RenderBall(int side) {
  Image img = Image::Argb(side, side);
  ContextPtr ctx = img.Draw();
  cairo_t* cr = ctx.get();
  const double r = side * 0.44;
  const double cx = side / 2.0;
  const double cy = side / 2.0 - side * 0.02;

  Image contact = MaskOf(side, side, [&](cairo_t* m) {
    cairo_save(m);
    cairo_translate(m, cx, cy + r * 0.62);
    cairo_scale(m, r * 0.85, r * 0.42);
    Circle(m, 0, 0, 1);
    // The current path is not part of cairo's saved state, so the ellipse survives the restore and
    // is filled with the scaling gone.
    cairo_restore(m);
    cairo_fill(m);
  });
  // Drawn before the body, which hides most of it. The ellipse reaches 1.04 r below the centre, so
  // just a sliver and its blur show under the ball.
  SoftShadow(cr, contact, 0, 0, side * 0.04, pal::kShadow.WithAlpha(0.6));

  PatternPtr body = Radial(cx - r * 0.35, cy - r * 0.4, r * 0.05, cx, cy, r,
                           {{0, pal::kBallLight}, {0.5, pal::kBallMid}, {0.88, pal::kBallDark},
                            {1, pal::kBallDark.Scaled(0.8)}});
  Circle(cr, cx, cy, r);
  cairo_set_source(cr, body.get());
  cairo_fill(cr);
  // Warm bounce light from the ivory below.
  cairo_save(cr);
  Circle(cr, cx, cy, r);
  cairo_clip(cr);
  // The glow is centred just outside the ball's lower edge and fades out 0.25 r below the middle;
  // the clip keeps it from spilling past the ball.
  PatternPtr bounce = Radial(cx + r * 0.1, cy + r * 1.05, r * 0.1, cx + r * 0.1, cy + r * 1.05, r * 0.8,
                             {{0, Rgba{1.0, 0.93, 0.8, 0.5}}, {1, Rgba{1.0, 0.93, 0.8, 0}}});
  cairo_set_source(cr, bounce.get());
  cairo_paint(cr);
  cairo_restore(cr);
  // The one sharp highlight.
  cairo_save(cr);
  cairo_translate(cr, cx - r * 0.36, cy - r * 0.42);
  // Turning by -45 degrees lays the ellipse's long axis from lower left to upper right, along the
  // rim at the upper left.
  cairo_rotate(cr, -kPi / 4);
  cairo_scale(cr, r * 0.24, r * 0.15);
  Circle(cr, 0, 0, 1);
  cairo_restore(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
  cairo_fill(cr);
  // Half the line width is taken off the radius, so the outline's outer edge falls exactly on the
  // ball's edge.
  Circle(cr, cx, cy, r - 0.4);
  cairo_set_line_width(cr, 0.8);
  cairo_set_source_rgba(cr, 0.12, 0.16, 0.2, 0.35);
  cairo_stroke(cr);
  return img;
}

namespace {

Image RenderEmptyCell(const BoardMetrics& bm) {
  const int side = bm.cellPx;
  Image img = Image::Argb(side, side);
  ContextPtr cr = img.Draw();
  // The inset takes 2.5 off the cell in all, as the tile size does, so a tile covers the well to
  // within rounding.
  const double inset = 1.25;
  Image well = MaskOf(side, side, [&](cairo_t* m) {
    RoundedRect(m, inset, inset, side - 2 * inset, side - 2 * inset, side * 0.1);
    cairo_fill(m);
  });
  PatternPtr fill = Linear(0, 0, 0, side, {{0, pal::kCell.Scaled(0.85)}, {1, pal::kCell.Mix(pal::kTray, 0.5)}});
  cairo_set_source(cr.get(), fill.get());
  cairo_mask_surface(cr.get(), well.surface(), 0, 0);
  InnerShadow(cr.get(), well, 0, side * 0.045, side * 0.03, Rgba{0, 0, 0, 0.6});
  EdgeLight(cr.get(), well, 0, -1.0, 0.5, Rgba{1, 1, 1, 0.0});
  InnerShadow(cr.get(), well, 0, -1.0, 0.6, Hex(0x2A4A63).WithAlpha(0.5));
  return img;
}

Image RenderEditorCell(const BoardMetrics& bm) {
  const int side = bm.cellPx;
  Image img = Image::Argb(side, side);
  ContextPtr cr = img.Draw();
  const double inset = 1.25;
  RoundedRect(cr.get(), inset, inset, side - 2 * inset, side - 2 * inset, side * 0.1);
  SetSource(cr.get(), Hex(0x14293B));
  cairo_fill_preserve(cr.get());
  // fill_preserve keeps the filled outline as the current path; it is cleared so that the stroke
  // below traces only the inner rectangle.
  cairo_new_path(cr.get());
  const double lw = std::max(1.5, side * 0.02);
  // Moving in by half the line width keeps the border within the filled shape: at side 132 the
  // line is 2.64 wide, centred 2.57 in, and its outer edge lies at 1.25. The corner radius shrinks
  // by the same half to stay concentric.
  RoundedRect(cr.get(), inset + lw / 2, inset + lw / 2, side - 2 * inset - lw, side - 2 * inset - lw,
              side * 0.1 - lw / 2);
  cairo_set_line_width(cr.get(), lw);
  SetSource(cr.get(), Hex(0x34607F));
  cairo_stroke(cr.get());
  return img;
}

Image RenderSelect(const BoardMetrics& bm) {
  const int side = bm.cellPx;
  Image img = Image::Argb(side, side);
  ContextPtr cr = img.Draw();
  const double lw = std::max(3.0, side * 0.05);
  // The ring's outer edge stays as far from the picture's edge as the glow's blur below is set to,
  // 3.96 at side 132, which gives the glow room.
  const double inset = lw / 2 + std::max(1.5, side * 0.03);
  auto outline = [&](cairo_t* c) {
    RoundedRect(c, inset, inset, side - 2 * inset, side - 2 * inset, side * 0.12);
    cairo_set_line_width(c, lw);
    cairo_stroke(c);
  };
  Image ring = MaskOf(side, side, outline);
  SoftShadow(cr.get(), ring, 0, 0, std::max(1.5, side * 0.03), pal::kGold.WithAlpha(0.8));
  PatternPtr gold = Linear(0, 0, side, side, {{0, Hex(0xFFE7A8)}, {0.5, pal::kGold}, {1, Hex(0xC98A2C)}});
  cairo_set_source(cr.get(), gold.get());
  cairo_mask_surface(cr.get(), ring.surface(), 0, 0);
  return img;
}

}  // namespace

// boardSize must be positive, as it divides the frame. A board of 7 has cells of 94.29, giving
// tile 92, hint 95, ball 40, star 34 and cellPx 94. The sizes are derived from the unrounded cell,
// which must therefore be declared before them in the class, because members initialise in
// declaration order.
BoardMetrics::BoardMetrics(int boardSize)
    : size(boardSize),
      cell(kBoardFrame / boardSize),
      tile(static_cast<int>(std::lround(cell - 2.5))),
      hint(static_cast<int>(std::lround(cell + 1))),
      ball(static_cast<int>(std::lround(cell * 0.42))),
      star(static_cast<int>(std::lround(cell * 0.36))),
      cellPx(static_cast<int>(std::lround(cell))) {}

std::string TileName(TileKind kind, const std::vector<Opening>& openings) {
  std::string name;
  switch (kind) {
    case TileKind::Normal: name = "normal"; break;
    case TileKind::Fixed: name = "fixed"; break;
    case TileKind::Start: name = "start"; break;
    case TileKind::Goal: name = "goal"; break;
  }
  if (openings.empty()) return name + "_blank.png";
  // Sorting makes the name independent of the order given: {Down, Left} and {Left, Down} name the
  // same file.
  for (Opening o : Sorted(openings)) name += std::string("_") + OpeningName(o);
  return name + ".png";
}

std::string HintName(const std::vector<Opening>& openings) {
  std::string name = "hint";
  for (Opening o : Sorted(openings)) name += std::string("_") + OpeningName(o);
  return name + ".png";
}

SpriteList BoardSprites(int boardSize) {
  const BoardMetrics bm(boardSize);
  using O = Opening;
  const std::vector<std::vector<O>> singles{{O::Up}, {O::Down}, {O::Left}, {O::Right}};
  // These are all six ways to choose two of the four sides; with the four singles they cover every
  // route drawn here.
  const std::vector<std::vector<O>> pairs{{O::Up, O::Down},    {O::Left, O::Right},  {O::Up, O::Left},
                                          {O::Up, O::Right},   {O::Down, O::Left},   {O::Down, O::Right}};
  SpriteList out;
  for (const auto& o : singles) out.push_back({TileName(TileKind::Start, o), RenderTile(bm.tile, TileKind::Start, o)});
  for (const auto& o : singles) out.push_back({TileName(TileKind::Goal, o), RenderTile(bm.tile, TileKind::Goal, o)});
  for (const auto& o : pairs) out.push_back({TileName(TileKind::Normal, o), RenderTile(bm.tile, TileKind::Normal, o)});
  for (const auto& o : pairs) out.push_back({TileName(TileKind::Fixed, o), RenderTile(bm.tile, TileKind::Fixed, o)});
  out.push_back({TileName(TileKind::Fixed, {}), RenderTile(bm.tile, TileKind::Fixed, {})});
  for (const auto& o : singles) out.push_back({HintName(o), RenderHint(bm, o)});
  for (const auto& o : pairs) out.push_back({HintName(o), RenderHint(bm, o)});
  // None of the names carries the board size, so lists made for two sizes would overwrite each
  // other in one folder.
  out.push_back({"ball.png", RenderBall(bm.ball)});
  out.push_back({"star.png", RenderStar(bm.star, StarStyle::OnTile)});
  out.push_back({"cell_empty.png", RenderEmptyCell(bm)});
  out.push_back({"cell_editor.png", RenderEditorCell(bm)});
  out.push_back({"select.png", RenderSelect(bm)});
  return out;
}

}  // namespace artgen
