// Pictures sized to one board's cells: tiles, hint cells, ball, star, empty, editor and selection cells.
#pragma once

#include <string>
#include <vector>

#include "route.h"
#include "sprite.h"
#include "tile_art.h"

namespace artgen {

// Pixel sizes of one board's pictures; the board frame is 660 canvas units wide.
struct BoardMetrics {
  explicit BoardMetrics(int boardSize);
  int size;
  double cell;  // cell width w = 660 / size
  int tile;     // w - 2.5, rounded
  int hint;     // w + 1
  int ball;     // 0.42 w
  int star;     // 0.36 w
  int cellPx;   // w
};

inline constexpr int kMinBoardSize = 2;
inline constexpr int kMaxBoardSize = 10;

// "normal_up_left.png" style name: openings joined in the order up, down, left, right.
std::string TileName(TileKind kind, const std::vector<Opening>& openings);
std::string HintName(const std::vector<Opening>& openings);

// The pearl-steel ball with its contact shadow, `side` pixels square.
Image RenderBall(int side);

// Every picture for one board size, named as in the catalog.
SpriteList BoardSprites(int boardSize);

}  // namespace artgen
