// Fewest-moves solver: from a start position to any arrangement that passes the path check.
//
// Tiles with the same description are interchangeable, so states are the multiset arrangement packed a
// few bits per movable cell. The search is A* over those keys with an admissible route bound (see
// solver.cpp); without two-opening pieces only it falls back to breadth-first order.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "puzzle/rules/board_state.h"
#include "puzzle/rules/level.h"

namespace rules {

struct SolveOptions {
  // Also require every star of the board to lie on the route (a Star level's three-star finish). Star
  // tiles then count as different from plain tiles with the same openings.
  bool allStars = false;
  // When not empty, the path check's route must be exactly these cells (Start first, Goal last).
  std::vector<Cell> route;
  // With either of the two above, an arrangement that completes a path without them is a dead end: the
  // game ends at the first complete path, so a finish never passes through one.
  // Give up once this many arrangements are stored (about 40 bytes each).
  std::size_t maxStates = 12'000'000;
  // Give up once this many arrangements were weighed (see SolveResult::weighed); 0: no such limit.
  std::size_t maxWeighed = 0;
  // The route bound speeds the search up; off, the search is plain breadth-first (same answers).
  bool useBound = true;
  // Look no further than this many moves (negative: no limit); past it the answer is BeyondLimit.
  int maxMoves = -1;
};

enum class SolveStatus { Solved, Unsolvable, BeyondLimit, GaveUp, Invalid };

struct SolveResult {
  SolveStatus status = SolveStatus::Invalid;
  int moves = -1;                // fewest moves, when solved
  std::vector<Move> moveList;    // one optimal sequence
  std::vector<Cell> route;       // the path-check route of the arrangement it reaches
  std::size_t states = 0;        // arrangements stored
  std::size_t weighed = 0;       // arrangements path-checked and bounded, stored or not: the search's work
  std::string error;             // why, for GaveUp and Invalid
  bool solved() const { return status == SolveStatus::Solved; }
};

SolveResult Solve(const BoardState& start, const SolveOptions& options = {});
SolveResult Solve(const Level& level, const SolveOptions& options = {});

std::string_view ToString(SolveStatus status);

// The search's lower bound on the moves a board still needs (0 when it is finished or when the bound
// does not apply to its tiles); -1 when no arrangement can finish, e.g. a Fixed tile blocks every route.
int LowerBound(const BoardState& board, const SolveOptions& options = {});

// LowerBound for many arrangements of one board's tiles (a generator's searches): the set-up LowerBound does
// on every call is done once. Gives LowerBound's answer for any board; one whose Fixed, Start and Goal tiles
// or whose kinds of movable tiles differ from the first board's is simply bounded afresh.
class ArrangementBound {
 public:
  ArrangementBound(const BoardState& board, const SolveOptions& options);
  ~ArrangementBound();
  ArrangementBound(const ArrangementBound&) = delete;
  ArrangementBound& operator=(const ArrangementBound&) = delete;
  int operator()(const BoardState& board);

 private:
  struct Cache;
  std::unique_ptr<Cache> cache_;
};

}  // namespace rules
