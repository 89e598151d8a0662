// Per-world summary of a level set (count, board sizes, optimal moves min/median/max) for the level tools.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "puzzle/rules/level.h"

namespace rules {

class LevelStats {
 public:
  void Add(LevelMode mode, int world, int size, int optimalMoves);
  // One line per mode and world: "Classic World_0: 60 levels, sizes 4x4, moves 1/3/5 (min/median/max)".
  std::string Report() const;

 private:
  struct World {
    std::map<int, int> sizes;
    std::vector<int> moves;
  };
  std::map<std::pair<int, int>, World> worlds_;
};

}  // namespace rules
