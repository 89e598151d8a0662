// Level checks: tiles from the art set, one Start and Goal, a sound hint route, and the solver's verdict.
#include "tools/levelcheck/check.h"

#include <algorithm>

#include "puzzle/rules/board_state.h"
#include "puzzle/rules/solver.h"

using rules::Level;
using rules::LevelMode;
using rules::TileP;
using rules::TileType;
using rules::ToString;

namespace levelcheck {

namespace {

using rules::BoardState;
using rules::Cell;

// The tile art covers Start and Goal with one opening, Normal and Fixed straights and corners, and Fixed
// blanks.
bool Drawable(const TileP& t) {
  // Two different openings are either opposite or at a right angle, so this one test covers both
  // straights and corners.
  const auto& p = t.paths;
  const bool distinctPair = p.size() == 2 && p[0] != p[1];
  switch (t.type) {
    case TileType::Start:
    case TileType::Goal: return p.size() == 1;
    case TileType::Normal: return distinctPair;
    case TileType::Fixed: return p.empty() || distinctPair;
    // An empty square may carry neither openings nor a star. There is no default case, so a value
    // outside the enum falls to the return below and counts as not drawable.
    case TileType::None: return p.empty() && !t.hasStar;
  }
  return false;
}

std::string CellText(Cell c) {
  std::string s = "(";
  s += std::to_string(c.x);
  s += ", ";
  s += std::to_string(c.y);
  s += ")";
  return s;
}

// Checks the hint route's shape only: its ends, its steps and repeated cells. Whether the ball can
// really finish along it is left to the second solve in CheckLevel. Faults are appended, so one
// run can report several.
void CheckRoute(const Level& level, const BoardState& board, std::vector<std::string>& faults) {
  const auto& h = level.hintPath;
  // The checks below need a first and a last cell and at least one step, so a shorter route ends
  // here. A single cell gets the same message as none.
  if (h.size() < 2) {
    faults.push_back("hintPath is empty");
    return;
  }
  std::vector<Cell> cells;
  for (const tp::Vec3& v : h) cells.push_back(Cell::FromVec3(v));
  // The ends are compared only when the board has such a cell; a missing Start or Goal is already
  // reported by the count in CheckLevel.
  if (board.StartCell() && cells.front() != *board.StartCell()) faults.push_back("hintPath does not begin at the Start cell");
  if (board.GoalCell() && cells.back() != *board.GoalCell()) faults.push_back("hintPath does not end at the Goal cell");
  for (std::size_t i = 1; i < cells.size(); ++i) {
    if (!rules::DirectionBetween(cells[i - 1], cells[i])) {
      faults.push_back("hintPath cells " + CellText(cells[i - 1]) + " and " + CellText(cells[i]) + " are not neighbours");
    }
    // Searches only the cells before this one, so a repeat is reported at the later visit: in a
    // route A, B, A only the third step is a fault.
    if (std::find(cells.begin(), cells.begin() + static_cast<std::ptrdiff_t>(i), cells[i]) != cells.begin() + static_cast<std::ptrdiff_t>(i)) {
      faults.push_back("hintPath visits " + CellText(cells[i]) + " twice");
    }
  }
}

}  // namespace

// Works in two stages. The first collects every fault that can be seen without solving; only a
// level free of these goes on to the solver. optimal is filled in once a solution is found, and
// stays filled even if later checks add faults.
Verdict CheckLevel(const Level& level, LevelMode expectedMode) {
  Verdict v;
  auto& faults = v.faults;
  if (level.mode != expectedMode) faults.push_back("mode is " + std::string(ToString(level.mode)) + " in a " + std::string(ToString(expectedMode)) + " folder");

  const BoardState board = BoardState::FromLevel(level);
  int starts = 0, goals = 0, stars = 0;
  for (std::size_t i = 0; i < level.maps.size(); ++i) {
    const TileP& t = level.maps[i];
    starts += t.type == TileType::Start;
    goals += t.type == TileType::Goal;
    stars += t.hasStar;
    if (!Drawable(t)) faults.push_back("maps[" + std::to_string(i) + "] is not a tile the art set draws");
    // The ball covers the Start from the first frame and drops into the Goal: a star there is never seen.
    if (t.hasStar && t.type == TileType::Start) faults.push_back("a star lies on the Start");
    if (t.hasStar && t.type == TileType::Goal) faults.push_back("a star lies on the Goal");
  }
  if (starts != 1 || goals != 1) faults.push_back("needs exactly one Start and one Goal");
  if (level.mode == LevelMode::Classic && stars != 0) faults.push_back("a Classic level carries stars");
  if (level.mode == LevelMode::Star && stars != 3) faults.push_back("a Star level needs three stars, has " + std::to_string(stars));
  CheckRoute(level, board, faults);
  // The solver runs only on a level with one Start, one Goal, the right number of stars and a
  // connected route, so its verdict is not blurred by faults already listed.
  if (!faults.empty()) return v;

  if (board.CheckPath().complete) faults.push_back("the start position is already solved");
  rules::SolveOptions options;
  // On a Star level the fewest moves are counted for a finish that takes all three stars; a
  // Classic level has none at this point.
  options.allStars = level.mode == LevelMode::Star;
  const auto best = rules::Solve(board, options);
  if (!best.solved()) {
    faults.push_back("solver: " + std::string(rules::ToString(best.status)) + (best.error.empty() ? "" : " (" + best.error + ")"));
    return v;
  }
  v.optimal = best.moves;
  if (best.moves != level.targetMove) {
    faults.push_back("targetMove is " + std::to_string(level.targetMove) + " but the fewest moves are " + std::to_string(best.moves));
  }
  // The hint must show a route the target can be reached on.
  for (const tp::Vec3& c : level.hintPath) options.route.push_back(Cell::FromVec3(c));
  // The same search again, now bound to the hint's cells. The route must be added after the first
  // solve, or best would be bound to it too. If the free optimum is 7 and the hint needs 9, the
  // level fails although its targetMove of 7 is right.
  const auto onHint = rules::Solve(board, options);
  if (!onHint.solved()) {
    faults.push_back("no reachable arrangement finishes along hintPath" + std::string(options.allStars ? " with every star" : ""));
  } else if (onHint.moves != best.moves) {
    faults.push_back("finishing along hintPath takes " + std::to_string(onHint.moves) + " moves, the fewest are " + std::to_string(best.moves));
  }
  return v;
}

}  // namespace levelcheck
