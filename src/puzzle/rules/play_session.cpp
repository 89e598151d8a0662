// PlaySession: moves, undo and redo as list operations over board states, completion, the end of play and stars.
#include "puzzle/rules/play_session.h"

namespace rules {

// Keeps one board state per move count, so undo and redo only shift a cursor, while Apply cuts off
// whatever lies past it and appends. Only Apply runs the path check, and a complete path then
// closes all three. Stars come from that path in Star mode, otherwise from the move count.
PlaySession::PlaySession(const Level& level, int storedBest) : level_(level), storedBest_(storedBest) {
  int stars = 0;
  for (TileP& t : level_.maps) {
    if (!t.hasStar || t.type == TileType::None) continue;
    if (stars >= kMaxStars) t.hasStar = false;
    else ++stars;
  }
  states_.push_back(BoardState::FromLevel(level_));
}

bool PlaySession::Apply(Move move) {
  if (IsOver()) return false;
  std::optional<BoardState> next = State().Apply(move);
  if (!next) return false;
  // After three moves and one undo cursor_ is 1, so two moves and three states stay: states_ is
  // one longer because it also holds the start.
  const std::size_t kept = static_cast<std::size_t>(cursor_ + 1);
  moves_.resize(kept);
  states_.resize(kept + 1);
  moves_.push_back(move);
  states_.push_back(std::move(*next));
  ++cursor_;
  path_ = State().CheckPath();
  return true;
}

std::optional<Move> PlaySession::Undo() {
  if (IsOver() || !CanUndo()) return std::nullopt;
  return moves_[static_cast<std::size_t>(cursor_--)];
}

std::optional<Move> PlaySession::Redo() {
  if (IsOver() || !CanRedo()) return std::nullopt;
  return moves_[static_cast<std::size_t>(++cursor_)];
}

int PlaySession::StarsOnRoute() const { return State().StarsOn(path_.Cells()); }

int PlaySession::Stars() const {
  if (level_.mode == LevelMode::Star) return StarsOnRoute();
  return ClassicStars(level_.targetMove, MoveCount());
}

int PlaySession::ClassicStars(int targetMove, int moves) {
  // Target 6 in 8 moves gives 0.75, still two stars.
  const float r = static_cast<float>(targetMove) / static_cast<float>(moves);
  if (r >= 1) return 3;
  if (r >= 0.75f) return 2;
  return 1;
}

}  // namespace rules
