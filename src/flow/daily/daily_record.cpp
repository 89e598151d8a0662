// The daily record's rows: written and read as short texts, every number range-checked.
#include "flow/daily/daily_record.h"

#include <charconv>
#include <vector>

#include "platform/engine/log.h"
#include "platform/store/player_prefs.h"

namespace flow::daily {

namespace {

// Stores daily results and the streak as short texts in PlayerPrefs: a row per date holding
// moves/target/stars, and one row with the last day, the streak and the best, separated by spaces.
// Both are parsed by Numbers, and a row of the wrong form or out of range counts as not stored.
// RecordFinish writes them: it keeps the better result of a date and moves the streak on only when
// that date is today.
constexpr int kMaxMoves = 99'999;
constexpr int kMaxTarget = 999;
constexpr int kMaxStreak = 3'000'000;  // more days than the calendar has from 1900 to 9999

// Whole numbers separated by `separator`, exactly `count` of them, or nothing.
std::optional<std::vector<int>> Numbers(const std::string& text, char separator, std::size_t count) {
  std::vector<int> out;
  const char* p = text.data();
  const char* end = p + text.size();
  while (true) {
    int v = 0;
    const auto [next, ec] = std::from_chars(p, end, v);
    // Empty text, a trailing separator as in "6/5/", a doubled one and a number too large for int
    // all end here. A minus sign is accepted, so the callers' range checks must refuse negative
    // values.
    if (ec != std::errc() || next == p) return std::nullopt;
    out.push_back(v);
    p = next;
    if (p == end) break;
    if (*p != separator) return std::nullopt;
    ++p;
  }
  if (out.size() != count) return std::nullopt;
  return out;
}

bool InRange(const Result& r) {
  return r.moves >= 1 && r.moves <= kMaxMoves && r.target >= 0 && r.target <= kMaxTarget && r.stars >= 0 && r.stars <= 3;
}

// Stars decide first and moves break a tie: 3 stars in 9 moves beats 2 stars in 6. Equal results
// do not beat each other, so the stored row stays.
bool Beats(const Result& a, const Result& b) { return a.stars != b.stars ? a.stars > b.stars : a.moves < b.moves; }

}  // namespace

std::string Record::ResultKey(const rules::CalendarDate& date) { return "daily_result_" + rules::FormatDate(date); }

std::optional<Result> Record::ResultOf(const rules::CalendarDate& date) {
  if (!rules::IsValid(date)) return std::nullopt;
  const std::string key = ResultKey(date);
  if (!tp::PlayerPrefs::HasKey(key)) return std::nullopt;
  const auto n = Numbers(tp::PlayerPrefs::GetString(key), '/', 3);
  if (!n) return std::nullopt;
  const Result r{(*n)[0], (*n)[1], (*n)[2]};
  return InRange(r) ? std::optional<Result>(r) : std::nullopt;
}

StreakState Record::Streak() {
  if (!tp::PlayerPrefs::HasKey(kStreakKey)) return {};
  const auto n = Numbers(tp::PlayerPrefs::GetString(kStreakKey), ' ', 3);
  if (!n) return {};
  const StreakState s{(*n)[0], (*n)[1], (*n)[2]};
  const bool dayOk = s.lastDay >= rules::DayNumber({rules::kFirstYear, 1, 1}) &&
                     s.lastDay <= rules::DayNumber({rules::kLastYear, 12, 31});
  // The best can never be below the running streak. A row that breaks this or any other bound is
  // dropped whole, and the streak starts over.
  const bool countsOk = s.streak >= 1 && s.streak <= kMaxStreak && s.best >= s.streak && s.best <= kMaxStreak;
  return dayOk && countsOk ? s : StreakState{};
}

void Record::RecordFinish(const rules::CalendarDate& date, const Result& result, const rules::CalendarDate& today) {
  if (!rules::IsValid(date) || !rules::IsValid(today) || !InRange(result)) {
    tp::Log::Error("Daily: a finish of " + rules::FormatDate(date) + " in " + std::to_string(result.moves) +
                   " moves is out of range; not recorded");
    return;
  }
  const auto stored = ResultOf(date);
  // An unreadable row comes back as no result, so the next finish of that date replaces it.
  if (!stored || Beats(result, *stored)) {
    tp::PlayerPrefs::SetString(ResultKey(date), std::to_string(result.moves) + "/" + std::to_string(result.target) + "/" +
                                                    std::to_string(result.stars));
  }
  // An earlier day caught up keeps its result but leaves the streak untouched.
  if (!(date == today)) return;
  // This also runs when today's puzzle is replayed, even without a better result, so the state
  // passed in may already have today as its last day.
  const StreakState s = AfterTodaysFinish(Streak(), rules::DayNumber(today));
  tp::PlayerPrefs::SetString(kStreakKey,
                             std::to_string(s.lastDay) + " " + std::to_string(s.streak) + " " + std::to_string(s.best));
}

}  // namespace flow::daily
