// The week's curve and a date's seed.
#include "puzzle/rules/daily/daily_curve.h"

#include <array>

#include "puzzle/rules/seeded_random.h"

namespace rules {

namespace {

// Monday to Sunday. Bigger boards carry more Fixed walls: lanes where the order of the slides matters, and
// proofs that stay quick on a phone.
struct DayRow {
  DailyShape shape;
  int fixedOnRoute, fixedOff, blanksInThree, empties, routeMin, routeMax;
};
constexpr std::array<DayRow, 7> kWeek{{
    {{Weekday::Monday, LevelMode::Classic, 5, 6}, 1, 2, 1, 1, 6, 9},
    {{Weekday::Tuesday, LevelMode::Star, 5, 8}, 1, 2, 1, 2, 7, 10},
    {{Weekday::Wednesday, LevelMode::Classic, 6, 10}, 1, 4, 2, 2, 8, 12},
    {{Weekday::Thursday, LevelMode::Classic, 6, 12}, 2, 5, 2, 2, 9, 14},
    {{Weekday::Friday, LevelMode::Star, 6, 14}, 1, 6, 2, 2, 9, 14},
    {{Weekday::Saturday, LevelMode::Classic, 7, 16}, 2, 15, 2, 2, 11, 18},
    {{Weekday::Sunday, LevelMode::Classic, 7, 18}, 2, 17, 2, 2, 11, 18},
}};

// The proof budget: a search that proves a step of the climb stores at most twice this many arrangements
// (the generator's rule for its judging searches), tens of milliseconds of solving at worst.
constexpr std::size_t kProofStates = 30'000;
// The day's work budget (see GenerateLimits): at most about 150 ms on one core of the build machine
// (bench/daily_bench.cpp), well within a phone's moment on the home screen.
constexpr std::size_t kWorkBudget = 150'000;

}  // namespace

const DailyShape& ShapeOf(Weekday weekday) {
  const auto i = static_cast<std::size_t>(weekday);
  return kWeek[i < kWeek.size() ? i : 0].shape;
}

DailyPlan PlanFor(const CalendarDate& date) {
  DailyPlan p;
  p.date = date;
  p.dayNumber = DayNumber(date);
  p.weekday = WeekdayOf(p.dayNumber);
  SeededRandom mix(0x6461696c79ULL * static_cast<uint64_t>(kDailyVersion) ^
                   static_cast<uint64_t>(static_cast<int64_t>(p.dayNumber)) * 0x9e3779b97f4a7c15ULL);
  p.seed = mix.Next();
  const DayRow& row = kWeek[static_cast<std::size_t>(p.weekday)];
  BoardPlan& b = p.board;
  b.mode = row.shape.mode;
  b.size = row.shape.size;
  b.moves = row.shape.moves + mix.Between(-1, 1);
  b.fixedOnRoute = row.fixedOnRoute;
  b.fixedOff = row.fixedOff;
  b.blanksInThree = row.blanksInThree;
  b.empties = row.empties;
  b.routeMin = row.routeMin;
  b.routeMax = row.routeMax;
  b.proofStates = kProofStates;
  p.limits.maxWork = kWorkBudget;
  p.limits.climbProves = true;
  return p;
}

}  // namespace rules
