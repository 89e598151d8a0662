// The reward clock: writes "now" in the stored date form and measures local wall-clock time since a stored value.
#include "retention/date_controller.h"

#include <optional>

#include "platform/engine/log.h"
#include "platform/store/player_prefs.h"
#include "retention/binary_date.h"
#include "retention/clock_guard.h"
#include "retention/reward_clock.h"
#include "retention/time_away.h"

using retention::RewardClock;

namespace retention {

namespace {

RewardClock::OffsetSource OffsetAt() { return [](std::int64_t utc) { return RewardClock::LocalOffsetTicks(utc); }; }

}  // namespace

double DateController::TimeSpan::TotalSeconds() const {
  return static_cast<double>(ticks) / static_cast<double>(retention::kTicksPerSecond);
}

void DateController::StoreNow(const std::string& key) {
  const std::int64_t binary = retention::ToBinary(RewardClock::LocalNowTicks(), OffsetAt());
  tp::PlayerPrefs::SetString(key, std::to_string(binary));
}

void DateController::SetDailyGiftLastTime() { StoreNow(kDailyGiftKey); }
void DateController::SetOfflineEarningLastTime() { StoreNow(kOfflineEarningsKey); }

std::optional<std::int64_t> DateController::ReadLocal(const std::string& key) {
  if (!tp::PlayerPrefs::HasKey(key)) return std::nullopt;
  const std::string text = tp::PlayerPrefs::GetString(key);
  if (std::optional<std::int64_t> binary = retention::ParseBinary(text))
    return retention::FromBinary(*binary, OffsetAt());
  // A damaged value must not pay out days of rewards, nor block them for ever: the caller reads it as "now",
  // and the next write puts a good one there.
  tp::Log::Warning("DateController: \"" + key + "\" holds \"" + text + "\", which is not a date; reading it as now");
  return std::nullopt;
}

DateController::TimeSpan DateController::Since(const std::string& key) {
  const std::int64_t now = RewardClock::LocalNowTicks();
  // A missing or damaged key reads as now: no time has passed. A time later than now counts as now.
  const std::int64_t then = retention::ClockGuard::CountFrom(ReadLocal(key).value_or(now), now);
  const TimeSpan span{now - then};
  tp::Log::Info("DateController: " + key + " " + retention::FormatLocalTicks(then) + ", now " +
                retention::FormatLocalTicks(now));
  tp::Log::Info("DateController: span " + std::to_string(span.TotalSeconds()) + " s, " +
                std::to_string(span.TotalMinutes()) + " min, " + std::to_string(span.TotalHours()) + " h");
  return span;
}

DateController::TimeSpan DateController::GetTimeSpanDifference_DailyGift() { return Since(kDailyGiftKey); }
DateController::TimeSpan DateController::GetTimeSpanDifference_OfflineEarnings() { return Since(kOfflineEarningsKey); }

void DateController::SaveTimingsOnFirstStart() {
  if (checked_) return;
  checked_ = true;
  if (!tp::PlayerPrefs::HasKey(kOfflineEarningsKey)) {
    tp::PrefsTransaction write;
    tp::Log::Info("------------------- Saving timings for the first time");
    SetOfflineEarningLastTime();
    SetDailyGiftLastTime();
    // This start is in the foreground: its time is not time away.
    tp::PlayerPrefs::SetString(retention::TimeAway::kCountedKey, tp::PlayerPrefs::GetString(kOfflineEarningsKey));
  } else {
    tp::Log::Info("---------------- Timings already saved");
  }
}

}  // namespace retention
