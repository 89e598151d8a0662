// Day numbers by the civil-from-days method: eras of 400 years (146097 days), years counted from March so the
// leap day falls at the end of a year.
#include "puzzle/rules/daily/calendar_date.h"

#include <array>

namespace rules {

namespace {

// Converts calendar dates to consecutive day numbers and back, and reads and writes them as
// fixed-width text. DayNumber and DateOfDay undo each other for valid dates but check nothing
// themselves. ParseDate does check, passing the numbers it reads through IsValid, which takes the
// month's length from DaysInMonth. WeekdayOf needs only the day number, and nothing here keeps
// state between calls.
bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Floor division for the negative years of the March-based count.
int FloorDiv(int a, int b) { return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0); }

}  // namespace

int DaysInMonth(int year, int month) {
  static constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Zero days for an impossible month makes IsValid reject every day in it, and keeps the table
  // index in range.
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeap(year) ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

bool IsValid(const CalendarDate& d) {
  return d.year >= kFirstYear && d.year <= kLastYear && d.day >= 1 && d.day <= DaysInMonth(d.year, d.month);
}

int DayNumber(const CalendarDate& d) {
  const int y = d.month <= 2 ? d.year - 1 : d.year;
  const int era = FloorDiv(y, 400);
  const int yearOfEra = y - era * 400;                                        // 0..399
  // Months count from March as 0, so April 1st gives (153 + 2) / 5 = 31 and January 1st (1530 + 2)
  // / 5 = 306.
  const int dayOfYear = (153 * (d.month + (d.month > 2 ? -3 : 9)) + 2) / 5 + d.day - 1;  // from March 1st
  const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // The offset moves day 0 from 0000-03-01 to 1970-01-01.
  return era * 146097 + dayOfEra - 719468;
}

CalendarDate DateOfDay(int dayNumber) {
  const int z = dayNumber + 719468;
  const int era = FloorDiv(z, 146097);
  const int dayOfEra = z - era * 146097;                                                      // 0..146096
  // Takes out the leap days before dividing; the era's last day gives (146096 - 100 + 4 - 1) / 365
  // = 399, not 400.
  const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;  // 0..399
  const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);         // 0..365
  const int marchMonth = (5 * dayOfYear + 2) / 153;                                           // 0..11
  CalendarDate d;
  d.day = dayOfYear - (153 * marchMonth + 2) / 5 + 1;
  d.month = marchMonth < 10 ? marchMonth + 3 : marchMonth - 9;
  d.year = yearOfEra + era * 400 + (d.month <= 2 ? 1 : 0);
  return d;
}

// The second modulo keeps days before 1970 in range: day -4 gives -1, then 6, a Sunday.
Weekday WeekdayOf(int dayNumber) {
  // Day 0 was a Thursday.
  const int fromMonday = ((dayNumber + 3) % 7 + 7) % 7;
  return static_cast<Weekday>(fromMonday);
}

std::string_view ToString(Weekday day) {
  static constexpr std::array<std::string_view, 7> kNames{"Monday", "Tuesday", "Wednesday", "Thursday",
                                                          "Friday", "Saturday", "Sunday"};
  const auto i = static_cast<std::size_t>(day);
  return i < kNames.size() ? kNames[i] : std::string_view{"?"};
}

std::optional<CalendarDate> ParseDate(std::string_view text) {
  // The length is tested first, so every index below stays inside the text.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  auto number = [&](std::size_t from, std::size_t count) -> int {
    int v = 0;
    for (std::size_t i = from; i < from + count; ++i) {
      if (text[i] < '0' || text[i] > '9') return -1;
      v = v * 10 + (text[i] - '0');
    }
    return v;
  };
  const CalendarDate d{number(0, 4), number(5, 2), number(8, 2)};
  if (d.year < 0 || d.month < 0 || d.day < 0 || !IsValid(d)) return std::nullopt;
  return d;
}

// Expects a valid date: digits fill each field from the right, and any that do not fit are
// dropped.
std::string FormatDate(const CalendarDate& d) {
  std::string s(10, '0');
  auto put = [&](std::size_t at, std::size_t count, int value) {
    for (std::size_t i = 0; i < count; ++i) {
      s[at + count - 1 - i] = static_cast<char>('0' + value % 10);
      value /= 10;
    }
  };
  put(0, 4, d.year);
  s[4] = '-';
  put(5, 2, d.month);
  s[7] = '-';
  put(8, 2, d.day);
  return s;
}

}  // namespace rules
