// The save check: route refusals first, then what would keep the level from being won, then the solver.
#include "editor/save_check.h"

using rules::LevelMode;
using rules::ToString;

namespace editor {

std::string JoinNotes(const std::vector<std::string>& notes) {
  std::string text;
  for (const std::string& n : notes) text += (text.empty() ? "" : "; ") + n;
  return text;
}

SaveCheck CheckForSave(const EditedLevel& level, bool targetTyped, std::size_t maxStates) {
  SaveCheck check;
  const std::vector<rules::Cell> route = level.Route();
  if (route.empty()) {
    check.refusal = "You need to generate hints";
    return check;
  }
  if (route.size() == 1) {
    check.refusal = "Something wrong with hint path";
    return check;
  }
  const bool classic = level.mode() == LevelMode::Classic;
  if (classic && !targetTyped) {
    check.refusal = "The Target field is empty: type the target move (0 for none)";
    return check;
  }

  if (!level.StartCell()) check.faults.push_back("there is no Start tile");
  if (!level.GoalCell()) check.faults.push_back("there is no Goal tile");
  for (rules::Cell c : level.StarsOnStartOrGoal())
    check.faults.push_back("a star lies on the " + std::string(ToString(level.At(c)->type)) + " tile");
  if (classic && level.targetMove() == 0) check.warnings.push_back("You need to input the target move");
  if (level.StartCell() && level.GoalCell() && !level.RouteRunsStartToGoal())
    check.warnings.push_back("the hint route does not run cell by cell from the Start to the Goal");

  if (level.StartCell() && level.GoalCell()) {
    check.solve = CheckSolvable(level.ToLevel(), maxStates);
    check.solved = true;
    // Only a search that ran to its end proves there is no way; one that gave up says so in its verdict.
    if (check.solve.unsolvable)
      check.faults.push_back(classic ? "the solver finds no way to finish it"
                                     : "the solver finds no way to finish it with all 3 stars");
  }
  return check;
}

}  // namespace editor
