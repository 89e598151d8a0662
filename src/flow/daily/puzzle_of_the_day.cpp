// The puzzle of a date: memory, then the stored code of the last day made, then the generator.
#include "flow/daily/puzzle_of_the_day.h"

#include <map>
#include <memory>

#include "flow/daily/daily_today.h"
#include "platform/engine/log.h"
#include "platform/store/player_prefs.h"
#include "puzzle/rules/daily/daily_curve.h"
#include "puzzle/rules/daily/daily_puzzle.h"
#include "puzzle/rules/level_code.h"

namespace daily {

namespace {

// The last few dates asked for: today's, and the calendar's catch-up days.
constexpr std::size_t kKeptInMemory = 8;

std::map<int, LevelPtr>& Made() {
  static std::map<int, LevelPtr> made;
  return made;
}

std::string StoredPrefix(const rules::CalendarDate& date) {
  return std::to_string(rules::kDailyVersion) + " " + rules::FormatDate(date) + " ";
}

// The stored board of `date`, when the store holds that date's for this version and the code reads. The code
// came from this game, but the store is outside input: a code that fails to read, or one whose board is not
// what the generator made (its mode or size), is made again.
LevelPtr FromStore(const rules::CalendarDate& date) {
  if (!tp::PlayerPrefs::HasKey(PuzzleOfTheDay::kStoredKey)) return nullptr;
  const std::string stored = tp::PlayerPrefs::GetString(PuzzleOfTheDay::kStoredKey);
  const std::string prefix = StoredPrefix(date);
  if (stored.rfind(prefix, 0) != 0) return nullptr;
  const auto read = rules::DecodeLevel(stored.substr(prefix.size()));
  if (!read.ok()) return nullptr;
  const rules::DailyShape& shape = rules::ShapeOf(rules::WeekdayOf(rules::DayNumber(date)));
  if (read->mode != shape.mode || read->size != shape.size) return nullptr;
  return std::make_shared<const Level>(*read);
}

void Keep(int day, LevelPtr level) {
  auto& made = Made();
  made[day] = std::move(level);
  while (made.size() > kKeptInMemory) made.erase(made.begin());
}

}  // namespace

LevelPtr PuzzleOfTheDay::LevelFor(const rules::CalendarDate& date) {
  if (!rules::IsValid(date)) return nullptr;
  const int day = rules::DayNumber(date);
  if (auto it = Made().find(day); it != Made().end()) return it->second;
  if (LevelPtr stored = FromStore(date)) {
    Keep(day, stored);
    return stored;
  }
  const auto puzzle = rules::MakeDailyPuzzle(date);
  if (!puzzle) {
    tp::Log::Error("Daily: no board could be made for " + rules::FormatDate(date));
    return nullptr;
  }
  auto level = std::make_shared<const Level>(puzzle->level);
  tp::Log::Info("Daily: made the puzzle of " + rules::FormatDate(date) + " (" + std::to_string(level->targetMove) +
                " moves, " + std::to_string(puzzle->work) + " work)");
  // Only today's is stored: a day of the calendar played later is made again when asked for again.
  const auto code = rules::EncodeLevel(*level);
  if (code.ok() && date == Today::Date()) tp::PlayerPrefs::SetString(kStoredKey, StoredPrefix(date) + code.value());
  Keep(day, level);
  return level;
}

bool PuzzleOfTheDay::Ready(const rules::CalendarDate& date) {
  return rules::IsValid(date) && (Made().count(rules::DayNumber(date)) != 0 || FromStore(date) != nullptr);
}

void PuzzleOfTheDay::ForgetMade() { Made().clear(); }

}  // namespace daily
