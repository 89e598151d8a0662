// The daily puzzle of a date as a playable level: made on the device by the daily generator (rules), kept in
// memory, and today's also kept in the settings store as its code, so a later start reads it instead of
// making it again.
#pragma once

#include "puzzle/rules/daily/calendar_date.h"
#include "puzzle/rules/level.h"

namespace flow::daily {

class PuzzleOfTheDay {
 public:
  // Setting "daily_board": "<version> <YYYY-MM-DD> <code>" of the last day made.
  static constexpr const char* kStoredKey = "daily_board";

  // The level of `date`'s puzzle; made now when neither memory nor the store has it (on one desktop core at
  // most about 150 ms). nullptr for an impossible date, or when no board could be made.
  static rules::LevelPtr LevelFor(const rules::CalendarDate& date);
  // Whether LevelFor would answer without making the board.
  static bool Ready(const rules::CalendarDate& date);
  // Forgets what memory holds (tests; the store is left as it is).
  static void ForgetMade();
};

}  // namespace flow::daily
