// The templates of the board's pieces (tile, hint cell, ball, star) and the standard catalog set-up.
#pragma once

#include "platform/engine/game_object.h"

namespace puzzle {

class MonoUtils;

namespace pieces {

// A tile: a touchable image carrying a Tile.
std::unique_ptr<tp::GameObject> MakeTile();
// A hint cell: an image (touches pass through) carrying a TileHint.
std::unique_ptr<tp::GameObject> MakeTileHint();
// The ball and a star, with the pictures of the catalog's current board size.
std::unique_ptr<tp::GameObject> MakeBall();
std::unique_ptr<tp::GameObject> MakeStar();

// Sets the catalog's templates to the ones above and fills it from the sprite naming convention.
void InstallStandardPieces(MonoUtils& catalog);

}  // namespace pieces

}  // namespace puzzle
