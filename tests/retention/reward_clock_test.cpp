// The reward clock: the stored date form bit for bit, reading it back across offsets, first start, damaged
// values and spans measured on an injected clock.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/store/player_prefs.h"
#include "retention/binary_date.h"
#include "retention/date_controller.h"
#include "retention/reward_clock.h"

using retention::DateController;

namespace {

using namespace retention;

// 2026-12-23 16:00:00 UTC.
constexpr std::int64_t kNoon = kUnixEpochTicks + std::int64_t{1'798'041'600} * kTicksPerSecond;

RewardClock::OffsetSource Fixed(std::int64_t hours) {
  return [hours](std::int64_t) { return hours * kTicksPerHour; };
}

TEST(BinaryDateTest, LocalTimesAreMarkedNegativeAndReadBack) {
  struct Case {
    std::int64_t localTicks;
    std::int64_t offsetHours;
    std::int64_t expectedLow;  // the UTC ticks in the low 62 bits
  };
  const Case cases[] = {
      {kNoon, 0, kNoon},
      {kNoon + 2 * kTicksPerHour, 2, kNoon},
      {kNoon - 5 * kTicksPerHour, -5, kNoon},
      // Near the start of the calendar with a positive offset the UTC ticks are negative: 2^62 is added.
      {kTicksPerHour, 3, kTicksCeiling - 2 * kTicksPerHour},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.localTicks);
    const std::int64_t binary = ToBinary(c.localTicks, Fixed(c.offsetHours));
    EXPECT_LT(binary, 0) << "bit 63 marks a local time";
    EXPECT_EQ(static_cast<std::int64_t>(static_cast<std::uint64_t>(binary) & kTicksMask), c.expectedLow);
    EXPECT_EQ(std::to_string(binary).front(), '-');
    EXPECT_EQ(FromBinary(binary, Fixed(c.offsetHours)), c.localTicks);
  }
}

TEST(BinaryDateTest, KnownTextsDecodeAndTheCeilingRuleAppliesOnlyWithinADay) {
  // The text the platform writes for 2026-12-23 16:00:00 local at UTC+0.
  const std::int64_t written = static_cast<std::int64_t>(static_cast<std::uint64_t>(kNoon) | kLocalMarker);
  const std::string text = std::to_string(written);
  ASSERT_EQ(ParseBinary(text), written);
  EXPECT_EQ(FromBinary(*ParseBinary(text), Fixed(0)), kNoon);
  EXPECT_EQ(FromBinary(*ParseBinary(text), Fixed(1)), kNoon + kTicksPerHour) << "read with the offset then";

  // Low bits above 2^62 minus one day wrap back below zero; exactly at that bound they do not.
  const auto marked = [](std::int64_t low) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(low) | kLocalMarker);
  };
  EXPECT_EQ(FromBinary(marked(kTicksCeiling - kTicksPerHour), Fixed(2)), kTicksPerHour);
  EXPECT_EQ(FromBinary(marked(kTicksCeiling - kTicksPerDay), Fixed(0)), kTicksCeiling - kTicksPerDay);

  for (const char* bad : {"", "abc", "12x", "-", "99999999999999999999", " 5"}) EXPECT_FALSE(ParseBinary(bad)) << bad;
}

class DateControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tp::PlayerPrefs::Install(nullptr);
    RewardClock::Reset();
    RewardClock::SetNowSource([this] { return now; });
    RewardClock::SetOffsetSource([this](std::int64_t utc) { return utc >= dstChange ? 2 * kTicksPerHour : kTicksPerHour; });
  }
  void TearDown() override { RewardClock::Reset(); }

  DateController* Start() {
    tp::GameObject* o = engine.persistentRoot().CreateChild("clock");
    auto* c = o->AddComponent<DateController>();
    engine.StepFrames(1);
    return c;
  }

  tp::Engine engine;
  std::int64_t now = kNoon;
  std::int64_t dstChange = kNoon + 1000 * kTicksPerDay;
};

TEST_F(DateControllerTest, FirstStartWritesBothOnceAndSpansFollowTheClock) {
  DateController* clock = Start();
  const std::string offline = tp::PlayerPrefs::GetString(DateController::kOfflineEarningsKey);
  EXPECT_EQ(tp::PlayerPrefs::GetString(DateController::kDailyGiftKey), offline);
  EXPECT_EQ(offline.front(), '-');
  EXPECT_EQ(clock->GetTimeSpanDifference_OfflineEarnings().ticks, 0);

  now += 25 * kTicksPerHour + 7;
  Start();  // a second start leaves them alone
  EXPECT_EQ(tp::PlayerPrefs::GetString(DateController::kOfflineEarningsKey), offline);
  EXPECT_EQ(clock->GetTimeSpanDifference_DailyGift().ticks, 25 * kTicksPerHour + 7) << "tick resolution";
  EXPECT_DOUBLE_EQ(clock->GetTimeSpanDifference_DailyGift().TotalHours(), 25 + 7e-7 / 3600);

  now -= 30 * kTicksPerHour;  // the device clock set back: a stored time later than now counts as now
  EXPECT_EQ(clock->GetTimeSpanDifference_DailyGift().ticks, 0);
}

TEST_F(DateControllerTest, AMissingDailyKeyReadsZeroAndADamagedOneReadsNowWithAWarning) {
  tp::PlayerPrefs::SetString(DateController::kOfflineEarningsKey, "not a date");
  DateController* clock = Start();
  EXPECT_FALSE(tp::PlayerPrefs::HasKey(DateController::kDailyGiftKey)) << "only the offline key decides";
  EXPECT_EQ(clock->GetTimeSpanDifference_DailyGift().ticks, 0);
  tp::LogCapture capture;
  EXPECT_EQ(clock->GetTimeSpanDifference_OfflineEarnings().ticks, 0);
  EXPECT_TRUE(capture.Contains("not a date"));
  EXPECT_EQ(capture.Count(tp::LogLevel::Warning), 1u);
}

TEST_F(DateControllerTest, ASpanAcrossADaylightSavingChangeIncludesTheOffsetChange) {
  DateController* clock = Start();
  clock->SetDailyGiftLastTime();
  dstChange = now + kTicksPerHour;
  now += 2 * kTicksPerHour;  // two real hours, one of them after the clocks went forward
  EXPECT_DOUBLE_EQ(clock->GetTimeSpanDifference_DailyGift().TotalHours(), 3);
}

}  // namespace
