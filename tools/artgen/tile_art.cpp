// Ceramic and slate tiles: the board's tile pictures and the level grid's squares share one body.
#include "tile_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "effects.h"
#include "paint.h"

namespace artgen {

namespace {

constexpr double kPi = std::numbers::pi;

struct TileGeom {
  double s;                // picture side
  double m;                // side and top margin
  double bottom;           // bottom of the body (room for the drop shadow below)
  double thick;            // visible thickness band under the face
  double radius;           // corner radius
  double bx() const { return m; }
  double by() const { return m; }
  double bw() const { return s - 2 * m; }
  double bh() const { return bottom - m; }
  double faceH() const { return bh() - thick; }
};

TileGeom MakeTileGeom(int side) {
  TileGeom g{};
  g.s = side;
  g.m = std::max(1.0, std::round(side * 0.012 * 2) / 2);
  g.bottom = side - std::max(2.0, std::round(side * 0.03));
  g.thick = std::max(2.0, std::round(side * 0.035));
  g.radius = side * 0.1;
  return g;
}

struct TileLook {
  Rgba faceTop, faceBottom, side, sideDark;
  Rgba channelEdge, channelFloor;
  double channelShadow;  // strength of the shadow inside the groove
  double lipLight;       // strength of the light lip along the groove
  double glaze;          // strength of the glaze highlight
};

const TileLook kIvory{pal::kIvoryTop, pal::kIvoryBottom, pal::kIvorySide, pal::kIvorySideDark,
                      pal::kChannelEdge, pal::kChannelFloor, 0.55, 0.7, 0.35};
const TileLook kSlate{pal::kSlateTop, pal::kSlateBottom, pal::kSlateSide, pal::kSlateSideDark,
                      pal::kSlateChannel, pal::kSlateChannelFloor, 0.7, 0.22, 0.16};

void BodyPath(cairo_t* cr, const TileGeom& g) { RoundedRect(cr, g.bx(), g.by(), g.bw(), g.bh(), g.radius); }
void FacePath(cairo_t* cr, const TileGeom& g) { RoundedRect(cr, g.bx(), g.by(), g.bw(), g.faceH(), g.radius); }

// Shadow, thickness band and glazed face.
void DrawTileBody(cairo_t* cr, const TileGeom& g, const TileLook& look) {
  const int side = static_cast<int>(g.s);
  Image body = MaskOf(side, side, [&](cairo_t* c) {
    BodyPath(c, g);
    cairo_fill(c);
  });
  SoftShadow(cr, body, 0, g.s * 0.018, std::max(0.8, g.s * 0.012), pal::kShadow.WithAlpha(0.75));

  BodyPath(cr, g);
  PatternPtr sideGrad = Linear(0, g.bottom - g.thick * 2, 0, g.bottom, {{0, look.side}, {1, look.sideDark}});
  cairo_set_source(cr, sideGrad.get());
  cairo_fill(cr);

  Image face = MaskOf(side, side, [&](cairo_t* c) {
    FacePath(c, g);
    cairo_fill(c);
  });
  PatternPtr faceGrad = Linear(0, g.by(), 0, g.by() + g.faceH(), {{0, look.faceTop}, {1, look.faceBottom}});
  cairo_set_source(cr, faceGrad.get());
  cairo_mask_surface(cr, face.surface(), 0, 0);

  // Glaze: a broad soft sheen from the upper left, and a bright rim along the top edge.
  cairo_save(cr);
  FacePath(cr, g);
  cairo_clip(cr);
  PatternPtr sheen = Radial(g.s * 0.25, g.s * 0.12, 0, g.s * 0.3, g.s * 0.2, g.s * 0.85,
                            {{0, Rgba{1, 1, 1, look.glaze}}, {0.6, Rgba{1, 1, 1, look.glaze * 0.25}},
                             {1, Rgba{1, 1, 1, 0}}});
  cairo_set_source(cr, sheen.get());
  cairo_paint(cr);
  cairo_restore(cr);
  const double rim = std::max(1.0, g.s * 0.01);
  InnerShadow(cr, face, rim * 0.8, rim, 0.6, Rgba{1, 1, 1, 0.6 * look.glaze / 0.35});
  // Where the face meets the band: a soft dark crease.
  InnerShadow(cr, face, 0, -std::max(1.0, g.s * 0.008), 0.7, pal::kShadow.WithAlpha(0.25));
}

// The groove, clipped to the tile body.
void DrawChannel(cairo_t* cr, const TileGeom& g, const TileLook& look, const std::vector<Opening>& openings) {
  const int side = static_cast<int>(g.s);
  const double cw = g.s * 0.28;
  const double c = g.s / 2;
  auto groove = [&](double width) {
    return MaskOf(side, side, [&](cairo_t* m) {
      BodyPath(m, g);
      cairo_clip(m);
      RoutePath(m, c, c, g.s / 2, openings);
      cairo_set_line_width(m, width);
      cairo_set_line_cap(m, openings.size() == 1 ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
      cairo_stroke(m);
    });
  };
  Image full = groove(cw);
  Image floor = groove(cw * 0.6);
  BlurMask(floor, cw * 0.07);
  {
    // Keep the softened floor inside the groove.
    ContextPtr m = floor.Draw();
    cairo_set_operator(m.get(), CAIRO_OPERATOR_DEST_IN);
    cairo_set_source_surface(m.get(), full.surface(), 0, 0);
    cairo_paint(m.get());
  }
  PatternPtr edge = Linear(0, 0, 0, g.s, {{0, look.channelEdge}, {1, look.channelEdge.Scaled(0.9)}});
  cairo_set_source(cr, edge.get());
  cairo_mask_surface(cr, full.surface(), 0, 0);
  SetSource(cr, look.channelFloor);
  cairo_mask_surface(cr, floor.surface(), 0, 0);
  // The upper wall throws its shadow onto the floor; the lower lip of the face catches light.
  // Light comes from the upper left, so the upper and left walls fall into shadow.
  InnerShadow(cr, full, cw * 0.1, cw * 0.13, cw * 0.07, pal::kShadow.WithAlpha(look.channelShadow));
  InnerShadow(cr, full, -cw * 0.06, -cw * 0.06, cw * 0.04, Rgba{1, 0.97, 0.9, 0.18});
  cairo_save(cr);
  FacePath(cr, g);
  cairo_clip(cr);
  const double lip = std::max(1.0, cw * 0.05);
  EdgeLight(cr, full, lip * 0.7, lip, 0.5, Rgba{1, 1, 1, look.lipLight});
  EdgeLight(cr, full, -lip * 0.7, -lip, 0.6, pal::kShadow.WithAlpha(0.22));
  cairo_restore(cr);
}

void DrawRivets(cairo_t* cr, const TileGeom& g) {
  const double r = std::max(1.6, g.s * 0.038);
  const double inset = g.s * 0.135;
  const std::array<Vec, 4> at{{{g.bx() + inset, g.by() + inset},
                               {g.bx() + g.bw() - inset, g.by() + inset},
                               {g.bx() + inset, g.by() + g.faceH() - inset},
                               {g.bx() + g.bw() - inset, g.by() + g.faceH() - inset}}};
  for (const Vec& p : at) {
    // Seat: a dark ring the rivet sits in, then the domed head.
    Circle(cr, p.x, p.y + r * 0.18, r * 1.22);
    SetSource(cr, pal::kShadow.WithAlpha(0.45));
    cairo_fill(cr);
    PatternPtr head = Radial(p.x - r * 0.35, p.y - r * 0.4, r * 0.1, p.x, p.y, r,
                             {{0, Hex(0xDCE5EB)}, {0.45, pal::kRivet}, {1, Hex(0x56656F)}});
    Circle(cr, p.x, p.y, r);
    cairo_set_source(cr, head.get());
    cairo_fill(cr);
  }
}

// A recessed plate on a Fixed tile without openings, so it reads as a solid block.
void DrawPlate(cairo_t* cr, const TileGeom& g) {
  const int side = static_cast<int>(g.s);
  const double inset = g.s * 0.26;
  Image plate = MaskOf(side, side, [&](cairo_t* c) {
    RoundedRect(c, g.bx() + inset, g.by() + inset, g.bw() - 2 * inset, g.faceH() - 2 * inset, g.s * 0.05);
    cairo_fill(c);
  });
  SetSource(cr, Hex(0x3E4A54));
  cairo_mask_surface(cr, plate.surface(), 0, 0);
  InnerShadow(cr, plate, 0, g.s * 0.02, g.s * 0.015, pal::kShadow.WithAlpha(0.6));
  EdgeLight(cr, plate, 0, std::max(1.0, g.s * 0.008), 0.5, Rgba{1, 1, 1, 0.18});
}

// Start: the cup the ball waits in, ringed green.
void DrawCup(cairo_t* cr, const TileGeom& g, Opening exit) {
  const int side = static_cast<int>(g.s);
  const double c = g.s / 2;
  const double cup = g.s * 0.215;
  const double ringW = std::max(2.0, g.s * 0.05);
  const double ringR = cup + ringW * 0.5;

  Image ring = MaskOf(side, side, [&](cairo_t* m) {
    Circle(m, c, c, ringR + ringW / 2);
    cairo_fill(m);
  });
  SoftShadow(cr, ring, 0, g.s * 0.012, g.s * 0.01, pal::kShadow.WithAlpha(0.35));

  Image hollow = MaskOf(side, side, [&](cairo_t* m) {
    Circle(m, c, c, cup);
    cairo_fill(m);
  });
  PatternPtr floor = Radial(c, c + cup * 0.35, cup * 0.1, c, c, cup,
                            {{0, Hex(0xD9C7A1)}, {0.7, Hex(0xB79E72)}, {1, Hex(0x8C7148)}});
  cairo_set_source(cr, floor.get());
  cairo_mask_surface(cr, hollow.surface(), 0, 0);
  InnerShadow(cr, hollow, 0, cup * 0.2, cup * 0.12, pal::kShadow.WithAlpha(0.55));

  // The ring opens where the channel leaves, so the exit reads at a glance.
  const Vec v = Dir(exit);
  const double exitAngle = std::atan2(v.y, v.x);
  const double gap = std::asin(std::min(0.9, (g.s * 0.28 / 2 + ringW * 0.5) / ringR));
  Image ringMask = MaskOf(side, side, [&](cairo_t* m) {
    cairo_arc(m, c, c, ringR, exitAngle + gap, exitAngle - gap + 2 * kPi);
    cairo_set_line_width(m, ringW);
    cairo_set_line_cap(m, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(m);
  });
  PatternPtr green = Linear(0, c - ringR, 0, c + ringR,
                            {{0, Hex(0x8AF0BC)}, {0.45, pal::kGreen}, {1, Hex(0x23875A)}});
  cairo_set_source(cr, green.get());
  cairo_mask_surface(cr, ringMask.surface(), 0, 0);
  // Gloss on the upper left of the ring, wherever the ring is.
  PatternPtr gloss = Radial(c - ringR * 0.55, c - ringR * 0.75, 0, c - ringR * 0.55, c - ringR * 0.75, ringR * 0.8,
                            {{0, Rgba{1, 1, 1, 0.7}}, {1, Rgba{1, 1, 1, 0}}});
  cairo_set_source(cr, gloss.get());
  cairo_mask_surface(cr, ringMask.surface(), 0, 0);
}

// Goal: a dark hole in a gold collar.
void DrawHole(cairo_t* cr, const TileGeom& g) {
  const int side = static_cast<int>(g.s);
  const double c = g.s / 2;
  const double hole = g.s * 0.205;
  const double ringW = std::max(2.0, g.s * 0.06);
  const double ringR = hole + ringW * 0.5;

  Image collar = MaskOf(side, side, [&](cairo_t* m) {
    Circle(m, c, c, ringR + ringW / 2);
    cairo_fill(m);
  });
  SoftShadow(cr, collar, 0, g.s * 0.014, g.s * 0.012, pal::kShadow.WithAlpha(0.4));

  cairo_new_path(cr);
  cairo_arc(cr, c, c, ringR, 0, 2 * kPi);
  cairo_set_line_width(cr, ringW);
  PatternPtr gold = Linear(c - ringR, c - ringR, c + ringR, c + ringR,
                           {{0, Hex(0xFFE7A8)}, {0.35, pal::kGold}, {0.7, Hex(0xC98A2C)}, {1, Hex(0x8E5E18)}});
  cairo_set_source(cr, gold.get());
  cairo_stroke(cr);

  Image pit = MaskOf(side, side, [&](cairo_t* m) {
    Circle(m, c, c, hole);
    cairo_fill(m);
  });
  PatternPtr dark = Radial(c, c + hole * 0.45, 0, c, c, hole,
                           {{0, Hex(0x10202E)}, {0.6, pal::kHole}, {1, pal::kHole}});
  cairo_set_source(cr, dark.get());
  cairo_mask_surface(cr, pit.surface(), 0, 0);
  InnerShadow(cr, pit, 0, hole * 0.12, hole * 0.1, Rgba{0, 0, 0, 0.8});
  // The collar's inner bevel catches a thin line of light at the bottom of the hole.
  cairo_new_path(cr);
  cairo_arc(cr, c, c, hole - 0.5, kPi * 0.2, kPi * 0.8);
  cairo_set_line_width(cr, std::max(1.0, g.s * 0.008));
  cairo_set_source_rgba(cr, 1.0, 0.85, 0.5, 0.35);
  cairo_stroke(cr);
  // Highlight on the collar's upper left.
  cairo_new_path(cr);
  cairo_arc(cr, c, c, ringR, kPi * 1.05, kPi * 1.45);
  cairo_set_line_width(cr, ringW * 0.28);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_source_rgba(cr, 1, 1, 0.95, 0.7);
  cairo_stroke(cr);
}

const TileLook kLocked{pal::kIvoryTop.Mix(pal::kBgTop, 0.6), pal::kIvoryBottom.Mix(pal::kBgTop, 0.6),
                       pal::kIvorySide.Mix(pal::kBgTop, 0.6), pal::kIvorySideDark.Mix(pal::kBgTop, 0.6),
                       pal::kChannelEdge, pal::kChannelFloor, 0.55, 0.7, 0.12};

// A gold frame just inside the face edge, with a soft glow around it.
void DrawGoldBorder(cairo_t* cr, const TileGeom& g) {
  const int side = static_cast<int>(g.s);
  const double lw = std::max(3.0, g.s * 0.05);
  Image ring = MaskOf(side, side, [&](cairo_t* m) {
    RoundedRect(m, g.bx() - lw * 0.2, g.by() - lw * 0.2, g.bw() + lw * 0.4, g.bh() + lw * 0.4, g.radius + lw * 0.2);
    cairo_set_line_width(m, lw);
    cairo_stroke(m);
  });
  SoftShadow(cr, ring, 0, 0, g.m * 0.6, pal::kGold.WithAlpha(0.85));
  PatternPtr gold = Linear(0, 0, g.s, g.s, {{0, Hex(0xFFE7A8)}, {0.45, pal::kGold}, {1, Hex(0xB7791F)}});
  cairo_set_source(cr, gold.get());
  cairo_mask_surface(cr, ring.surface(), 0, 0);
}

}  // namespace

Image RenderTile(int side, TileKind kind, const std::vector<Opening>& openings) {
  Image img = Image::Argb(side, side);
  ContextPtr ctx = img.Draw();
  cairo_t* cr = ctx.get();
  const TileGeom g = MakeTileGeom(side);
  const TileLook& look = kind == TileKind::Fixed ? kSlate : kIvory;
  DrawTileBody(cr, g, look);
  // Slate gets a stone grain, ivory a much finer one; the context is closed while the pixels change.
  ctx.reset();
  AddGrain(img, kind == TileKind::Fixed ? 2.5 : 1.2, 0x51A7Eu + static_cast<uint32_t>(side));
  ctx = img.Draw();
  cr = ctx.get();
  if (kind == TileKind::Fixed) {
    DrawRivets(cr, g);
    if (openings.empty()) DrawPlate(cr, g);
  }
  if (!openings.empty()) DrawChannel(cr, g, look, openings);
  if (kind == TileKind::Start) DrawCup(cr, g, openings.empty() ? Opening::Up : openings.front());
  if (kind == TileKind::Goal) DrawHole(cr, g);
  return img;
}

Image RenderLevelSquare(int side, LevelSquare state) {
  Image img = Image::Argb(side, side);
  ContextPtr ctx = img.Draw();
  // Wider margins than a board tile leave room for the current level's glow.
  TileGeom g{};
  g.s = side;
  g.m = std::round(side * 0.07);
  g.bottom = side - std::round(side * 0.08);
  g.thick = std::round(side * 0.045);
  g.radius = side * 0.13;
  DrawTileBody(ctx.get(), g, state == LevelSquare::Locked ? kLocked : kIvory);
  if (state == LevelSquare::Current) DrawGoldBorder(ctx.get(), g);
  return img;
}

}  // namespace artgen
