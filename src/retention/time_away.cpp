// TimeAway: leave times and the unpaid time away, on the reward clock and its guard.
#include "retention/time_away.h"

#include <algorithm>
#include <optional>

#include "platform/engine/log.h"
#include "platform/store/player_prefs.h"
#include "retention/clock_guard.h"
#include "retention/date_controller.h"
#include "retention/reward_clock.h"

namespace retention {

void TimeAway::Leave() {
  tp::PrefsTransaction write;
  ClockGuard::Observe(RewardClock::LocalNowTicks());
  DateController::StoreNow(DateController::kOfflineEarningsKey);
  tp::PlayerPrefs::DeleteKey(kCountedKey);  // this absence is still to be counted
}

void TimeAway::Arrive() {
  tp::PrefsTransaction write;
  const std::int64_t now = RewardClock::LocalNowTicks();
  ClockGuard::Observe(now);
  // A gift date from a clock that was ahead would hold the daily gift back until that date comes round.
  if (std::optional<std::int64_t> gift = DateController::ReadLocal(DateController::kDailyGiftKey); gift && *gift > now)
    DateController::StoreNow(DateController::kDailyGiftKey);

  if (!tp::PlayerPrefs::HasKey(DateController::kOfflineEarningsKey)) return;  // the first start writes it
  const std::string left = tp::PlayerPrefs::GetString(DateController::kOfflineEarningsKey);
  // Back from a kill in the foreground: no departure since the last return, and the time played is no absence.
  if (tp::PlayerPrefs::HasKey(kCountedKey) && tp::PlayerPrefs::GetString(kCountedKey) == left) return;
  tp::PlayerPrefs::SetString(kCountedKey, left);
  const std::optional<std::int64_t> then = DateController::ReadLocal(DateController::kOfflineEarningsKey);
  if (!then) return;
  const std::int64_t seconds = (now - ClockGuard::CountFrom(*then, now)) / kTicksPerSecond;
  const int away = tp::PlayerPrefs::GetIntInRange(kAwayKey, 0, kMaxAwaySeconds, 0);
  const int total = static_cast<int>(std::min<std::int64_t>(kMaxAwaySeconds, away + seconds));
  tp::PlayerPrefs::SetInt(kAwayKey, total);
  tp::Log::Info("TimeAway: back after " + std::to_string(seconds) + " s; " + std::to_string(total) +
                " s away not yet paid");
}

double TimeAway::UnpaidHours() { return tp::PlayerPrefs::GetIntInRange(kAwayKey, 0, kMaxAwaySeconds, 0) / 3600.0; }

void TimeAway::MarkPaid() { tp::PlayerPrefs::SetInt(kAwayKey, 0); }

}  // namespace retention
