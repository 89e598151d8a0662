// The pure board: move rule, path check and conversions to and from level maps.
#include "puzzle/rules/board_state.h"

#include <cmath>

namespace rules {

namespace {
constexpr TilePath kDirections[] = {TilePath::Up, TilePath::Down, TilePath::Left, TilePath::Right};
}

Cell Cell::FromVec3(tp::Vec3 v) {
  return {static_cast<int>(std::lround(v.x)), static_cast<int>(std::lround(v.y))};
}

Cell Cell::Neighbour(TilePath direction) const {
  const tp::Vec3 d = GetPathVector(direction);
  return {x + static_cast<int>(d.x), y + static_cast<int>(d.y)};
}

std::optional<TilePath> DirectionBetween(Cell a, Cell b) {
  for (TilePath d : kDirections) {
    if (a.Neighbour(d) == b) return d;
  }
  return std::nullopt;
}

BoardState::BoardState(int size) : size_(size < 0 ? 0 : size), cells_(static_cast<std::size_t>(size_ * size_)) {}

BoardState BoardState::FromLevel(const Level& level) {
  BoardState state(level.size);
  const std::size_t n = state.cells_.size();
  for (std::size_t i = 0; i < n && i < level.maps.size(); ++i) state.cells_[i] = level.maps[i];
  return state;
}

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

PathResult BoardState::CheckPath() const {
  PathResult result;
  const auto start = StartCell();
  const auto goal = GoalCell();
  if (!start) return result;
  const TileP* startTile = At(*start);
  result.cells.push_back(*start);
  if (startTile->paths.empty()) return result;

  // With two-opening pieces the walk never enters a tile twice; with three or four openings it could
  // circle forever, so a (cell, heading) pair seen before ends the walk as incomplete.
  std::vector<bool> seen(static_cast<std::size_t>(size_ * size_ * 4), false);
  Cell c = *start;
  TilePath d = startTile->paths.front();
  while (true) {
    const Cell n = c.Neighbour(d);
    const TileP* tile = At(n);
    if (tile == nullptr || tile->paths.empty()) return result;
    const std::size_t key = static_cast<std::size_t>(Index(n) * 4 + static_cast<int>(d));
    if (seen[key]) return result;
    seen[key] = true;
    const Passage pass = PassThrough(tile->paths, d);
    result.cells.push_back(n);
    if (!pass.connects) return result;
    if (goal && n == *goal) {
      result.complete = true;
      return result;
    }
    c = n;
    d = pass.exit;
  }
}

int BoardState::StarsOn(const std::vector<Cell>& route) const {
  int stars = 0;
  for (Cell c : route) {
    const TileP* t = At(c);
    if (t != nullptr && t->hasStar) ++stars;
  }
  return stars;
}

std::vector<TileP> BoardState::ToMaps() const {
  std::vector<TileP> maps = cells_;
  for (TileP& t : maps) {
    if (t.type == TileType::None) t = TileP{};
  }
  return maps;
}

std::vector<std::vector<tp::Vec3>> HintDirections(const std::vector<tp::Vec3>& route) {
  std::vector<std::vector<tp::Vec3>> sets;
  const std::size_t n = route.size();
  if (n < 2) return sets;
  for (std::size_t k = 0; k < n; ++k) {
    if (k == 0) {
      sets.push_back({route[1] - route[0]});
    } else if (k == n - 1) {
      sets.push_back({route[n - 2] - route[n - 1]});
    } else {
      sets.push_back({route[k - 1] - route[k], route[k + 1] - route[k]});
    }
  }
  return sets;
}

}  // namespace rules
