// TileHost: what a tile asks of the board it stands on (the play board or the editor board).
#pragma once

#include <optional>

#include "platform/engine/component.h"
#include "platform/engine/vec.h"

class Tile;

class TileHost : public tp::Component {
 public:
  // The cell `tile` stands on; nothing when it is not on this board (deleted, or the board was reset). The
  // host is the one place that knows it.
  virtual std::optional<tp::Vec3> CellOf(const Tile& tile) const = 0;
  // Whether `tile` may slide one cell in `direct` (a direction vector): the target is on the board and free.
  virtual bool CanMove(const Tile& tile, tp::Vec3 direct) const = 0;
  // A drag begins on one of the host's tiles: the host hides its hint cells when they show.
  virtual void OnTileDragBegin(Tile& /*tile*/) {}
  // A slide toward `targetCell` has started (the host cues its sound); it ends with the tile's
  // onTileMoveComplete.
  virtual void OnTileSlideBegin(Tile& /*tile*/, tp::Vec3 /*targetCell*/) {}
  // Drags are refused (the board is locked: the level is complete).
  virtual bool RefusesDrags() const { return false; }
};
