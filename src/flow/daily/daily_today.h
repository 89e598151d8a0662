// Today's date for the daily puzzle: the player's local calendar date, from the system clock unless a source is
// installed (the game installs the reward clock's, so the harness can move days; tests install their own).
#pragma once

#include <functional>

#include "puzzle/rules/daily/calendar_date.h"

namespace flow::daily {

class Today {
 public:
  using Source = std::function<rules::CalendarDate()>;
  // Always a valid date: a source that answers with an impossible one gives 1970-01-01.
  static rules::CalendarDate Date();
  static int DayNumber() { return rules::DayNumber(Date()); }
  // nullptr restores the system clock.
  static void SetSource(Source source);
  // The local date of a moment counted in seconds since 1970-01-01 00:00 of the local clock.
  static rules::CalendarDate FromLocalSeconds(double localUnixSeconds);
};

}  // namespace flow::daily
