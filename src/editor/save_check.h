// What the editor must say before and after writing a level: refusals, faults that keep the game from being won
// (saved only after the designer confirms), warnings, and the solver's verdict.
#pragma once

#include <string>
#include <vector>

#include "editor/edited_level.h"
#include "editor/solve_report.h"

namespace editor {

struct SaveCheck {
  // Not saved at all (the route is missing or broken).
  std::string refusal;
  // The game cannot be won as the level stands; saved only when the designer asks twice.
  std::vector<std::string> faults;
  // Saved, but the designer is told in warning colour.
  std::vector<std::string> warnings;
  // Set when the solver ran (there is a Start, a Goal and a route).
  bool solved = false;
  SolveReport solve;
};

// `targetTyped` is false when the target field is empty (a Classic level then saves no target silently).
SaveCheck CheckForSave(const EditedLevel& level, bool targetTyped, std::size_t maxStates = kEditorSolveStates);

// The faults or warnings joined into one sentence part: "a; b".
std::string JoinNotes(const std::vector<std::string>& notes);

}  // namespace editor
