// The difficulty curve: what each of the 480 levels should look like (board, tiles, optimal moves).
#pragma once

#include <cstddef>
#include <vector>

#include "puzzle/rules/level.h"

namespace levelgen {

// The one idea a teaching level of the first world shows.
enum class Lesson { None, Slide, FixedTile, TwoEmpty, Corner, StarOffRoute };

struct LevelPlan {
  LevelMode mode = LevelMode::Classic;
  int world = 0, level = 0;
  int size = 4;
  int moves = 1;         // wanted optimal move count
  int fixedOnRoute = 0;  // Fixed pieces that are part of the solved route
  int fixedOff = 0;      // Fixed pieces and blanks elsewhere
  int blanksInThree = 1;  // of those, the share (in thirds) that are blanks: walls rather than decoys
  int empties = 1;
  int routeMin = 4, routeMax = 8;  // cells of the solved route, Start and Goal included
  Lesson lesson = Lesson::None;
  // Star levels: the path can be closed in fewer moves than it takes to bring every star onto it.
  bool starDetour = false;
  // Arrangements the solver may store to prove the optimum; keeps the whole set quick to check.
  std::size_t proofStates = 60'000;
};

// All levels of both modes, in file order (mode, world, level).
std::vector<LevelPlan> Curve();

}  // namespace levelgen
