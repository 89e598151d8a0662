// NotificationController: departure and return, measured on the reward clock.
#include "retention/notification_controller.h"

#include "flow/c_player_prefs.h"
#include "flow/currency/currency_controller.h"
#include "flow/prefs.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "retention/reward_clock.h"

void NotificationController::OnApplicationPause(bool paused) {
  if (paused) {
    OutGame();
  } else {
    InGame();
  }
}

void NotificationController::OnDestroy() {
  // Quitting counts as leaving; the component lives on the run's persistent objects, so this is the quit.
  if (ingame) OutGame();
  instance.Withdraw(this);
}

// Range yields 0 or 1, so the result is 10 or 15; the delay plays no part.
int NotificationController::PushFreeRuby(double /*delay*/) { return tp::Random::Range(0, 2) == 0 ? 10 : 15; }

void NotificationController::GiveFreeRuby(int num) { CurrencyController::CreditBalance(num); }

// Draws the bonuses on leaving and stores them, so InGame pays amounts fixed before the absence.
void NotificationController::OutGame() {
  ingame = false;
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
  if (!CPlayerPrefs::HasKey(kOutGameTimeKey)) return;
  const double left = CPlayerPrefs::GetDouble(kOutGameTimeKey);
  // The departure time identifies the absence. The paid mark is a copy of the same number, so
  // exact comparison works and a restart without a new departure pays nothing twice.
  if (CPlayerPrefs::HasKey(kPaidOutGameTimeKey) && CPlayerPrefs::GetDouble(kPaidOutGameTimeKey) == left) return;
  const double hours = (retention::RewardClock::LocalUnixSeconds() - left) / 3600.0;
  const std::pair<double, int> bonuses[] = {{NOTI_DELAY_3, Prefs::noti3Ruby()}, {NOTI_DELAY_4, Prefs::noti4Ruby()},
                                            {NOTI_DELAY_5, Prefs::noti5Ruby()}, {NOTI_DELAY_6, Prefs::noti6Ruby()},
                                            {NOTI_DELAY_7, Prefs::noti7Ruby()}};
  for (const auto& [threshold, bonus] : bonuses) {
    // Bonuses add up: an absence beyond two thresholds holding 10 and 15 credits 25.
    if (hours > threshold && bonus > 0) {
      GiveFreeRuby(bonus);
      lastCredited += bonus;
    }
  }
  if (lastCredited > 0) {
    tp::Log::Info("---- comeback bonus " + std::to_string(lastCredited) + " after " + std::to_string(hours) + " h");
    // Marked only after a payment, so an absence too short for a bonus can still earn one if no
    // new departure replaces it.
    CPlayerPrefs::SetDouble(kPaidOutGameTimeKey, left);
  }
}
