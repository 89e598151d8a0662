// The daily puzzle's week: what the board of each day looks like, from a gentle Monday to a hard Sunday, with
// stars to collect on two days. The date alone decides everything, so every player gets the same plan.
#pragma once

#include <cstddef>
#include <cstdint>

#include "puzzle/rules/daily/calendar_date.h"
#include "puzzle/rules/generator.h"

namespace rules {

// Bumped whenever the curve or the way a date becomes a board changes: it is part of every day's seed, so a
// change gives new boards for every date instead of a mix of old and new ones.
inline constexpr int kDailyVersion = 1;

struct DailyPlan {
  CalendarDate date;
  int dayNumber = 0;
  Weekday weekday = Weekday::Monday;
  BoardPlan board;          // board.moves: the depth the day asks for
  GenerateLimits limits;    // the work budget and the shallowest board handed out once it is spent
  uint64_t seed = 0;
};

// The plan of a valid date.
DailyPlan PlanFor(const CalendarDate& date);

// The week's curve as a table, Monday first: the wanted optimal moves around which a day's varies by one.
struct DailyShape {
  Weekday weekday;
  LevelMode mode;
  int size;
  int moves;
};
const DailyShape& ShapeOf(Weekday weekday);

}  // namespace rules
