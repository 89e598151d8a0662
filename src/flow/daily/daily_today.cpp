// Today's date: the installed source, or the system's local date.
#include "flow/daily/daily_today.h"

#include <cmath>
#include <ctime>

namespace flow::daily {

namespace {

// Built on first use, so a source can be installed at any point of start-up; SetSource writes
// through the returned reference.
Today::Source& Installed() {
  static Today::Source source;
  return source;
}

rules::CalendarDate SystemDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (!localtime_r(&now, &local)) return {};
  // tm_year counts from 1900 and tm_mon from 0: 126 and 0 become 2026 and 1.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace

rules::CalendarDate Today::Date() {
  const rules::CalendarDate d = Installed() ? Installed()() : SystemDate();
  return rules::IsValid(d) ? d : rules::CalendarDate{};
}

void Today::SetSource(Source source) { Installed() = std::move(source); }

rules::CalendarDate Today::FromLocalSeconds(double localUnixSeconds) {
  if (!std::isfinite(localUnixSeconds)) return {};
  const double days = std::floor(localUnixSeconds / 86400.0);
  // Checked while still a double, because converting one that does not fit an int is undefined
  // behaviour.
  if (days < rules::DayNumber({rules::kFirstYear, 1, 1}) || days > rules::DayNumber({rules::kLastYear, 12, 31})) return {};
  return rules::DateOfDay(static_cast<int>(days));
}

}  // namespace flow::daily
