// The daily puzzle's streak: days in a row on which the day's own puzzle was finished. A missed day ends it; a
// clock set back never extends it. Pure rules over day numbers (rules::DayNumber), kept apart from the store.
#pragma once

namespace flow::daily {

struct StreakState {
  int lastDay = 0;  // the last day whose puzzle counted, meaningful when streak > 0
  int streak = 0;   // days in a row up to lastDay; 0: none yet
  int best = 0;     // the longest streak so far
  friend bool operator==(const StreakState&, const StreakState&) = default;
};

// A day back from the last counted one is a journey across time zones, not a set-back clock: the streak
// neither grows nor ends there. Further back, the clock is wrong, and a finish starts a new streak.
inline constexpr int kZoneSlackDays = 1;

// The state after the player finished the puzzle of `today` (a finish of an earlier day's puzzle does not
// count). The same day again changes nothing; the day after the last one extends the streak; after a missed
// day, or with a clock set further back than kZoneSlackDays, it starts again at 1.
StreakState AfterTodaysFinish(StreakState state, int today);

// The streak as the screens show it on `today`: 0 once a day has been missed (or the clock stands further back
// than kZoneSlackDays), otherwise the streak.
int ShownStreak(const StreakState& state, int today);

}  // namespace flow::daily
