// Builds one level for a plan: a solved board, then a start position at the planned optimal distance, found
// by searching outward from the solved board and climbing on with the solver as the judge; the optimum must
// be provable within the plan's proof budget. The shipped levels (tools/levelgen) and the daily puzzle are
// made by this one code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "puzzle/rules/level.h"

namespace rules {

// The one idea a teaching level shows in the solution it is won with.
enum class Lesson { None, Slide, FixedTile, TwoEmpty, Corner, StarOffRoute };

// What a board should look like.
struct BoardPlan {
  LevelMode mode = LevelMode::Classic;
  int size = 4;
  int moves = 1;          // wanted optimal move count
  int fixedOnRoute = 0;   // Fixed pieces that are part of the solved route
  int fixedOff = 0;       // Fixed pieces and blanks elsewhere
  int blanksInThree = 1;  // of those, the share (in thirds) that are blanks: walls rather than decoys
  int empties = 1;
  int routeMin = 4, routeMax = 8;  // cells of the solved route, Start and Goal included
  Lesson lesson = Lesson::None;
  // Star levels: the path can be closed in fewer moves than it takes to bring every star onto it.
  bool starDetour = false;
  // Arrangements the solver may store to prove the optimum; keeps checking a level quick.
  std::size_t proofStates = 60'000;
};

// How far the generator goes. The defaults hand out only a board at exactly the planned depth, trying up to
// 400 solved boards however long that takes.
struct GenerateLimits {
  int maxBoards = 400;
  // Work, counted as arrangements the searches store plus positions the solver bounds: a measure of time
  // that is the same on every machine, so a budget never makes a fast device and a slow one hand out
  // different boards. 0: no limit, and only a board at exactly the planned depth is handed out. With a
  // budget, the deepest proven board reached is handed out once it is spent, short of the plan or not.
  std::size_t maxWork = 0;
  // The climb's own searches are the proof: each step's depth is proven as it is taken (no finish within
  // the depth before it, a search within the proof budget), and a finish that many moves long is carried
  // along and replayed at the end, where no move on the way may complete a path early. No search is left
  // for the end, so the budget holds. Off for the shipped set: there the proof is one search without a
  // move limit within the proof budget, as levelcheck repeats it.
  bool climbProves = false;
};

struct Generated {
  Level level;
  int optimal = 0;     // proven fewest moves (Star levels: finishing with all stars); the level's target
  int boards = 0;      // solved boards tried
  std::size_t work = 0;  // as GenerateLimits counts it
};

// Nothing when no board qualified within the limits.
std::optional<Generated> GenerateLevel(const BoardPlan& plan, uint64_t seed, const GenerateLimits& limits = {});

}  // namespace rules
