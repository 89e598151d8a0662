// Per-world summary lines for levelgen and levelcheck.
#include "puzzle/rules/level_stats.h"

#include <algorithm>

namespace rules {

// Groups levels by mode and world as they are added, then prints one line per group in key order,
// Classic before Star. Adding creates a group on first use.
void LevelStats::Add(LevelMode mode, int world, int size, int optimalMoves) {
  World& w = worlds_[{static_cast<int>(mode), world}];
  ++w.sizes[size];
  w.moves.push_back(optimalMoves);
}

std::string LevelStats::Report() const {
  std::string out;
  auto put = [&out](auto... parts) { ((out += parts), ...); };
  for (const auto& [key, w] : worlds_) {
    // Sorting a copy leaves the stored order alone, as this const method must.
    std::vector<int> m = w.moves;
    std::sort(m.begin(), m.end());
    put(ToString(static_cast<LevelMode>(key.first)), " World_", std::to_string(key.second), ": ",
        std::to_string(m.size()), " levels, sizes");
    for (const auto& [size, count] : w.sizes) {
      put(" ", std::to_string(size), "x", std::to_string(size), " (", std::to_string(count), ")");
    }
    if (!m.empty()) {
      // With an even count this takes the upper middle value: 1, 2, 4, 9 gives 4.
      put(", optimal moves ", std::to_string(m.front()), "/", std::to_string(m[m.size() / 2]), "/",
          std::to_string(m.back()), " (min/median/max)");
    }
    out += "\n";
  }
  return out;
}

}  // namespace rules
