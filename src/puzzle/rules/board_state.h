// The pure board: which tile stands in which cell, the move rule and the path check. The scene Board,
// the editor board, the solver and the level tools all use this one code.
//
// A scene board keeps a BoardState beside its Tile objects (FromLevel when loading, Apply for every
// slide, undo and redo), asks CanMove before a dragged tile may follow the finger, and after a slide
// maps CheckPath().cells back to its tiles to get pathTiles in walking order for the ball run.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/vec.h"
#include "puzzle/rules/level.h"

namespace rules {

// A cell of the board: column from the left, row from the bottom.
struct Cell {
  int x = 0, y = 0;
  friend bool operator==(Cell, Cell) = default;
  tp::Vec3 ToVec3() const { return {static_cast<float>(x), static_cast<float>(y), 0}; }
  // Rounds to the nearest cell; callers that must refuse fractional input check that themselves.
  static Cell FromVec3(tp::Vec3 v);
  Cell Neighbour(TilePath direction) const;
};

// One slide: the tile in `from` moves into the neighbouring empty cell `to`.
struct Move {
  Cell from, to;
  friend bool operator==(Move, Move) = default;
};

// Result of the path check: `cells` are the tiles the walk visited in order, the Start first. When the
// walk stops at a tile that does not connect, that tile is still the last entry.
struct PathResult {
  bool complete = false;
  std::vector<Cell> cells;
};

class BoardState {
 public:
  explicit BoardState(int size = 4);
  // Cells from `maps` (None entries and entries past the end stay empty). Star flags are copied.
  static BoardState FromLevel(const Level& level);

  int Size() const { return size_; }
  bool InBounds(Cell c) const { return c.x >= 0 && c.y >= 0 && c.x < size_ && c.y < size_; }
  // The tile in a cell, or nullptr when the cell is empty or off the board.
  const TileP* At(Cell c) const;
  // Puts a tile (type None empties the cell). Off-board cells are ignored.
  void Place(Cell c, const TileP& tile);
  void Clear(Cell c);
  // Where the (last) Start / Goal tile stands, in `maps` order like the board's loading.
  std::optional<Cell> StartCell() const;
  std::optional<Cell> GoalCell() const;

  // A tile can slide one cell in `direction` exactly when it is Normal and the target is an empty cell
  // on the board.
  bool CanMove(Cell from, TilePath direction) const;
  // The new state after the move, or nothing when the move is not legal (from and to must be neighbours).
  std::optional<BoardState> Apply(Move move) const;
  // Every legal move, in a stable order (cells in `maps` order, then Up, Down, Left, Right).
  std::vector<Move> LegalMoves() const;

  PathResult CheckPath() const;
  // Stars lying on the cells of a route.
  int StarsOn(const std::vector<Cell>& route) const;
  // size*size entries in `maps` order, empty cells as None with no openings.
  std::vector<TileP> ToMaps() const;

  friend bool operator==(const BoardState&, const BoardState&) = default;

 private:
  int Index(Cell c) const { return c.y * size_ + c.x; }
  int size_;
  std::vector<TileP> cells_;  // type None = empty
};

// The walk through one tile: given the direction the walk moves in when it enters `tile`, whether the
// tile opens back, and the direction it leaves by (the last other opening; Down when there is none).
struct Passage {
  bool connects = false;
  TilePath exit = TilePath::Down;
};
Passage PassThrough(const std::vector<TilePath>& openings, TilePath heading);

// Direction sets of hint cells for a route (h1-h0 for the first cell, the previous then the next
// neighbour for middle cells, the previous for the last); empty for routes shorter than two cells.
std::vector<std::vector<tp::Vec3>> HintDirections(const std::vector<tp::Vec3>& route);

// Whether two cells are side by side, and the direction from a to b when they are.
std::optional<TilePath> DirectionBetween(Cell a, Cell b);

}  // namespace rules
