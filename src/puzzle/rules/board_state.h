// The pure board: which tile stands in which cell, the move rule and the path check. The scene Board,
// the editor board, the solver and the level tools all use this one code.
//
// The play board does not keep one itself: its PlaySession does. The path check's route (with the side
// each cell is entered and left by) is the one walk the ball run, the star pick-up and the hints follow.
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

// One cell of a route and the sides it is entered and left by: the Start has no entry, the Goal no exit,
// and a cell the walk reached but could not pass through has neither.
struct RouteStep {
  Cell cell;
  std::optional<TilePath> in, out;
  friend bool operator==(const RouteStep&, const RouteStep&) = default;
};

// Result of the path check: the tiles the walk visited in order, the Start first. When the walk stops at
// a tile that does not connect, that tile is still the last entry.
struct PathResult {
  bool complete = false;
  std::vector<RouteStep> route;
  std::vector<Cell> Cells() const;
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

// A route given as cells in order (a level's hintPath): each cell entered from the previous one and left
// toward the next. Sides between cells that are not neighbours stay empty.
std::vector<RouteStep> RouteThrough(const std::vector<Cell>& cells);

// Direction sets of hint cells for a route: for each cell the vector of its entry side, then of its exit
// side (so the previous then the next neighbour); empty for routes shorter than two cells.
std::vector<std::vector<tp::Vec3>> HintDirections(const std::vector<tp::Vec3>& route);

// Whether two cells are side by side, and the direction from a to b when they are.
std::optional<TilePath> DirectionBetween(Cell a, Cell b);

}  // namespace rules
