// The templates of the editor board's own pieces: background cell, selection mark, hand-placed hint cell.
#pragma once

#include <memory>

#include "platform/engine/game_object.h"

namespace editor::pieces {

// A background cell: the editor's outlined cell picture of the catalog's current board size. Presses on it
// reach the editor board.
std::unique_ptr<tp::GameObject> MakeBackTile();
// The gold selection outline; touches pass through it to the tile below.
std::unique_ptr<tp::GameObject> MakeSelectionMark();
// A hint cell placed by hand: a TileHint without a route picture, drawn as a mint node at its cell's centre.
std::unique_ptr<tp::GameObject> MakeHandPlacedHint();

}  // namespace editor::pieces
