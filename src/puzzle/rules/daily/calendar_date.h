// Calendar dates of the proleptic Gregorian calendar as day numbers, weekdays and "YYYY-MM-DD" text. Integer
// arithmetic only: the daily puzzle is made from a date, and every build must count days alike.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rules {

struct CalendarDate {
  int year = 1970, month = 1, day = 1;
  friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

enum class Weekday { Monday = 0, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday };

// The years a date may have: enough for any clock a player sets, small enough that day numbers never overflow.
inline constexpr int kFirstYear = 1900;
inline constexpr int kLastYear = 9999;

bool IsValid(const CalendarDate& date);
int DaysInMonth(int year, int month);

// Days since 1970-01-01 (day 0, a Thursday); negative before it. Meaningful for valid dates only.
int DayNumber(const CalendarDate& date);
CalendarDate DateOfDay(int dayNumber);
Weekday WeekdayOf(int dayNumber);
std::string_view ToString(Weekday day);

// "2027-01-03": four-digit year, two-digit month and day, nothing else. Nothing for any other text or an
// impossible date (2027-02-30).
std::optional<CalendarDate> ParseDate(std::string_view text);
std::string FormatDate(const CalendarDate& date);

}  // namespace rules
