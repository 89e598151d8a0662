// Ceramic and slate tiles: the board's tile pictures and the level grid's squares share one body.
#pragma once

#include <vector>

#include "route.h"
#include "surface.h"

namespace artgen {

enum class TileKind { Normal, Fixed, Start, Goal };

// A tile picture `side` pixels square; the channel runs from the centre to each opening's edge.
Image RenderTile(int side, TileKind kind, const std::vector<Opening>& openings);

enum class LevelSquare { Passed, Current, Locked };

// A level-grid square: an ivory tile without a channel; Current adds a gold border, Locked is dimmed.
Image RenderLevelSquare(int side, LevelSquare state);

}  // namespace artgen
