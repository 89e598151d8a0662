// Time away, read against the device clock: what departures and returns earn, what a clock set back or far ahead
// earns or blocks, and stored values that cannot be what they say.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "flow/c_player_prefs.h"
#include "flow/currency/currency_controller.h"
#include "flow/level_number.h"
#include "flow/prefs.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/store/player_prefs.h"
#include "retention/date_controller.h"
#include "retention/notification_controller.h"
#include "retention/reward_clock.h"
#include "retention/time_away.h"

using rules::Const;
using flow::CPlayerPrefs;
using flow::CurrencyController;
using flow::CurrentLevelNumber;
using flow::Prefs;
using retention::DateController;
using retention::NotificationController;

namespace retention_test {
namespace {

using retention::kTicksPerHour;
using retention::RewardClock;
using retention::TimeAway;

constexpr std::int64_t kStart = retention::kUnixEpochTicks + std::int64_t{1'798'041'600} * retention::kTicksPerSecond;
constexpr std::int64_t kYear = 365 * 24 * kTicksPerHour;

class TimeAwayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tp::PlayerPrefs::Install(nullptr);
    RewardClock::Reset();
    RewardClock::SetNowSource([this] { return real + clockError; });
    RewardClock::SetOffsetSource([](std::int64_t) { return std::int64_t{0}; });
    comeback = engine.persistentRoot().CreateChild("Comeback")->AddComponent<NotificationController>();
    clock = engine.persistentRoot().CreateChild("Clock")->AddComponent<DateController>();
    engine.StepFrames(1);  // the first start
  }
  void TearDown() override { RewardClock::Reset(); }

  // Leaves for `hours` of real time and comes back with the device clock `error` off; returns the comeback
  // bonus the return paid.
  int AwayFor(double hours, std::int64_t error = 0) {
    engine.BroadcastApplicationPause(true);
    real += static_cast<std::int64_t>(hours * static_cast<double>(kTicksPerHour));
    clockError = error;
    const int before = CurrencyController::GetBalance();
    engine.BroadcastApplicationPause(false);
    return CurrencyController::GetBalance() - before;
  }
  void Play(double hours) { real += static_cast<std::int64_t>(hours * static_cast<double>(kTicksPerHour)); }
  double DailyHours() { return clock->GetTimeSpanDifference_DailyGift().TotalHours(); }
  void ClaimDaily() { DateController::StoreNow(DateController::kDailyGiftKey); }

