// The daily puzzle's record: the streak's rules day by day, the best result of each date, damaged rows, and
// the worlds' progress left alone.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "flow/daily/daily_record.h"
#include "flow/daily/daily_today.h"
#include "flow/prefs.h"
#include "platform/store/player_prefs.h"

using flow::Prefs;
namespace daily = flow::daily;

namespace {

using daily::Record;
using daily::Result;

constexpr int kNoFinish = 1'000'000;

// One day of a story: the clock shows `today` (days from a fixed Monday); the player finishes the puzzle of
// the day `puzzle` (kNoFinish: nothing), and the screens then show `shown` with `best` as the longest.
struct Day {
  int today;
  int puzzle;
  int shown;
  int best;
};
struct Story {
  const char* name;
  std::vector<Day> days;
};

class DailyStreak : public ::testing::TestWithParam<Story> {
 protected:
  void SetUp() override { tp::PlayerPrefs::Install(nullptr); }
  void TearDown() override { daily::Today::SetSource(nullptr); }
};

// The story runs through the store as the game runs it, the date coming from an installed clock.
TEST_P(DailyStreak, DayByDay) {
  const int monday = rules::DayNumber({2027, 1, 4});
  int clock = monday;
  daily::Today::SetSource([&clock] { return rules::DateOfDay(clock); });
  for (std::size_t i = 0; i < GetParam().days.size(); ++i) {
    const Day& d = GetParam().days[i];
    clock = monday + d.today;
    if (d.puzzle != kNoFinish) {
      Record::RecordFinish(rules::DateOfDay(monday + d.puzzle), {10, 9, 2}, daily::Today::Date());
    }
    EXPECT_EQ(Record::ShownStreak(daily::Today::Date()), d.shown) << "day " << i << " (clock at " << d.today << ")";
    EXPECT_EQ(Record::Streak().best, d.best) << "day " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, DailyStreak,
    ::testing::Values(
        Story{"daysInARow", {{0, 0, 1, 1}, {1, 1, 2, 2}, {2, 2, 3, 3}, {3, kNoFinish, 3, 3}, {4, kNoFinish, 0, 3}}},
        Story{"aMissedDayEndsIt", {{0, 0, 1, 1}, {1, 1, 2, 2}, {3, 3, 1, 2}, {4, 4, 2, 2}}},
        Story{"theSameDayTwice", {{0, 0, 1, 1}, {0, 0, 1, 1}, {1, 1, 2, 2}}},
        // An earlier day's puzzle, from the calendar, is recorded but mends nothing.
        Story{"anEarlierPuzzleDoesNotCount", {{0, 0, 1, 1}, {2, 1, 0, 1}, {2, 2, 1, 1}}},
        // A day back is a journey west across time zones: nothing grows, nothing ends.
        Story{"aDayBackExtendsNothing", {{0, 0, 1, 1}, {1, 1, 2, 2}, {0, 0, 2, 2}, {1, 1, 2, 2}, {2, 2, 3, 3}}},
        // Further back the clock is wrong: the streak is not running there, and a finish starts a new one.
        Story{"aClockSetFarBack", {{0, 0, 1, 1}, {1, 1, 2, 2}, {2, 2, 3, 3}, {-5, kNoFinish, 0, 3}, {-5, -5, 1, 3},
                                   {-4, -4, 2, 3}}},
        Story{"backAndForthWithoutPlaying", {{0, 0, 1, 1}, {1, 1, 2, 2}, {-3, kNoFinish, 0, 2}, {2, 2, 3, 3}}},
        Story{"nothingPlayedYet", {{0, kNoFinish, 0, 0}, {9, kNoFinish, 0, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

class DailyRecordTest : public ::testing::Test {
 protected:
  void SetUp() override { tp::PlayerPrefs::Install(nullptr); }
  const rules::CalendarDate day_{2027, 3, 1};
};

TEST_F(DailyRecordTest, KeepsTheBestResultOfADate) {
  EXPECT_FALSE(Record::ResultOf(day_).has_value());
  struct Step {
    Result finish;
    Result kept;
  };
  const Step steps[] = {
      {{14, 10, 1}, {14, 10, 1}},
      {{16, 10, 1}, {14, 10, 1}},  // more moves, same stars
      {{12, 10, 1}, {12, 10, 1}},  // fewer moves
      {{18, 10, 2}, {18, 10, 2}},  // more stars count first
      {{11, 10, 1}, {18, 10, 2}},
  };
  for (const Step& s : steps) {
    Record::RecordFinish(day_, s.finish, day_);
    EXPECT_EQ(Record::ResultOf(day_), s.kept);
  }
  EXPECT_FALSE(Record::ResultOf({2027, 3, 2}).has_value());
}

TEST_F(DailyRecordTest, DamagedRowsCountAsAbsent) {
  Record::RecordFinish({2027, 3, 2}, {9, 9, 3}, {2027, 3, 2});
  for (const char* text : {"", "12", "12/10", "12/10/2/1", "12/10/4", "0/10/2", "12/-1/2", "12/1000/2", "a/b/c",
                           "12 /10/2", "99999999999/10/2"}) {
    tp::PlayerPrefs::SetString(Record::ResultKey(day_), text);
    EXPECT_FALSE(Record::ResultOf(day_).has_value()) << '"' << text << '"';
    EXPECT_EQ(Record::ResultOf({2027, 3, 2}), (Result{9, 9, 3})) << "a damaged row costs that row only";
  }
  tp::PlayerPrefs::SetInt(Record::ResultKey(day_), 12);
  EXPECT_FALSE(Record::ResultOf(day_).has_value());
  // A damaged result is replaced by the next finish.
  Record::RecordFinish(day_, {20, 10, 1}, day_);
  EXPECT_EQ(Record::ResultOf(day_), (Result{20, 10, 1}));

  const int today = rules::DayNumber(day_);
  for (const std::string& text : {std::string("x"), std::to_string(today) + " 0 0", std::to_string(today) + " 3 2",
                                  std::to_string(today) + " -1 4", std::string("99999999 1 1"), std::to_string(today) + " 1"}) {
    tp::PlayerPrefs::SetString(Record::kStreakKey, text);
    EXPECT_EQ(Record::Streak(), daily::StreakState{}) << '"' << text << '"';
  }
  // A finish after a damaged streak row starts a new streak.
  Record::RecordFinish(day_, {20, 10, 1}, day_);
  EXPECT_EQ(Record::ShownStreak(day_), 1);
}

TEST_F(DailyRecordTest, RefusesResultsOutOfRange) {
  for (const Result& r : {Result{0, 10, 1}, Result{12, -1, 1}, Result{12, 10, 4}, Result{100'000, 10, 1}}) {
    Record::RecordFinish(day_, r, day_);
    EXPECT_FALSE(Record::ResultOf(day_).has_value());
  }
  Record::RecordFinish({2027, 2, 30}, {12, 10, 1}, day_);
  EXPECT_TRUE(tp::PlayerPrefs::Entries().empty());
}

// The daily record shares no key with the worlds: their unlocks, bests, stars and continue point stay as they were.
TEST_F(DailyRecordTest, LeavesTheWorldsProgressAlone) {
  Prefs::SetCurrentMode("Classic");
  Prefs::SetUnlockedLevel("Classic", 0, 5);
  Prefs::SetBestMove(7);
  Prefs::SetNumStar(0, 4, 3);
  Prefs::SetContinuePlayLevel(5);
  const auto before = tp::PlayerPrefs::Entries();
  Record::RecordFinish(day_, {12, 10, 2}, day_);
  std::vector<tp::StoreEntry> after;
  for (const auto& e : tp::PlayerPrefs::Entries()) {
    if (e.key.rfind("daily_", 0) != 0) after.push_back(e);
  }
  EXPECT_EQ(after, before);
}

TEST(DailyToday, LocalSecondsToDate) {
  EXPECT_EQ(daily::Today::FromLocalSeconds(0), (rules::CalendarDate{1970, 1, 1}));
  EXPECT_EQ(daily::Today::FromLocalSeconds(-1), (rules::CalendarDate{1969, 12, 31}));
  EXPECT_EQ(daily::Today::FromLocalSeconds(1798934399.5), (rules::CalendarDate{2027, 1, 2}));
  EXPECT_EQ(daily::Today::FromLocalSeconds(1798934400), (rules::CalendarDate{2027, 1, 3}));
  EXPECT_EQ(daily::Today::FromLocalSeconds(1e300), (rules::CalendarDate{}));
  daily::Today::SetSource([] { return rules::CalendarDate{2027, 2, 30}; });
  EXPECT_EQ(daily::Today::Date(), (rules::CalendarDate{})) << "an impossible date from a source";
  daily::Today::SetSource(nullptr);
  EXPECT_TRUE(rules::IsValid(daily::Today::Date()));
}

}  // namespace
