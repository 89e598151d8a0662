// The daily puzzle's record in the settings store: each date's best result (moves against the optimum and
// stars) and the streak. It shares no key with the worlds' progress, so playing a daily puzzle never changes
// a level's unlocks, best moves or stars.
//
// Keys: "daily_result_YYYY-MM-DD" holds "moves/target/stars"; "daily_streak" holds "lastDay streak best" (day
// numbers as rules::DayNumber counts them). Rows are range-checked when read; a damaged one counts as absent.
#pragma once

#include <optional>
#include <string>

#include "flow/daily/daily_streak.h"
#include "puzzle/rules/daily/calendar_date.h"

namespace flow::daily {

struct Result {
  int moves = 0;   // moves of the finish
  int target = 0;  // the puzzle's proven optimum
  int stars = 0;   // 0..3
  friend bool operator==(const Result&, const Result&) = default;
};

class Record {
 public:
  static constexpr const char* kStreakKey = "daily_streak";
  static std::string ResultKey(const rules::CalendarDate& date);

  // The stored result of a date's puzzle; nothing when it was never finished or its row is damaged.
  static std::optional<Result> ResultOf(const rules::CalendarDate& date);
  // A finish of `date`'s puzzle on the day `today`: kept when it beats the stored result (more stars, then
  // fewer moves), and counted for the streak when it was today's puzzle. A result out of range is refused.
  static void RecordFinish(const rules::CalendarDate& date, const Result& result, const rules::CalendarDate& today);

  static StreakState Streak();
  static int ShownStreak(const rules::CalendarDate& today) { return daily::ShownStreak(Streak(), rules::DayNumber(today)); }
};

}  // namespace flow::daily
