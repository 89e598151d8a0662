// Today's daily puzzle is made once: a later start reads it from the stored code; a stored row of another day,
// another version or a damaged or foreign code is made again; an earlier day's board is made but never stored.
#include <gtest/gtest.h>

#include "flow/daily/daily_today.h"
#include "flow/daily/puzzle_of_the_day.h"
#include "platform/engine/log.h"
#include "platform/store/player_prefs.h"
#include "puzzle/rules/daily/daily_curve.h"
#include "puzzle/rules/daily/daily_puzzle.h"
#include "puzzle/rules/level_code.h"

namespace {

using daily::PuzzleOfTheDay;

class PuzzleOfTheDayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tp::PlayerPrefs::Install(nullptr);
    PuzzleOfTheDay::ForgetMade();
    daily::Today::SetSource([this] { return today_; });
  }
  void TearDown() override {
    daily::Today::SetSource(nullptr);
    PuzzleOfTheDay::ForgetMade();
  }
  // Asks for `date`'s level as a fresh start would; whether the generator ran.
  bool MadeNow(const rules::CalendarDate& date, LevelPtr* out = nullptr) {
    PuzzleOfTheDay::ForgetMade();
    tp::LogCapture log;
    LevelPtr level = PuzzleOfTheDay::LevelFor(date);
    EXPECT_NE(level, nullptr);
    if (out) *out = level;
    return log.Contains("Daily: made the puzzle of " + rules::FormatDate(date));
  }
  rules::CalendarDate today_{2027, 1, 6};
};

TEST_F(PuzzleOfTheDayTest, MadeOnceAndReadBackFromTheStore) {
  LevelPtr made, read;
  EXPECT_TRUE(MadeNow(today_, &made));
  EXPECT_FALSE(PuzzleOfTheDay::LevelFor(today_) == nullptr);
  EXPECT_TRUE(PuzzleOfTheDay::Ready(today_));
  EXPECT_FALSE(MadeNow(today_, &read)) << "the stored code serves a later start";
  EXPECT_EQ(*read, *made);
  EXPECT_EQ(rules::BoardFingerprint(*read), rules::BoardFingerprint(rules::MakeDailyPuzzle(today_)->level));
}

TEST_F(PuzzleOfTheDayTest, StoredRowsThatDoNotFitAreMadeAgain) {
  LevelPtr made;
  ASSERT_TRUE(MadeNow(today_, &made));
  const std::string stored = tp::PlayerPrefs::GetString(PuzzleOfTheDay::kStoredKey);
  const std::string code = rules::EncodeLevel(*made).value();
  const std::string version = std::to_string(rules::kDailyVersion);
  // The same board as a Star level: not what Wednesday's curve makes.
  Level other = *made;
  other.mode = LevelMode::Star;
  const std::string foreign = rules::EncodeLevel(other).value();
  std::string damaged = code;
  damaged.back() = damaged.back() == '0' ? '1' : '0';
  for (const std::string& row : {version + " 2027-01-05 " + code, std::to_string(rules::kDailyVersion + 1) + " 2027-01-06 " + code,
                                 version + " 2027-01-06 " + damaged,
                                 version + " 2027-01-06 " + foreign, version + " 2027-01-06", std::string("garbage")}) {
    tp::PlayerPrefs::SetString(PuzzleOfTheDay::kStoredKey, row);
    LevelPtr again;
    EXPECT_TRUE(MadeNow(today_, &again)) << row;
    EXPECT_EQ(*again, *made) << row;
    EXPECT_EQ(tp::PlayerPrefs::GetString(PuzzleOfTheDay::kStoredKey), stored) << "stored again, as made";
  }
}

TEST_F(PuzzleOfTheDayTest, AnEarlierDayIsNotStored) {
  ASSERT_TRUE(MadeNow(today_));
  const std::string stored = tp::PlayerPrefs::GetString(PuzzleOfTheDay::kStoredKey);
  EXPECT_TRUE(MadeNow({2027, 1, 3}));
  EXPECT_EQ(tp::PlayerPrefs::GetString(PuzzleOfTheDay::kStoredKey), stored);
  EXPECT_EQ(PuzzleOfTheDay::LevelFor({2027, 2, 30}), nullptr);
}

}  // namespace
