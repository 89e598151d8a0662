// The solver's verdict in the editor's words.
#include "editor/solve_report.h"

#include "puzzle/rules/solver.h"

using rules::Level;
using rules::LevelMode;

namespace editor {

// Each failing status returns from inside the switch, so the code below it runs for Solved alone
// and can rely on result.moves.
SolveReport CheckSolvable(const Level& level, std::size_t maxStates) {
  rules::SolveOptions options;
  options.allStars = level.mode == LevelMode::Star;
  options.maxStates = maxStates;
  const rules::SolveResult result = rules::Solve(level, options);

  SolveReport report;
  switch (result.status) {
    case rules::SolveStatus::Solved: break;
    case rules::SolveStatus::Unsolvable:
      report.needsAttention = true;
      report.unsolvable = true;
      report.text = "not solvable";
      return report;
    case rules::SolveStatus::Invalid:
      report.needsAttention = true;
      report.unsolvable = true;
      report.text = "not solvable: " + result.error;
      return report;
    // Stopping early proves nothing about the level, so unsolvable stays false here and
    // CheckForSave adds no fault; the text carries the solver's own reason, or "gave up" when it
    // gave none.
    case rules::SolveStatus::BeyondLimit:
    case rules::SolveStatus::GaveUp:
      report.needsAttention = true;
      report.text = "solver " + (result.error.empty() ? std::string("gave up") : result.error);
      return report;
  }

  report.solved = true;
  report.optimal = result.moves;
  const std::string optimal = "optimal " + std::to_string(result.moves);
  if (level.mode == LevelMode::Star) {
    report.text = optimal + " for 3 stars";
  } else {
    // A target of 0 counts as unset and prints as a dash: 7 moves give "optimal 7 / target -".
    report.text = optimal + " / target " + (level.targetMove == 0 ? std::string("-") : std::to_string(level.targetMove));
    // Without a target any finish gives one star; with one, best play must reach it for three.
    report.needsAttention = level.targetMove > 0 && result.moves > level.targetMove;
  }
  // This comes after the mode branches because the Classic one assigns needsAttention and would
  // overwrite it.
  if (result.moves == 0) {
    report.needsAttention = true;
    report.text += ", already solved: scramble it";
  }
  return report;
}

}  // namespace editor
