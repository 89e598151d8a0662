// The launcher icon, drawn from the board's own tile and ball.
#include "app_icon.h"

#include <cmath>
#include <string>

#include "board_sprites.h"
#include "effects.h"
#include "paint.h"
#include "tile_art.h"

namespace artgen {

Image AppIcon(int side) {
  Image img = Image::Argb(side, side);
  {
    ContextPtr ctx = img.Draw();
    cairo_t* cr = ctx.get();
    const double s = side;
    PatternPtr felt = Linear(0, 0, 0, s, {{0, pal::kBgTop.Mix(pal::kSecondary, 0.35)}, {1, pal::kBgBottom}});
    cairo_set_source(cr, felt.get());
    cairo_paint(cr);
    PatternPtr lamp = Radial(s / 2, s * 0.45, 0, s / 2, s * 0.45, s * 0.6,
                             {{0, Rgba{0.35, 0.55, 0.7, 0.18}}, {1, Rgba{0.35, 0.55, 0.7, 0}}});
    cairo_set_source(cr, lamp.get());
    cairo_paint(cr);
  }
  AddGrain(img, 1.5, 0xA99u + static_cast<uint32_t>(side));

  ContextPtr ctx = img.Draw();
  cairo_t* cr = ctx.get();
  // A bend from the left to the bottom; its half-diagonal (0.38 of the side) stays inside the safe circle.
  const int tileSide = static_cast<int>(std::lround(side * 0.54));
  const Image tile = RenderTile(tileSide, TileKind::Normal, {Opening::Down, Opening::Left});
  const double tx = (side - tileSide) / 2.0, ty = (side - tileSide) / 2.0;
  cairo_set_source_surface(cr, tile.surface(), tx, ty);
  cairo_paint(cr);
  // The ball where its run bends, 0.14 of a cell from the centre toward both openings.
  const int ballSide = static_cast<int>(std::lround(tileSide * 0.42));
  const Image ball = RenderBall(ballSide);
  const double cx = side / 2.0 - 0.14 * tileSide, cy = side / 2.0 + 0.14 * tileSide;
  cairo_set_source_surface(cr, ball.surface(), cx - ballSide / 2.0, cy - ballSide / 2.0);
  cairo_paint(cr);
  return img;
}

SpriteList AppIcons() {
  SpriteList out;
  for (int side : {192, 512}) out.push_back({"icon_" + std::to_string(side) + ".png", AppIcon(side)});
  return out;
}

}  // namespace artgen
