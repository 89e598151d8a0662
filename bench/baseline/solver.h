// The earlier solver, kept as the solver benchmark's baseline (same options and results as rules::Solve).
#pragma once

#include "puzzle/rules/solver.h"

namespace baseline_solver {

rules::SolveResult Solve(const rules::BoardState& start, const rules::SolveOptions& options = {});
rules::SolveResult Solve(const rules::Level& level, const rules::SolveOptions& options = {});
int LowerBound(const rules::BoardState& board, const rules::SolveOptions& options = {});

}  // namespace baseline_solver
