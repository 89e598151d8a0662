// The daily puzzle: calendar arithmetic, the week's curve, and the boards of a table of dates that both builds
// must make alike, each proven optimal.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "puzzle/rules/board_state.h"
#include "puzzle/rules/daily/daily_puzzle.h"
#include "puzzle/rules/solver.h"

using rules::Level;
using rules::LevelMode;
using rules::TileP;
using rules::ToString;

namespace {

using rules::CalendarDate;
using rules::Weekday;

TEST(CalendarDate, KnownDays) {
  struct Known {
    CalendarDate date;
    int day;
    Weekday weekday;
  };
  const Known known[] = {
      {{1970, 1, 1}, 0, Weekday::Thursday},     {{1969, 12, 31}, -1, Weekday::Wednesday},
      {{1900, 1, 1}, -25567, Weekday::Monday},  {{2000, 2, 29}, 11016, Weekday::Tuesday},
      {{2000, 3, 1}, 11017, Weekday::Wednesday}, {{2027, 1, 3}, 20821, Weekday::Sunday},
      {{2038, 1, 19}, 24855, Weekday::Tuesday}, {{2100, 3, 1}, 47541, Weekday::Monday},
      {{9999, 12, 31}, 2932896, Weekday::Friday},
  };
  for (const Known& k : known) {
    SCOPED_TRACE(rules::FormatDate(k.date));
    EXPECT_EQ(rules::DayNumber(k.date), k.day);
    EXPECT_EQ(rules::DateOfDay(k.day), k.date);
    EXPECT_EQ(rules::WeekdayOf(k.day), k.weekday);
  }
}

// Walking the calendar a day at a time from 1900 to 2200, every date is the next day number and back.
TEST(CalendarDate, EveryDayFollowsTheLast) {
  CalendarDate d{1900, 1, 1};
  int day = rules::DayNumber(d);
  while (d.year < 2200) {
    ASSERT_TRUE(rules::IsValid(d)) << rules::FormatDate(d);
    ASSERT_EQ(rules::DayNumber(d), day) << rules::FormatDate(d);
    ASSERT_EQ(rules::DateOfDay(day), d) << rules::FormatDate(d);
    ASSERT_EQ(rules::ParseDate(rules::FormatDate(d)), d);
    if (++d.day > rules::DaysInMonth(d.year, d.month)) {
      d.day = 1;
      if (++d.month > 12) {
        d.month = 1;
        ++d.year;
      }
    }
    ++day;
  }
  EXPECT_EQ(rules::DaysInMonth(1900, 2), 28);
  EXPECT_EQ(rules::DaysInMonth(2000, 2), 29);
}

TEST(CalendarDate, TextIsExactlyADate) {
  for (const char* good : {"1900-01-01", "2028-02-29", "9999-12-31"}) {
    EXPECT_TRUE(rules::ParseDate(good).has_value()) << good;
  }
  for (const char* bad : {"", "2027-1-03", "2027-01-3", "2027/01/03", " 2027-01-03", "2027-01-03 ", "2027-02-29",
                          "2027-02-30", "2027-13-01", "2027-00-10", "2027-01-00", "1899-12-31", "+027-01-03",
                          "-027-01-03", "2027-0a-03", "20270103", "2027-01-03T00"}) {
    EXPECT_FALSE(rules::ParseDate(bad).has_value()) << '"' << bad << '"';
  }
}

// The week: a gentle Monday up to a hard Sunday, bigger boards later in the week, stars on Tuesday and Friday;
// each date asks for its day's depth give or take one, and the same date always gets the same plan.
TEST(DailyCurve, TheWeekClimbs) {
  int previous = 0;
  for (int d = 0; d < 7; ++d) {
    const rules::DailyShape& shape = rules::ShapeOf(static_cast<Weekday>(d));
    EXPECT_GT(shape.moves, previous) << rules::ToString(shape.weekday);
    previous = shape.moves;
    EXPECT_EQ(shape.mode == LevelMode::Star, shape.weekday == Weekday::Tuesday || shape.weekday == Weekday::Friday);
  }
  EXPECT_EQ(rules::ShapeOf(Weekday::Monday).size, 5);
  EXPECT_EQ(rules::ShapeOf(Weekday::Sunday).size, 7);

  const int first = rules::DayNumber({2027, 1, 4});
  uint64_t lastSeed = 0;
  for (int day = first; day < first + 28; ++day) {
    const rules::DailyPlan plan = rules::PlanFor(rules::DateOfDay(day));
    const rules::DailyShape& shape = rules::ShapeOf(plan.weekday);
    SCOPED_TRACE(rules::FormatDate(plan.date));
    EXPECT_EQ(plan.weekday, rules::WeekdayOf(day));
    EXPECT_EQ(plan.board.mode, shape.mode);
    EXPECT_EQ(plan.board.size, shape.size);
    EXPECT_LE(std::abs(plan.board.moves - shape.moves), 1);
    EXPECT_GT(plan.limits.maxWork, 0u);
    EXPECT_NE(plan.seed, lastSeed);
    lastSeed = plan.seed;
    const rules::DailyPlan again = rules::PlanFor(rules::DateOfDay(day));
    EXPECT_EQ(again.seed, plan.seed);
    EXPECT_EQ(again.board.moves, plan.board.moves);
  }
}

TEST(DailyPuzzle, NoBoardForAnImpossibleDate) {
  EXPECT_FALSE(rules::MakeDailyPuzzle({2027, 2, 29}).has_value());
  EXPECT_FALSE(rules::MakeDailyPuzzle({1899, 12, 31}).has_value());
}

nlohmann::json ReadTable() {
  std::ifstream in(TILEPATH_SOURCE_DIR "/tests/data/daily_boards.json", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return nlohmann::json::parse(text.str());
}

// The table both builds are checked against: every date gives the recorded board, and the board's target is
// its optimum: a finish in that many moves exists and none in one fewer, searched without any budget.
TEST(DailyPuzzle, TableOfDates) {
  const nlohmann::json table = ReadTable();
  EXPECT_EQ(table.at("version").get<int>(), rules::kDailyVersion) << "remake the table (see its \"about\")";
  ASSERT_GE(table.at("boards").size(), 14u);
  for (const auto& entry : table.at("boards")) {
    const std::string date = entry.at("date").get<std::string>();
    SCOPED_TRACE(date);
    const auto parsed = rules::ParseDate(date);
    ASSERT_TRUE(parsed.has_value());
    const auto puzzle = rules::MakeDailyPuzzle(*parsed);
    ASSERT_TRUE(puzzle.has_value());
    const Level& level = puzzle->level;
    EXPECT_EQ(rules::BoardFingerprint(level), entry.at("fingerprint").get<std::string>());
    EXPECT_EQ(rules::ToString(puzzle->plan.weekday), entry.at("weekday").get<std::string>());
    EXPECT_EQ(ToString(level.mode), entry.at("mode").get<std::string>());
    EXPECT_EQ(level.size, entry.at("size").get<int>());
    EXPECT_EQ(level.targetMove, entry.at("target").get<int>());

    const rules::BoardState start = rules::BoardState::FromLevel(level);
    EXPECT_FALSE(start.CheckPath().complete);
    rules::SolveOptions o;
    o.allStars = level.mode == LevelMode::Star;
    o.maxMoves = level.targetMove;
    const auto finish = rules::Solve(start, o);
    ASSERT_TRUE(finish.solved()) << rules::ToString(finish.status);
    EXPECT_EQ(finish.moves, level.targetMove);
    o.maxMoves = level.targetMove - 1;
    EXPECT_EQ(rules::Solve(start, o).status, rules::SolveStatus::BeyondLimit);
    // The hint route is one an optimal finish ends on.
    o.maxMoves = level.targetMove;
    for (const tp::Vec3& c : level.hintPath) o.route.push_back(rules::Cell::FromVec3(c));
    EXPECT_EQ(rules::Solve(start, o).moves, level.targetMove);
    if (level.mode == LevelMode::Star) {
      int stars = 0;
      for (const TileP& t : level.maps) stars += t.hasStar ? 1 : 0;
      EXPECT_EQ(stars, 3);
    }
  }
}

}  // namespace
