// The solver's verdict on a saved level, as the editor shows it: "optimal 7 / target 9" or "not solvable".
#pragma once

#include <cstddef>
#include <string>

#include "puzzle/rules/level.h"

namespace editor {

struct SolveReport {
  bool solved = false;
  int optimal = -1;  // fewest moves, when solved
  // True when the level as saved needs attention: not solvable, already finished, or a Classic target that
  // the best play cannot reach.
  bool needsAttention = false;
  // The search ran to its end (or the level is malformed) and no arrangement finishes it.
  bool unsolvable = false;
  std::string text;
};

// Bounds the search so that a wild layout answers within a second or two instead of filling the memory.
inline constexpr std::size_t kEditorSolveStates = 2'000'000;

// Classic levels are solved to any complete path and compared with their target; Star levels to a path that
// carries every star (their three-star finish).
SolveReport CheckSolvable(const rules::Level& level, std::size_t maxStates = kEditorSolveStates);

}  // namespace editor
