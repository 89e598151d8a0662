// The difficulty curve: what each of the 480 levels should look like (board, tiles, optimal moves).
#pragma once

#include <cstddef>
#include <vector>

#include "puzzle/rules/generator.h"
#include "puzzle/rules/level.h"

namespace levelgen {

using rules::Lesson;

// A level of the set: where it goes, and the board the generator makes for it.
struct LevelPlan : rules::BoardPlan {
  int world = 0, level = 0;
};

// All levels of both modes, in file order (mode, world, level).
std::vector<LevelPlan> Curve();

}  // namespace levelgen
