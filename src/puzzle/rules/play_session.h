// PlaySession: one level being played. It owns the board now, the moves made and undone, the path check of
// the last move, whether play is over, and the best move against the stored one; the play board only shows
// and animates what it answers.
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

  // `storedBest`: the fewest moves the level was finished in before (-1: never).
  explicit PlaySession(const Level& level, int storedBest = -1);

  // The session's copy of the level, its stars limited to kMaxStars.
  const Level& level() const { return level_; }
  const BoardState& State() const { return states_[static_cast<std::size_t>(cursor_ + 1)]; }

  // One slide: recorded (dropping the undone moves), then the path is checked. Refused, changing nothing,
  // when the move is not legal or play is over.
  bool Apply(Move move);
  // Takes back the last move in effect / makes the next undone one again; the move, or nothing when there
  // is none or play is over. Neither checks the path: only a new move completes a level.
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
  // The level counts as complete without its path (it was skipped): play is over.
  void End() { ended_ = true; }
  // Complete by the last move, or ended: no move, undo or redo is taken any more.
  bool IsOver() const { return ended_ || IsComplete(); }
  // Stars lying on the route of the last check.
  int StarsOnRoute() const;
  // The level's stars for this completion: Star mode the stars on the route, Classic by moves against the
  // target. Meaningful once IsComplete().
  int Stars() const;

  // The best move to show: the stored one, or this completion's count when it improves on it.
  int Best() const { return NewBest() ? MoveCount() : storedBest_; }
  // The path is complete in fewer moves than the stored best (or none was stored).
  bool NewBest() const { return IsComplete() && ImprovesBest(storedBest_, MoveCount()); }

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
  int storedBest_ = -1;
  bool ended_ = false;
};

}  // namespace rules
