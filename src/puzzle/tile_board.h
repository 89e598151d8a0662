// TileBoard: the tile bookkeeping the play board and the editor board share: the tiles by cell (the one place a
// tile's cell is kept), the cells that running slides are entering, and the pieces (tiles, stars, route hints)
// set on it. What a tile may do is asked of the board's state (the play session's, or the edited level's).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"
#include "platform/engine/vec.h"
#include "puzzle/board_cue.h"
#include "puzzle/rules/board_state.h"
#include "puzzle/rules/level.h"
#include "puzzle/rules/play_session.h"
#include "puzzle/tile.h"
#include "puzzle/tile_hint.h"
#include "puzzle/tile_host.h"

class TileBoard : public TileHost {
 public:
  static constexpr int kMaxStars = rules::PlaySession::kMaxStars;
  // Where a star sits on a corner piece, as a fraction of the cell width.
  static constexpr float kCornerStarOffset = 0.13f;

  // Cell coordinates as dictionary keys: whole numbers, compared row by row.
  struct CellLess {
    bool operator()(rules::Cell a, rules::Cell b) const { return a.y != b.y ? a.y < b.y : a.x < b.x; }
  };

  // The tiles by the cell they stand on; a tile's cell is read from here (CellOf).
  std::map<rules::Cell, tp::Handle<Tile>, CellLess> tiles;
  int size = 4;
  // The board rectangle (its width gives the cell width); this object when not set. Its frame has the origin
  // at the lower-left corner.
  tp::Handle<tp::GameObject> rt;
  tp::Handle<tp::GameObject> hintRegion;
  std::vector<tp::Handle<Tile>> pathTiles;
  tp::Handle<Tile> startTile, goalTile;
  int numStarLoaded = 0;
  bool hintShowing = false;
  // Sounds the board asks for (a slide, ...); whoever shows the board plays them.
  tp::Event<BoardCue> onCue;

  // The width of one cell in the board frame (0 while there is no board).
  virtual float cellWidth() const = 0;
  // Centre of a cell in the board frame.
  tp::Vec3 CellCentre(tp::Vec3 cell) const;
  Tile* GetTile(tp::Vec3 cell) const;
  // Moves `tile` to `newPosition` in the dictionary.
  void ChangeTilePosition(Tile* tile, tp::Vec3 newPosition);
  // End of a tile's slide (the tile's onTileMoveComplete, hooked up by PlaceTile).
  virtual void OnMoveTileComplete(Tile* tile, tp::Vec3 newPosition) = 0;
  void SetStarPosition(Tile* tile, tp::GameObject* star) const;
  virtual void HideHint() = 0;

  // Cells that a sliding tile is about to enter; nobody else may move there.
  bool IsCellReserved(tp::Vec3 cell) const;
  bool slideInProgress() const { return !reserved_.empty(); }

  // TileHost
  std::optional<tp::Vec3> CellOf(const Tile& tile) const override;
  bool CanMove(const Tile& tile, tp::Vec3 direct) const override;
  void OnTileDragBegin(Tile& tile) override;
  void OnTileSlideBegin(Tile& tile, tp::Vec3 targetCell) override;

 protected:
  // "Tile_x_y".
  static std::string TileName(rules::Cell cell);
  tp::GameObject* Frame() const;
  // A tile made from its template, set on `cell`: named, sized, hosted here, placed and put in the dictionary.
  void PlaceTile(Tile& tile, tp::Vec3 cell);
  // Calls `visit` with each cell of `level`'s maps (size cells a side, bottom row first) that holds a tile.
  void ForEachTileEntry(const Level& level, const std::function<void(tp::Vec3 cell, const TileP& entry)>& visit) const;
  // The star of a tile whose description has one, counted in numStarLoaded.
  void LoadStar(Tile* tile);
  // A star on `tile`, from the catalog's template; nullptr without one.
  tp::GameObject* CreateStar(Tile* tile);
  // The hint cells of `route` under hintRegion, in route order; those that were made.
  std::vector<TileHint*> MakeRouteHints(const std::vector<tp::Vec3>& route);
  // Whether the tile in `from` may slide one cell in `direction`, by the rules of the board's state (a cell
  // that a slide is entering is refused before this is asked).
  virtual bool CanSlide(rules::Cell from, TilePath direction) const = 0;
  // The slide of `tile` has ended (slides of tiles that are gone end too).
  void EndSlide(const Tile* tile);
  void ForgetSlides() { reserved_.clear(); }
  // After ChangeTilePosition has moved a tile to `cell` (the editor names its tiles by cell).
  virtual void OnTileCellChanged(Tile& /*tile*/, rules::Cell /*cell*/) {}

 private:
  std::vector<std::pair<tp::Handle<Tile>, rules::Cell>> reserved_;
};