  tp::Engine engine;
  std::int64_t real = kStart;
  std::int64_t clockError = 0;
  NotificationController* comeback = nullptr;
  DateController* clock = nullptr;
};

TEST_F(TimeAwayTest, OnlyTimeAwayEarnsAndAKillInTheForegroundCountsNothing) {
  Play(3);
  EXPECT_EQ(TimeAway::UnpaidHours(), 0) << "three hours in front of the player earn nothing";
  AwayFor(2);
  EXPECT_DOUBLE_EQ(TimeAway::UnpaidHours(), 2);
  Play(3);
  AwayFor(1.5);
  EXPECT_DOUBLE_EQ(TimeAway::UnpaidHours(), 3.5) << "absences add up until a claim pays them";

  // Killed while playing: no departure was stored, so the next start counts no time since the last return.
  Play(10);
  comeback->ingame = false;  // a fresh start
  engine.BroadcastApplicationPause(false);
  EXPECT_DOUBLE_EQ(TimeAway::UnpaidHours(), 3.5);
}

TEST_F(TimeAwayTest, AClockSetBackEarnsNothingThenOrAtTheNextStart) {
  ClaimDaily();
  Play(1);
  // One session on a clock ten years behind.
  EXPECT_EQ(AwayFor(0.1, -10 * kYear), 0);
  EXPECT_NEAR(TimeAway::UnpaidHours(), 0, 1e-9) << "a time later than now counts as now";
  EXPECT_EQ(DailyHours(), 0);
  Play(1);
  // Back on the right clock an hour later: ten years between the stamps, one hour really away.
  EXPECT_EQ(AwayFor(1), 0) << "no comeback bonus for a clock put right";
  EXPECT_NEAR(TimeAway::UnpaidHours(), 1.1, 1e-9) << "the two real absences, nothing more";
  EXPECT_LT(DailyHours(), 24) << "no daily gift for it either";
  EXPECT_EQ(AwayFor(2), 0) << "nor at the start after";
  // Real time still counts.
  EXPECT_GT(AwayFor(100), 0) << "a real absence of four days pays";
}

TEST_F(TimeAwayTest, AClockFarAheadBlocksNothingOnceItIsRightAgain) {
  AwayFor(1, 10 * kYear);  // what this return pays cannot be told from ten real years away
  ClaimDaily();  // the gift taken on the clock ten years ahead
  Play(1);
  const double unpaid = TimeAway::UnpaidHours();
  AwayFor(1, 0);  // the clock put right
  EXPECT_EQ(DailyHours(), 0) << "a gift date later than now counts as now";
  EXPECT_EQ(TimeAway::UnpaidHours(), unpaid) << "no time away for the stamps from the future";
  AwayFor(25, 0);
  EXPECT_GE(DailyHours(), 24) << "the next day's gift comes a day later, not in ten years";
  const std::int64_t gift = *DateController::ReadLocal(DateController::kDailyGiftKey);
  EXPECT_LE(gift, RewardClock::LocalNowTicks()) << "the future date was brought back";
}

TEST_F(TimeAwayTest, StoredValuesThatCannotBeWhatTheySayPayNothingAndWarnOnce) {
  struct Case {
    const char* name;
    std::function<void()> store;
    int minPaid, maxPaid;
  };
  const double left = static_cast<double>((kStart - retention::kUnixEpochTicks) / retention::kTicksPerSecond);
  const Case cases[] = {
      {"bonuses past any drawn", [] { tp::PlayerPrefs::SetInt("noti_3_ruby", INT_MAX); }, 40, 60},
      {"a leave time that is no number",
       [] { tp::PlayerPrefs::SetString(NotificationController::kOutGameTimeKey, "yesterday"); }, 0, 0},
      {"a leave time in 1970", [] { CPlayerPrefs::SetDouble(NotificationController::kOutGameTimeKey, 0); }, 0, 0},
      {"a leave time past the calendar",
       [] { CPlayerPrefs::SetDouble(NotificationController::kOutGameTimeKey, 1e300); }, 0, 0},
      {"a leave time of another kind",
       [] { tp::PlayerPrefs::SetInt(NotificationController::kOutGameTimeKey, 5); }, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Away for 800 hours, every bonus drawn as 10, then the value damaged before the return.
    engine.BroadcastApplicationPause(true);
    for (auto set : {Prefs::SetNoti3Ruby, Prefs::SetNoti4Ruby, Prefs::SetNoti5Ruby, Prefs::SetNoti6Ruby,
                     Prefs::SetNoti7Ruby})
      set(10);
    CPlayerPrefs::SetDouble(NotificationController::kOutGameTimeKey, left);
    c.store();
    real += 800 * kTicksPerHour;
    tp::LogCapture log;
    const int before = CurrencyController::GetBalance();
    engine.BroadcastApplicationPause(false);
    const int paid = CurrencyController::GetBalance() - before;
    EXPECT_GE(paid, c.minPaid);
    EXPECT_LE(paid, c.maxPaid);
    EXPECT_EQ(log.Count(tp::LogLevel::Warning), 1u);
  }

  // Progress numbers far out of range: read as their defaults, no overflow on the way to the level number.
  tp::PlayerPrefs::SetInt("currentWorld", INT_MAX);
  tp::PlayerPrefs::SetInt("currentLevel", INT_MIN);
  EXPECT_EQ(CurrentLevelNumber(), 1);
  tp::PlayerPrefs::SetInt("currentWorld", Const::NUMWORLD);
  EXPECT_EQ(Prefs::currentWorld(), Const::NUMWORLD) << "past the last world is a place the game can be";
}

}  // namespace
}  // namespace retention_test
