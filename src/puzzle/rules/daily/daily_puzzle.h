// The daily puzzle: one level per calendar date, made on the device from the date alone and proven optimal by
// the solver, so every player on every build plays the same board with the same target.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "puzzle/rules/daily/calendar_date.h"
#include "puzzle/rules/daily/daily_curve.h"
#include "puzzle/rules/level.h"

namespace rules {

struct DailyPuzzle {
  DailyPlan plan;
  Level level;           // targetMove: the proven optimum
  std::size_t work = 0;  // generator work spent (see GenerateLimits)
  int boards = 0;        // solved boards tried
};

// Nothing for an invalid date, or in the unlikely case that no board qualified within the day's limits.
std::optional<DailyPuzzle> MakeDailyPuzzle(const CalendarDate& date);

// Sixteen hex digits that tell boards apart: equal for two levels with the same mode, board, target and hint
// route. The table of dates and fingerprints that the desktop and the browser builds are checked against uses it.
std::string BoardFingerprint(const Level& level);

}  // namespace rules
