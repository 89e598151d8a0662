// NotificationController: departure and return, measured on the reward clock.
#include "retention/notification_controller.h"

#include <cmath>
#include <optional>

#include "ads/ad_manager.h"
#include "flow/c_player_prefs.h"
#include "flow/currency/currency_controller.h"
#include "flow/prefs.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/store/player_prefs.h"
#include "retention/clock_guard.h"
#include "retention/framework_link.h"
#include "retention/reward_clock.h"
#include "retention/time_away.h"

using ads::AdManager;
using flow::CPlayerPrefs;
using flow::CurrencyController;
using flow::Prefs;

namespace retention {

namespace {

// A leave time the game can have stored: from 2020 (before the game existed) to the end of year 9999.
constexpr double kEarliestLeave = 1'577'836'800;
constexpr double kLatestLeave = 253'402'300'799;

// The stored leave time, or nothing (with a warning) when it cannot be one.
std::optional<double> ReadLeaveTime(const char* key) {
  const std::optional<double> left = CPlayerPrefs::TryGetDouble(key);
  if (left && *left >= kEarliestLeave && *left <= kLatestLeave) return left;
  if (left) tp::Log::Warning("comeback: \"" + std::string(key) + "\" holds " + CPlayerPrefs::DoubleToString(*left) +
                             ", no time the game can have left at; nothing is paid for it");
  return std::nullopt;
}

}  // namespace

void NotificationController::Start() { Arrive(); }

void NotificationController::OnApplicationPause(bool paused) {
  if (paused) {
    Depart();
  } else {
    Arrive();
  }
}

void NotificationController::OnDestroy() {
  // Quitting counts as leaving; the component lives on the run's persistent objects, so this is the quit.
  Depart();
  instance.Withdraw(this);
}

void NotificationController::Depart() {
  if (!ingame) return;  // gone already (a quit while in the background leaves at the time it went there)
  tp::PrefsTransaction write;
  retention::TimeAway::Leave();
  OutGame();
}

void NotificationController::Arrive() {
  if (ingame) return;
  {
    tp::PrefsTransaction write;
    retention::TimeAway::Arrive();
    InGame();
  }
  // Told once, after the write that paid it has reached the disk.
  if (lastCredited > 0)
    retention::FrameworkLink::ShowToast(std::to_string(lastCredited) + AdManager::kRubiesAddedSuffix);
}

// Range yields 0 or 1, so the result is 10 or 15; the delay plays no part.
int NotificationController::PushFreeRuby(double /*delay*/) { return tp::Random::Range(0, 2) == 0 ? 10 : 15; }

void NotificationController::GiveFreeRuby(int num) { CurrencyController::CreditBalance(num); }

void NotificationController::OutGame() {
  ingame = false;
  tp::PrefsTransaction write;
  retention::ClockGuard::Observe(retention::RewardClock::LocalNowTicks());
  Prefs::SetNoti3Ruby(PushFreeRuby(NOTI_DELAY_3));
  Prefs::SetNoti4Ruby(PushFreeRuby(NOTI_DELAY_4));
  Prefs::SetNoti5Ruby(PushFreeRuby(NOTI_DELAY_5));
  Prefs::SetNoti6Ruby(PushFreeRuby(NOTI_DELAY_6));
  Prefs::SetNoti7Ruby(PushFreeRuby(NOTI_DELAY_7));
  CPlayerPrefs::SetDouble(kOutGameTimeKey, retention::RewardClock::LocalUnixSeconds());
}

void NotificationController::InGame() {
  if (ingame) return;
  ingame = true;
  lastCredited = 0;
  // The credits and the mark that this absence was counted are one write: a kill pays it once or not yet.
  tp::PrefsTransaction write;
  const std::int64_t now = retention::RewardClock::LocalNowTicks();
  retention::ClockGuard::Observe(now);
  if (!CPlayerPrefs::HasKey(kOutGameTimeKey)) return;
  const std::optional<double> left = ReadLeaveTime(kOutGameTimeKey);
  if (!left) return;  // the next departure writes a good one
  if (CPlayerPrefs::HasKey(kPaidOutGameTimeKey) && CPlayerPrefs::TryGetDouble(kPaidOutGameTimeKey) == left) return;
  // Counted whatever it pays: after a kill in the foreground the same time is found again, and the time played
  // since the return is no absence.
  CPlayerPrefs::SetDouble(kPaidOutGameTimeKey, *left);
  const auto leftTicks = retention::kUnixEpochTicks + std::llround(*left * retention::kTicksPerSecond);
  const double hours = static_cast<double>(now - retention::ClockGuard::CountFrom(leftTicks, now)) /
                       static_cast<double>(retention::kTicksPerHour);
  const std::pair<double, int> bonuses[] = {{NOTI_DELAY_3, Prefs::noti3Ruby()}, {NOTI_DELAY_4, Prefs::noti4Ruby()},
                                            {NOTI_DELAY_5, Prefs::noti5Ruby()}, {NOTI_DELAY_6, Prefs::noti6Ruby()},
                                            {NOTI_DELAY_7, Prefs::noti7Ruby()}};
  for (const auto& [threshold, bonus] : bonuses) {
    if (hours > threshold && bonus > 0) {
      GiveFreeRuby(bonus);
      lastCredited += bonus;
    }
  }
  if (lastCredited > 0)
    tp::Log::Info("---- comeback bonus " + std::to_string(lastCredited) + " after " + std::to_string(hours) + " h");
}

}  // namespace retention
