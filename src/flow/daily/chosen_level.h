// ChosenLevel: a level the next game screen plays instead of a world's level: a date's daily puzzle, or a level
// opened from a code. It stays chosen while the game screen reloads (replay) and is let go when any other
// screen loads, so the menus' play buttons find the worlds as they left them.
#pragma once

#include <optional>
#include <string>

#include "puzzle/rules/daily/calendar_date.h"
#include "puzzle/rules/level.h"

namespace flow::daily {

struct Choice {
  enum class Kind { Daily, Code };
  Kind kind = Kind::Daily;
  rules::LevelPtr level;
  rules::CalendarDate date;  // Daily: whose puzzle
  std::string code;          // Code: as the game shows it
};

class ChosenLevel {
 public:
  static void Set(Choice choice);
  static const Choice* Current();
  static bool Pending() { return Current() != nullptr; }
  static void Clear();

  // A code the game was started with (--level CODE, or ?level=CODE in the browser): the first home screen
  // opens it. Taken once.
  static void SetLaunchCode(std::string code);
  static std::optional<std::string> TakeLaunchCode();
};

}  // namespace flow::daily
