// The pure board: move rule, path check and conversions to and from level maps.
#include "puzzle/rules/board_state.h"

#include <cmath>

namespace rules {

namespace {
// This order decides the order of LegalMoves within a cell.
constexpr TilePath kDirections[] = {TilePath::Up, TilePath::Down, TilePath::Left, TilePath::Right};
}

// std::lround takes halves away from zero, so 1.5 becomes 2 and -0.5 becomes -1, which is off the
// board.
Cell Cell::FromVec3(tp::Vec3 v) {
  return {static_cast<int>(std::lround(v.x)), static_cast<int>(std::lround(v.y))};
}

// As GetPathVector's directions, without the floats: the searches ask this for every move.
Cell Cell::Neighbour(TilePath direction) const {
  switch (direction) {
    case TilePath::Up: return {x, y + 1};
    case TilePath::Down: return {x, y - 1};
    case TilePath::Left: return {x - 1, y};
    case TilePath::Right: break;
  }
  return {x + 1, y};
}

// Tries the four neighbours of a; equal, diagonal and more distant cells give nullopt, which Apply
// relies on to refuse such moves.
std::optional<TilePath> DirectionBetween(Cell a, Cell b) {
  for (TilePath d : kDirections) {
    if (a.Neighbour(d) == b) return d;
  }
  return std::nullopt;
}

// A negative size becomes 0, a board on which no cell is in bounds. size_ must stay declared
// before cells_, whose length is computed from it.
BoardState::BoardState(int size) : size_(size < 0 ? 0 : size), cells_(static_cast<std::size_t>(size_ * size_)) {}

BoardState BoardState::FromLevel(const Level& level) {
  BoardState state(level.size);
  const std::size_t n = state.cells_.size();
  for (std::size_t i = 0; i < n && i < level.maps.size(); ++i) state.cells_[i] = level.maps[i];
  return state;
}

// Off-board and empty cells look alike to callers; CanMove therefore checks the bounds of its
// target separately. The pointer refers into cells_, so a later Place on that cell changes what it
// shows.
const TileP* BoardState::At(Cell c) const {
  if (!InBounds(c)) return nullptr;
  const TileP& t = cells_[static_cast<std::size_t>(Index(c))];
  return t.type == TileType::None ? nullptr : &t;
}

void BoardState::Place(Cell c, const TileP& tile) {
  if (InBounds(c)) cells_[static_cast<std::size_t>(Index(c))] = tile;
}

void BoardState::Clear(Cell c) { Place(c, TileP{}); }

std::optional<Cell> BoardState::StartCell() const {
  std::optional<Cell> found;
  // Scans to the end so that the last Start wins. Index 6 on a board of size 4 is column 6 % 4 =
  // 2, row 6 / 4 = 1.
  for (int i = 0; i < size_ * size_; ++i) {
    if (cells_[static_cast<std::size_t>(i)].type == TileType::Start) found = Cell{i % size_, i / size_};
  }
  return found;
}

std::optional<Cell> BoardState::GoalCell() const {
  std::optional<Cell> found;
  for (int i = 0; i < size_ * size_; ++i) {
    if (cells_[static_cast<std::size_t>(i)].type == TileType::Goal) found = Cell{i % size_, i / size_};
  }
  return found;
}

bool BoardState::CanMove(Cell from, TilePath direction) const {
  const TileP* tile = At(from);
  if (tile == nullptr || tile->type != TileType::Normal) return false;
  const Cell to = from.Neighbour(direction);
  return InBounds(to) && At(to) == nullptr;
}

std::optional<BoardState> BoardState::Apply(Move move) const {
  const auto direction = DirectionBetween(move.from, move.to);
  if (!direction || !CanMove(move.from, *direction)) return std::nullopt;
  BoardState next = *this;
  // Swapping moves the whole tile, star included, and leaves the empty entry behind in the old
  // cell. It works on the copy, so this state stays as it was for searches that branch from it.
  std::swap(next.cells_[static_cast<std::size_t>(Index(move.from))],
            next.cells_[static_cast<std::size_t>(Index(move.to))]);
  return next;
}

std::vector<Move> BoardState::LegalMoves() const {
  std::vector<Move> moves;
  for (int y = 0; y < size_; ++y) {
    for (int x = 0; x < size_; ++x) {
      for (TilePath d : kDirections) {
        if (CanMove({x, y}, d)) moves.push_back({{x, y}, Cell{x, y}.Neighbour(d)});
      }
    }
  }
  return moves;
}

// The tile connects when one opening faces back against the heading. Entering {Up, Right} while
// heading Down connects through Up and leaves by Right.
Passage PassThrough(const std::vector<TilePath>& openings, TilePath heading) {
  Passage p;
  for (TilePath o : openings) {
    if (IsOpposite(o, heading)) {
      p.connects = true;
    } else {
      p.exit = o;  // the last other opening wins
    }
  }
  bool hasOther = false;
  for (TilePath o : openings) hasOther = hasOther || !IsOpposite(o, heading);
  if (!hasOther) p.exit = TilePath::Down;
  return p;
}

std::vector<Cell> PathResult::Cells() const {
  std::vector<Cell> cells;
  cells.reserve(route.size());
  for (const RouteStep& step : route) cells.push_back(step.cell);
  return cells;
}

// Walks from the Start tile to tile until the Goal or a break. With Start (0,2) opening Down, a
// tile at (0,1) with Up and Right, and the Goal at (1,1) opening Left, the route is those three
// cells and complete is true. Without a Start the route is empty.
PathResult BoardState::CheckPath() const {
  PathResult result;
  const auto start = StartCell();
  const auto goal = GoalCell();
  if (!start) return result;
  const TileP* startTile = At(*start);
  result.route.push_back({*start, std::nullopt, std::nullopt});
  if (startTile->paths.empty()) return result;

  // Level files hold pieces of at most two openings, so the walk never enters a tile twice. Boards built
  // by hand may hold more; a (cell, heading) pair seen before ends such a walk as incomplete.
  std::vector<bool> seen(static_cast<std::size_t>(size_ * size_ * 4), false);
  Cell c = *start;
  // Only the Start's first opening is followed; further ones do not branch the walk.
  TilePath d = startTile->paths.front();
  result.route.back().out = d;
  while (true) {
    const Cell n = c.Neighbour(d);
    const TileP* tile = At(n);
    // An empty, off-board or blank cell ends the walk without joining the route, unlike a tile
    // that has openings but does not connect.
    if (tile == nullptr || tile->paths.empty()) return result;
    // Four slots per cell, one for each heading, which needs the TilePath values to lie in 0 to 3.
    // Cell index 6 uses slots 24 to 27.
    const std::size_t key = static_cast<std::size_t>(Index(n) * 4 + static_cast<int>(d));
    if (seen[key]) return result;
    seen[key] = true;
    const Passage pass = PassThrough(tile->paths, d);
    // Added before the connection test, so a tile that blocks the walk is still the last entry,
    // with both sides empty.
    result.route.push_back({n, std::nullopt, std::nullopt});
    if (!pass.connects) return result;
    // The entry side is seen from the tile: a walk heading Down comes in through Up.
    result.route.back().in = Opposite(d);
    if (goal && n == *goal) {
      result.complete = true;
      return result;
    }
    result.route.back().out = pass.exit;
    c = n;
    d = pass.exit;
  }
}

int BoardState::StarsOn(const std::vector<Cell>& route) const {
  int stars = 0;
  // Counts per route entry, so a cell listed twice counts its star twice.
  for (Cell c : route) {
    const TileP* t = At(c);
    if (t != nullptr && t->hasStar) ++stars;
  }
  return stars;
}

std::vector<TileP> BoardState::ToMaps() const {
  std::vector<TileP> maps = cells_;
  for (TileP& t : maps) {
    // An entry of type None could still carry openings or a star flag; resetting it makes empty
    // cells uniform in the output.
    if (t.type == TileType::None) t = TileP{};
  }
  return maps;
}

std::vector<RouteStep> RouteThrough(const std::vector<Cell>& cells) {
  std::vector<RouteStep> route;
  route.reserve(cells.size());
  for (std::size_t k = 0; k < cells.size(); ++k) {
    RouteStep step{cells[k], std::nullopt, std::nullopt};
    // Both sides point outward from the cell itself. For (0,0) then (0,1), the first cell has out
    // Up and the second has in Down.
    if (k > 0) step.in = DirectionBetween(cells[k], cells[k - 1]);
    if (k + 1 < cells.size()) step.out = DirectionBetween(cells[k], cells[k + 1]);
    route.push_back(step);
  }
  return route;
}

std::vector<std::vector<tp::Vec3>> HintDirections(const std::vector<tp::Vec3>& route) {
  std::vector<std::vector<tp::Vec3>> sets;
  if (route.size() < 2) return sets;
  std::vector<Cell> cells;
  for (const tp::Vec3& v : route) cells.push_back(Cell::FromVec3(v));
  for (const RouteStep& step : RouteThrough(cells)) {
    std::vector<tp::Vec3> set;
    // A side missing between cells that are not neighbours is skipped, so a set may hold one
    // vector or none, but there is still one set for each route cell.
    if (step.in) set.push_back(GetPathVector(*step.in));
    if (step.out) set.push_back(GetPathVector(*step.out));
    sets.push_back(std::move(set));
  }
  return sets;
}

}  // namespace rules
