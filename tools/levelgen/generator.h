// Builds one level for a plan: a solved board, then a start position at exactly the planned optimal
// distance, found by searching outward from the solved board and climbing on with the solver as the
// judge; the optimum must be provable within the plan's proof budget.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "puzzle/rules/level.h"
#include "tools/levelgen/curve.h"

namespace levelgen {

struct Generated {
  Level level;
  int optimal = 0;       // the move count the curve asked for (Star levels: finishing with all stars)
  int plainOptimal = 0;  // fewest moves to any finished path (equals `optimal` for Classic levels)
  int boards = 0;        // solved boards tried
};

// Small deterministic generator (splitmix64): the same seed gives the same levels on every platform.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}
  uint64_t Next();
  int Below(int n) { return n <= 1 ? 0 : static_cast<int>(Next() % static_cast<uint64_t>(n)); }
  int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }

 private:
  uint64_t state_;
};

// Tries solved boards until one climbs to the planned depth; nothing after `maxBoards` failures.
std::optional<Generated> GenerateLevel(const LevelPlan& plan, uint64_t seed, int maxBoards = 400);

}  // namespace levelgen
