// The checks levelcheck runs on one shipped level file.
#pragma once

#include <string>
#include <vector>

#include "puzzle/rules/level.h"

namespace levelcheck {

struct Verdict {
  std::vector<std::string> faults;  // empty when the level passes
  int optimal = -1;                 // fewest moves (Star levels: finishing with every star)
};

// `expectedMode` is the mode of the folder the file lies in.
Verdict CheckLevel(const rules::Level& level, rules::LevelMode expectedMode);

}  // namespace levelcheck
