// Board-size-independent pictures: background, tray, buttons, panels, bars, switches, fields, stars.
#include "ui_sprites.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "effects.h"
#include "paint.h"
#include "route.h"
#include "star_art.h"
#include "tile_art.h"

namespace artgen {

namespace {

// Paints the interface pictures and hands them out as a list of file names with images, together
// with the borders for stretching some of them. Most painters follow one pattern: build a mask of
// the shape, lay a soft shadow, fill through the mask, then add inner shadows as light and dark
// rims. Since each step paints over the last, their order matters. UiSprites calls the painters
// with fixed unit sizes, and the thread's density at that time sets the pixel count. UiSlices
// refers to the same pictures by file name, and SlicesJson turns that table into text.
constexpr double kPi = std::numbers::pi;

// A raised control: soft shadow, a darker edge `edge` px below the face, a face gradient and a top rim light.
struct Raised {
  // The face runs from top to bottom over its first 55 percent, then darkens slightly; edge is the
  // flat colour of the strip below it.
  Rgba top, bottom, edge;
};
const Raised kPrimaryLook{Hex(0xFFC552), pal::kPrimary, Hex(0xB5700C)};
const Raised kSecondaryLook{Hex(0x2B6A90), pal::kSecondary, Hex(0x11324A)};

// The face callback only adds a path, in the same coordinates each time. It runs three times, on
// the mask, the probe and the target, so it must give the same outline on every call and must not
// paint or consume the path itself.
template <typename PathFn>
void DrawRaised(cairo_t* cr, int w, int h, const Raised& look, double edge, double shadowSigma, PathFn face) {
  Image faceMask = MaskOf(w, h, [&](cairo_t* m) {
    face(m);
    cairo_fill(m);
  });
  // The shadow has to clear the edge strip to be seen, so its offset starts from edge. For Button
  // that is 2 + 2.5 * 0.6 = 3.5.
  SoftShadow(cr, faceMask, 0, edge + shadowSigma * 0.6, shadowSigma, pal::kShadow.WithAlpha(0.6));
  SetSource(cr, look.edge);
  // The whole shape is painted again, moved down by edge; the face drawn later covers all but the
  // strip at the bottom.
  cairo_mask_surface(cr, faceMask.surface(), 0, edge);
  double x0, y0, x1, y1;
  {
    // This context only measures the path and paints nothing, so the mask stays as it is and the
    // target gets no leftover path. The extents place the gradients on the face rather than on the
    // picture: a 96 high Button gives y0 = 2 and y1 = 86.
    ContextPtr probe = faceMask.Draw();
    face(probe.get());
    cairo_path_extents(probe.get(), &x0, &y0, &x1, &y1);
  }
  PatternPtr grad = Linear(0, y0, 0, y1, {{0, look.top}, {0.55, look.bottom}, {1, look.bottom.Scaled(0.92)}});
  cairo_set_source(cr, grad.get());
  cairo_mask_surface(cr, faceMask.surface(), 0, 0);
  // Soft gloss over the upper half, then a crisp rim light along the top.
  cairo_save(cr);
  face(cr);
  // The clip keeps the paint below inside the face. The restore afterwards removes it, since a
  // clip can otherwise only shrink.
  cairo_clip(cr);
  PatternPtr gloss = Linear(0, y0, 0, (y0 + y1) / 2, {{0, Rgba{1, 1, 1, 0.16}}, {1, Rgba{1, 1, 1, 0}}});
  cairo_set_source(cr, gloss.get());
  cairo_paint(cr);
  cairo_restore(cr);
  // A positive offset puts the light rim at the top; the negative one in the next call puts the
  // dark rim at the bottom.
  InnerShadow(cr, faceMask, 0, 1.5, 0.6, Rgba{1, 1, 1, 0.35});
  InnerShadow(cr, faceMask, 0, -1.5, 1.0, pal::kShadow.WithAlpha(0.18));
}

Image Button(int w, int h, const Raised& look) {
  Image img = Image::Argb(w, h);
  ContextPtr cr = img.Draw();
  // Margins keep every rounded corner (and its shadow) inside the 28 px slice borders.
  const double r = 20;
  // At 240 by 96 the face spans y 2 to 86 and its edge strip reaches 88, which leaves 8 units for
  // the shadow.
  DrawRaised(cr.get(), w, h, look, 2.0, 2.5, [&](cairo_t* c) { RoundedRect(c, 4, 2, w - 8, h - 12, r); });
  return img;
}

Image RoundButton(int side, const Raised& look, bool halo) {
  Image img = Image::Argb(side, side);
  ContextPtr cr = img.Draw();
  const double c = side / 2.0;
  // The face centre is raised by this amount, so the lowered edge copy ends exactly at c + r. For
  // side 220 with a halo, edge is 4.84 and r is 92.4, so the button spans about y 12.8 to 202.4.
  const double edge = std::max(2.0, side * 0.022);
  const double r = side * (halo ? 0.42 : 0.45);
  if (halo) {
    // A faint gold halo marks the main action.
    Image disc = MaskOf(side, side, [&](cairo_t* m) {
      Circle(m, c, c, r * 1.06);
      cairo_fill(m);
    });
    // Painted before the button, so only the part of the glow outside the face and edge stays
    // visible.
    SoftShadow(cr.get(), disc, 0, 0, side * 0.04, pal::kPrimary.WithAlpha(0.45));
  }
  DrawRaised(cr.get(), side, side, look, edge, side * 0.025,
             [&](cairo_t* m) { Circle(m, c, c - edge, r); });
  if (halo) {
    // An arc is joined by a line to any current point, so the path is cleared first to keep the
    // ring a plain circle.
    cairo_new_path(cr.get());
    cairo_arc(cr.get(), c, c - edge, r * 0.86, 0, 2 * kPi);
    cairo_set_line_width(cr.get(), std::max(2.0, side * 0.012));
    cairo_set_source_rgba(cr.get(), 1, 0.95, 0.8, 0.35);
    cairo_stroke(cr.get());
  }
  return img;
}

// Card geometry shared by panel_card, card_world and panel_title: margins leave room for the shadow,
// and each rounded corner stays inside the 40 px slice borders.
constexpr double kCardSide = 16, kCardTop = 10, kCardBottom = 20, kCardRadius = 20;

// A dark card with a soft drop shadow.
Image Card(int w, int h, const Rgba& hi, const Rgba& lo) {
  Image img = Image::Argb(w, h);
  ContextPtr cr = img.Draw();
  // A 200 by 200 card covers x 16 to 184 and y 10 to 180. The bottom margin is the larger one
  // because the shadow is moved down by 4. Its lower corners start 20 + 20 = 40 units from the
  // picture's bottom, exactly at the slice border, so a larger radius or margin needs larger
  // borders in UiSlices.
  const double m = kCardSide, top = kCardTop, bottom = kCardBottom;
  Image mask = MaskOf(w, h, [&](cairo_t* c) {
    RoundedRect(c, m, top, w - 2 * m, h - top - bottom, kCardRadius);
    cairo_fill(c);
  });
  SoftShadow(cr.get(), mask, 0, 4, 5, pal::kShadow.WithAlpha(0.75));
  PatternPtr grad = Linear(0, top, 0, h - bottom, {{0, hi}, {1, lo}});
  cairo_set_source(cr.get(), grad.get());
  cairo_mask_surface(cr.get(), mask.surface(), 0, 0);
  InnerShadow(cr.get(), mask, 0, 1.5, 0.7, Rgba{1, 1, 1, 0.16});
  InnerShadow(cr.get(), mask, 0, -1.5, 0.7, pal::kShadow.WithAlpha(0.3));
  return img;
}

Image TitleBand() {
  const int w = 200, h = 80;
  Image img = Image::Argb(w, h);
  ContextPtr cr = img.Draw();
  // Same side and top margins as panel_card, so laid over the card's rect the corners coincide.
  const double m = kCardSide, top = kCardTop, r = kCardRadius;
  Image mask = MaskOf(w, h, [&](cairo_t* c) {
    // Only the top corners are rounded; the band runs square to the bottom of the picture, where
    // the gold rule closes it.
    RoundedRect4(c, m, top, w - 2 * m, h - top, r, r, 0, 0);
    cairo_fill(c);
  });
  PatternPtr grad = Linear(0, top, 0, h, {{0, Hex(0x2D6A92)}, {1, pal::kSecondary}});
  cairo_set_source(cr.get(), grad.get());
  cairo_mask_surface(cr.get(), mask.surface(), 0, 0);
  InnerShadow(cr.get(), mask, 0, 1.5, 0.6, Rgba{1, 1, 1, 0.3});
  // A fine gold rule under the band.
  cairo_rectangle(cr.get(), m, h - 3, w - 2 * m, 3);
  PatternPtr gold = Linear(m, 0, w - m, 0,
                           {{0, pal::kGold.WithAlpha(0.0)}, {0.2, pal::kGold}, {0.8, pal::kGold},
                            {1, pal::kGold.WithAlpha(0.0)}});
  // The gold fades to nothing at both ends, so an opaque dark line goes under it first. The path
  // is preserved because the second fill needs the same rectangle.
  SetSource(cr.get(), Hex(0x153A52));
  cairo_fill_preserve(cr.get());
  cairo_set_source(cr.get(), gold.get());
  cairo_fill(cr.get());
  return img;
}

// A recessed well: dark fill, inner shadow, a faint light rim at the bottom.
Image Well(int w, int h, double inset, double r, const Rgba& fill, const Rgba& outline) {
  Image img = Image::Argb(w, h);
  ContextPtr cr = img.Draw();
  Image mask = MaskOf(w, h, [&](cairo_t* c) {
    RoundedRect(c, inset, inset, w - 2 * inset, h - 2 * inset, r);
    cairo_fill(c);
  });
  SetSource(cr.get(), fill);
  cairo_mask_surface(cr.get(), mask.surface(), 0, 0);
  // The caps keep the shading in proportion on low wells. At height 24 the offset is 1.92 and the
  // blur 1.44, while at 120 both reach their limits of 6 and 4.
  InnerShadow(cr.get(), mask, 0, std::min(6.0, h * 0.08), std::min(4.0, h * 0.06), Rgba{0, 0, 0, 0.65});
  InnerShadow(cr.get(), mask, 0, -1.5, 0.6, outline);
  return img;
}

Image ProgressFill() {
  const int w = 200, h = 24;
  Image img = Image::Argb(w, h);
  ContextPtr cr = img.Draw();
  // The radius is half of the 22 unit height, so the ends are half circles. They end at x = 12,
  // which is the slice border, and only the straight middle stretches.
  RoundedRect(cr.get(), 1, 1, w - 2, h - 2, 11);
  PatternPtr gold = Linear(0, 1, 0, h - 1, {{0, Hex(0xFFE08A)}, {0.5, pal::kStarDark}, {1, Hex(0xC8800F)}});
  cairo_set_source(cr.get(), gold.get());
  cairo_fill(cr.get());
  RoundedRect(cr.get(), 6, 4, w - 12, 5, 2.5);
  cairo_set_source_rgba(cr.get(), 1, 1, 1, 0.35);
  cairo_fill(cr.get());
  return img;
}

Image Switch(bool on) {
  const int w = 120, h = 64;
  Image img = Image::Argb(w, h);
  ContextPtr cr = img.Draw();
  const double tx = 6, ty = 10, tw = w - 12, th = 44;
  Image track = MaskOf(w, h, [&](cairo_t* c) {
    RoundedRect(c, tx, ty, tw, th, th / 2);
    cairo_fill(c);
  });
  if (on) {
    PatternPtr g = Linear(0, ty, 0, ty + th, {{0, Hex(0x2E9E66)}, {1, pal::kGreen}});
    // The context keeps its own reference to the pattern, so the source stays valid after g goes
    // out of scope at the end of this branch.
    cairo_set_source(cr.get(), g.get());
  } else {
    SetSource(cr.get(), Hex(0x0A1722));
  }
  cairo_mask_surface(cr.get(), track.surface(), 0, 0);
  InnerShadow(cr.get(), track, 0, 4, 3, Rgba{0, 0, 0, 0.55});
  InnerShadow(cr.get(), track, 0, -1.5, 0.6, on ? Rgba{1, 1, 1, 0.3} : Hex(0x2E5673, 0.8));

  // The knob is wider than the track, 50 against 44, and sticks out 4 units above and 2 below it.
  const double kr = 25;
  // The knob's centre lies on the centre of the track's round end: x = 120 - 6 - 22 = 92 when on
  // and 28 when off. With radius 25 it reaches 117 or 3, still inside the picture.
  const double kx = on ? w - 6 - th / 2 : 6 + th / 2;
  const double ky = h / 2.0 - 1;
  Image knob = MaskOf(w, h, [&](cairo_t* c) {
    Circle(c, kx, ky, kr);
    cairo_fill(c);
  });
  SoftShadow(cr.get(), knob, 0, 3, 3, pal::kShadow.WithAlpha(0.6));
  PatternPtr ivory = Radial(kx - kr * 0.3, ky - kr * 0.4, 0, kx, ky, kr,
                            {{0, Hex(0xFFFBF0)}, {0.6, pal::kIvoryTop}, {1, pal::kIvoryBottom.Scaled(0.92)}});
  cairo_set_source(cr.get(), ivory.get());
  cairo_mask_surface(cr.get(), knob.surface(), 0, 0);
  InnerShadow(cr.get(), knob, 0, -2, 1.5, Rgba{0.45, 0.35, 0.2, 0.35});
  return img;
}

Image Dropdown() {
  const int w = 200, h = 72;
  Image img = Image::Argb(w, h);
  ContextPtr cr = img.Draw();
  DrawRaised(cr.get(), w, h, kSecondaryLook, 2.0, 2.5, [&](cairo_t* c) { RoundedRect(c, 3, 2, w - 6, h - 9, 16); });
  // The chevron sits inside the 56 px right border so it never stretches.
  const double cx = w - 30, cy = (h - 9) / 2.0 + 2;
  // With cx = 170 and a 4 unit stroke with round caps, the chevron covers x 159 to 181, well right
  // of the border at 200 - 56 = 144. Moving or widening it means checking that border in UiSlices.
  cairo_move_to(cr.get(), cx - 9, cy - 4);
  cairo_line_to(cr.get(), cx, cy + 5);
  cairo_line_to(cr.get(), cx + 9, cy - 4);
  cairo_set_line_width(cr.get(), 4);
  cairo_set_line_cap(cr.get(), CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr.get(), CAIRO_LINE_JOIN_ROUND);
  SetSource(cr.get(), pal::kTextLight);
  cairo_stroke(cr.get());
  return img;
}

Image BoardTray() {
  const int side = 680;
  Image img = Image::Argb(side, side);
  ContextPtr cr = img.Draw();
  const double r = 20;
  Image mask = MaskOf(side, side, [&](cairo_t* c) {
    // There is no outer margin, as the tray casts no shadow; just the corners outside the radius
    // stay transparent.
    RoundedRect(c, 0, 0, side, side, r);
    cairo_fill(c);
  });
  PatternPtr felt = Linear(0, 0, 0, side, {{0, pal::kTray.Mix(Hex(0x16324A), 0.25)}, {1, pal::kTray}});
  cairo_set_source(cr.get(), felt.get());
  cairo_mask_surface(cr.get(), mask.surface(), 0, 0);
  // The 2 px inner shadow of a tray sunk into the table, and a thin lit outer lip.
  InnerShadow(cr.get(), mask, 0, 2, 1.2, Rgba{0, 0, 0, 0.75});
  InnerShadow(cr.get(), mask, 0, -1, 0.5, Hex(0x35597A, 0.7));
  // The context is released before AddGrain changes the pixels, as RenderTile does too.
  cr.reset();
  AddGrain(img, 2.0, 0x7EA1u);
  return img;
}

Image Background() {
  const int w = 720, h = 1280;
  Image img = Image::Argb(w, h);
  {
    // The braces around this context end its life before AddGrain works on the image.
    ContextPtr cr = img.Draw();
    PatternPtr grad = Linear(0, 0, 0, h, {{0, pal::kBgTop}, {1, pal::kBgBottom}});
    cairo_set_source(cr.get(), grad.get());
    cairo_paint(cr.get());
    // A lamp above the table: a faint warm pool of light where the board sits.
    PatternPtr lamp = Radial(w / 2.0, h * 0.42, 0, w / 2.0, h * 0.42, h * 0.45,
                             {{0, Rgba{0.35, 0.55, 0.7, 0.07}}, {1, Rgba{0.35, 0.55, 0.7, 0}}});
    cairo_set_source(cr.get(), lamp.get());
    cairo_paint(cr.get());
    // Faint vignette toward the corners.
    PatternPtr vignette = Radial(w / 2.0, h / 2.0, h * 0.3, w / 2.0, h / 2.0, h * 0.75,
                                 {{0, Rgba{0, 0, 0, 0}}, {1, Rgba{0, 0, 0, 0.4}}});
    // The darkening starts 384 units from the centre, so the middle of the left and right sides,
    // 360 away, gets none. A corner is about 734 away, or 0.61 of the way along the gradient, and
    // gets an alpha near 0.24.
    cairo_set_source(cr.get(), vignette.get());
    cairo_paint(cr.get());
  }
  // Felt grain; it also hides banding in the dark gradient.
  AddGrain(img, 2.0, 0xFE17u);
  return img;
}

// A tilted, very faint arrangement of tiles with a winding path, drifting behind the title.
// The motif drawn `side` pixels square: 640 behind the home screen's title, 560 on the loading screen, each at the
// size it is drawn.
Image TitleMotif(int side) {
  Image img = Image::Argb(side, side);
  ContextPtr ctx = img.Draw();
  cairo_t* cr = ctx.get();
  const int n = 4;
  const double cell = 120;
  // Cairo applies the last transform to the coordinates first: the grid is centred on the origin,
  // turned, scaled from its 640 unit design, then moved to the picture's middle. For side 560 the
  // scale is 0.875. Changing the order would turn or scale the grid about the wrong point.
  cairo_translate(cr, side / 2.0, side / 2.0);
  cairo_scale(cr, side / 640.0, side / 640.0);
  cairo_rotate(cr, -kPi / 14);
  // The grid is 480 wide, and turned by about 13 degrees it reaches some 287 units from the
  // centre, within the 320 available. More cells or a steeper tilt could cut off its corners.
  cairo_translate(cr, -cell * n / 2, -cell * n / 2);
  using O = Opening;
  // Row-major from the top; empty vectors are plain tiles, and one cell is left empty.
  const std::vector<std::vector<O>> layout{
      {O::Right},        {O::Left, O::Down}, {},               {O::Down, O::Right},
      {},                {O::Up, O::Right},  {O::Left, O::Down}, {O::Up, O::Down},
      {O::Down, O::Right}, {},               {O::Up, O::Down},   {O::Up, O::Left},
      {O::Up, O::Right}, {O::Left, O::Right}, {O::Up, O::Left},  {}};
  for (int i = 0; i < n * n; ++i) {
    // This is row 2, column 1, the gap where nothing is drawn. The other empty entries, 2, 4 and
    // 15, still get their tile and stop at the check for openings below.
    if (i == 9) continue;
    const double x = (i % n) * cell;
    const double y = (i / n) * cell;
    RoundedRect(cr, x + 6, y + 6, cell - 12, cell - 12, 14);
    cairo_set_source_rgba(cr, 0.95, 0.91, 0.82, 0.04);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2.5);
    cairo_set_source_rgba(cr, 0.95, 0.91, 0.82, 0.07);
    cairo_stroke(cr);
    if (layout[static_cast<size_t>(i)].empty()) continue;
    // Each tile needs its own clip. Without the save and restore the clips would intersect, and
    // every channel after the first would vanish.
    cairo_save(cr);
    RoundedRect(cr, x + 6, y + 6, cell - 12, cell - 12, 14);
    // The route runs 60 units to the cell's edge but the tile ends at 54, so the clip cuts the
    // line and its round caps there. Otherwise the translucent strokes of neighbours would overlap
    // and show as brighter spots.
    cairo_clip(cr);
    RoutePath(cr, x + cell / 2, y + cell / 2, cell / 2, layout[static_cast<size_t>(i)]);
    cairo_set_line_width(cr, cell * 0.22);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgba(cr, 0.43, 0.9, 0.78, 0.08);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  return img;
}

Image White() {
  Image img = Image::Argb(8, 8);
  ContextPtr cr = img.Draw();
  cairo_set_source_rgb(cr.get(), 1, 1, 1);
  cairo_paint(cr.get());
  return img;
}

Image Toast() {
  const int w = 120, h = 72;
  Image img = Image::Argb(w, h);
  ContextPtr cr = img.Draw();
  // The corner ends at 1 + 28 = 29, inside the 30 unit slice border. The 1 unit margin also holds
  // the outer half of the outline, 0.75 wide.
  RoundedRect(cr.get(), 1, 1, w - 2, h - 2, 28);
  SetSource(cr.get(), Hex(0x061019, 0.82));
  cairo_fill_preserve(cr.get());
  cairo_set_line_width(cr.get(), 1.5);
  cairo_set_source_rgba(cr.get(), 1, 1, 1, 0.1);
  cairo_stroke(cr.get());
  return img;
}

}  // namespace

// Sizes are in units, so calling this again after SetDensity gives the same names with more or
// fewer pixels. A picture that is to be stretched also needs an entry in UiSlices under exactly
// the same name.
SpriteList UiSprites() {
  SpriteList out;
  out.push_back({"background.png", Background()});
  out.push_back({"title_motif.png", TitleMotif(640)});
  out.push_back({"title_motif_loading.png", TitleMotif(560)});
  out.push_back({"board_tray.png", BoardTray()});
  out.push_back({"star_big.png", RenderStar(96, StarStyle::Big)});
  out.push_back({"star_slot.png", RenderStar(96, StarStyle::Slot)});
  for (int i = 0; i < kStarAnimFrames; ++i) {
    // Pads to two digits, so frame 3 becomes star_anim_03.png and the names sort in frame order as
    // long as there are at most 100 frames.
    const std::string n = (i < 10 ? "0" : "") + std::to_string(i);
    out.push_back({"star_anim_" + n + ".png", RenderStarFrame(96, i)});
  }
  out.push_back({"button_primary.png", Button(240, 96, kPrimaryLook)});
  out.push_back({"button_secondary.png", Button(240, 96, kSecondaryLook)});
  out.push_back({"button_round.png", RoundButton(112, kSecondaryLook, false)});
  out.push_back({"button_round_primary.png", RoundButton(220, kPrimaryLook, true)});
  out.push_back({"panel_card.png", Card(200, 200, Hex(0x1D3C54), pal::kCard)});
  out.push_back({"panel_title.png", TitleBand()});
  out.push_back({"panel_box.png", Well(120, 120, 2, 16, Hex(0x0B1A27), Hex(0x2E5673, 0.8))});
  out.push_back({"toast_bg.png", Toast()});
  out.push_back({"white.png", White()});
  // Uses the same inset, radius and size as ProgressFill, so the filled bar lies exactly over its
  // well.
  out.push_back({"progress_bg.png", Well(200, 24, 1, 11, Hex(0x061019), Hex(0x2E5673, 0.8))});
  out.push_back({"progress_fill.png", ProgressFill()});
  out.push_back({"switch_on.png", Switch(true)});
  out.push_back({"switch_off.png", Switch(false)});
  out.push_back({"input_field.png", Well(200, 72, 2, 16, Hex(0x0A1722), Hex(0x3A6A8C, 0.9))});
  out.push_back({"dropdown.png", Dropdown()});
  out.push_back({"card_world.png", Card(640, 200, Hex(0x214761), pal::kCard)});
  out.push_back({"level_passed.png", RenderLevelSquare(112, LevelSquare::Passed)});
  out.push_back({"level_current.png", RenderLevelSquare(112, LevelSquare::Current)});
  out.push_back({"level_locked.png", RenderLevelSquare(112, LevelSquare::Locked)});
  // The daily calendar's days at the size it draws them: solved and today as the level squares, the others
  // sunken like an empty cell.
  out.push_back({"day_passed.png", RenderLevelSquare(80, LevelSquare::Passed)});
  out.push_back({"day_current.png", RenderLevelSquare(80, LevelSquare::Current)});
  out.push_back({"day_open.png", Well(80, 80, 2, 14, Hex(0x0A1722), Hex(0x2E5673, 0.8))});
  return out;
}

const std::vector<SliceEntry>& UiSlices() {
  // Built once on the first call and kept until the program ends, so the returned reference stays
  // valid. Each border must reach past the rounded corners and fixed details of its picture, so a
  // new radius, margin or inset in a painter may need a change here.
  static const std::vector<SliceEntry> slices{
      {"board_tray.png", {24, 24, 24, 24}},     {"button_primary.png", {28, 28, 28, 28}},
      {"button_secondary.png", {28, 28, 28, 28}}, {"panel_card.png", {40, 40, 40, 40}},
      {"panel_title.png", {40, 40, 12, 40}},    {"panel_box.png", {24, 24, 24, 24}},
      {"toast_bg.png", {30, 30, 30, 30}},       {"progress_bg.png", {12, 12, 12, 12}},
      {"progress_fill.png", {12, 12, 12, 12}},  {"input_field.png", {24, 24, 24, 24}},
      {"dropdown.png", {24, 56, 24, 24}},       {"card_world.png", {40, 40, 40, 40}},
  };
  return slices;
}

// Writes one line per picture with the borders as left, right, bottom, top; a reader has to expect
// that order. The tray, for instance, gives "board_tray.png": [24, 24, 24, 24]. Names go in
// unescaped, so they must not contain quotes or backslashes.
std::string SlicesJson() {
  std::string out = "{\n";
  const auto& slices = UiSlices();
  for (size_t i = 0; i < slices.size(); ++i) {
    const SliceBorders& b = slices[i].borders;
    out += "  \"" + slices[i].name + "\": [" + std::to_string(b.left) + ", " + std::to_string(b.right) + ", " +
           std::to_string(b.bottom) + ", " + std::to_string(b.top) + "]";
    // JSON allows no comma after the last entry, so that one gets just the line break.
    out += (i + 1 < slices.size()) ? ",\n" : "\n";
  }
  return out + "}\n";
}

}  // namespace artgen
