// The daily puzzle made for a year of dates (52 weeks from Monday 2027-01-04), one weekday at a time on one
// core: the median and the slowest date of each weekday, what the curve asked for against what was proven,
// and the generator's work. A phone makes the day's board while the home screen shows, so the slowest date of
// the hardest weekday is the figure that matters (it must stay under 300 ms here).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "puzzle/rules/daily/daily_puzzle.h"

namespace {

constexpr int kWeeks = 52;

void DailyYear(benchmark::State& state, rules::Weekday weekday) {
  const int firstMonday = rules::DayNumber({2027, 1, 4});
  std::vector<double> ms;
  std::vector<int> moves;
  int shortOfPlan = 0, worstDay = firstMonday;
  std::size_t mostWork = 0;
  for (auto _ : state) {
    ms.clear();
    moves.clear();
    shortOfPlan = 0;
    mostWork = 0;
    double worst = 0;
    for (int week = 0; week < kWeeks; ++week) {
      const int day = firstMonday + 7 * week + static_cast<int>(weekday);
      const auto began = std::chrono::steady_clock::now();
      const auto puzzle = rules::MakeDailyPuzzle(rules::DateOfDay(day));
      const double took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
      if (!puzzle) {
        state.SkipWithError(("no board for " + rules::FormatDate(rules::DateOfDay(day))).c_str());
        return;
      }
      ms.push_back(took);
      moves.push_back(puzzle->level.targetMove);
      if (puzzle->level.targetMove < puzzle->plan.board.moves) ++shortOfPlan;
      mostWork = std::max(mostWork, puzzle->work);
      if (took > worst) {
        worst = took;
        worstDay = day;
      }
    }
  }
  std::sort(ms.begin(), ms.end());
  std::sort(moves.begin(), moves.end());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["worst_ms"] = ms.back();
  state.counters["moves_median"] = moves[moves.size() / 2];
  state.counters["moves_min"] = moves.front();
  state.counters["moves_max"] = moves.back();
  state.counters["short_of_plan"] = shortOfPlan;
  state.counters["most_work"] = static_cast<double>(mostWork);
  state.SetLabel("slowest " + rules::FormatDate(rules::DateOfDay(worstDay)));
}

const bool registered = [] {
  for (int d = 0; d < 7; ++d) {
    const auto weekday = static_cast<rules::Weekday>(d);
    benchmark::RegisterBenchmark(("BM_DailyYear/" + std::string(rules::ToString(weekday))).c_str(), DailyYear, weekday)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  }
  return true;
}();

}  // namespace

BENCHMARK_MAIN();
