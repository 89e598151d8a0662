// PlaySession: one level being played. It owns the board now, the moves made and undone, and the path check
// of the last move; the play board only animates what it answers.
#pragma once

#include <optional>
#include <vector>

#include "puzzle/rules/board_state.h"
#include "puzzle/rules/level.h"

namespace rules {

class PlaySession {
 public:
  // Stars a level can carry; later ones (in maps order) are dropped from the session's copy.
  static constexpr int kMaxStars = 3;

  explicit PlaySession(const Level& level);

  // The session's copy of the level, its stars limited to kMaxStars.
  const Level& level() const { return level_; }
  const BoardState& State() const { return states_[static_cast<std::size_t>(cursor_ + 1)]; }

  // One slide: recorded (dropping the undone moves), then the path is checked. Refused, changing nothing,
  // when the move is not legal or the level is complete already.
  bool Apply(Move move);
  // Takes back the last move in effect / makes the next undone one again; the move, or nothing when there
  // is none or the level is complete. Neither checks the path: only a new move completes a level.
  std::optional<Move> Undo();
  std::optional<Move> Redo();
  bool CanUndo() const { return cursor_ >= 0; }
  bool CanRedo() const { return cursor_ + 1 < static_cast<int>(moves_.size()); }

  const std::vector<Move>& Moves() const { return moves_; }
  // Index in Moves() of the last move in effect; -1 when none is.
  int Cursor() const { return cursor_; }
  int MoveCount() const { return cursor_ + 1; }

  // The path check after the last applied move (empty before the first).
  const PathResult& Path() const { return path_; }
  bool IsComplete() const { return path_.complete; }
  // Stars lying on the route of the last check.
  int StarsOnRoute() const;
  // The level's stars for this completion: Star mode the stars on the route, Classic by moves against the
  // target. Meaningful once IsComplete().
  int Stars() const;

  // 3 when target/moves >= 1, 2 when >= 0.75, else 1 (so a target of 0 gives 1).
  static int ClassicStars(int targetMove, int moves);
  // Whether `moves` is a new best against the stored one (-1: none stored).
  static bool ImprovesBest(int storedBest, int moves) { return storedBest == -1 || moves < storedBest; }

 private:
  Level level_;
  std::vector<BoardState> states_;  // states_[k]: after the first k moves
  std::vector<Move> moves_;
  int cursor_ = -1;
  PathResult path_;
};

}  // namespace rules
