// Streak rules.
#include "flow/daily/daily_streak.h"

#include <algorithm>

namespace flow::daily {

StreakState AfterTodaysFinish(StreakState s, int today) {
  // With lastDay 100, days 99 and 100 return unchanged, 101 extends, and 98 or 102 start again at
  // 1. Without the streak check, an empty state would swallow a finish on day 0.
  if (s.streak > 0 && today <= s.lastDay && today >= s.lastDay - kZoneSlackDays) return s;
  if (s.streak > 0 && today == s.lastDay + 1) {
    ++s.streak;
  } else {
    s.streak = 1;
  }
  s.lastDay = today;
  s.best = std::max(s.best, s.streak);
  return s;
}

int ShownStreak(const StreakState& s, int today) {
  if (s.streak <= 0) return 0;
  return today >= s.lastDay - kZoneSlackDays && today <= s.lastDay + 1 ? s.streak : 0;
}

}  // namespace flow::daily
