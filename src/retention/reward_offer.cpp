// RewardOffer: the check that decides which time-based reward the home screen offers.
#include "retention/reward_offer.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "retention/daily_gift_page.h"
#include "retention/date_controller.h"
#include "retention/offline_earnings_page.h"
#include "retention/retention_pages.h"
#include "retention/time_away.h"
#include "support/timer.h"

// The daily gift wins when both are due: 30 and 5 hours give DailyGift, 23.9 and 1 give
// OfflineEarnings. Both limits are inclusive.
RewardOffer::Choice RewardOffer::Decide(double dailyHours, double offlineHours) {
  if (dailyHours >= kDailyGiftHours) return Choice::DailyGift;
  if (offlineHours >= kOfflineEarningsHours) return Choice::OfflineEarnings;
  return Choice::None;
}

// Schedules a single check; if that one finds the screen busy, nothing here tries again.
void RewardOffer::Start() { Timer::Schedule(this, kCheckDelay, tp::WhileAlive(this, &RewardOffer::Check)); }

RewardOffer::Choice RewardOffer::Check() {
  DateController* clock = DateController::Instance.get();
  if (!clock || OfferedThisStart() || SomethingElseShowing()) return Choice::None;
  // Has to come before the gift's time span is read, since a first start may have no times stored.
  clock->SaveTimingsOnFirstStart();
  const double daily = clock->GetTimeSpanDifference_DailyGift().TotalHours();
  const double offline = retention::TimeAway::UnpaidHours();
  const Choice choice = Decide(daily, offline);
  // A due gift without its page ends in None; it doesn't fall back to the offline earnings, and
  // the start stays unmarked.
  if (choice == Choice::DailyGift && DailyGiftPage::Instance) {
    MarkOffered();
    DailyGiftPage::Instance->Open();
    return choice;
  }
  if (choice == Choice::OfflineEarnings && OfflineEarningsPage::Instance) {
    MarkOffered();
    // Passes on the very hours the choice was based on.
    OfflineEarningsPage::Instance->Open(offline);
    return choice;
  }
  return Choice::None;
}

bool RewardOffer::OfferedThisStart() {
  tp::Engine* engine = tp::Engine::current();
  return engine && offeredIn_ == &engine->persistentRoot();
}

void RewardOffer::MarkOffered() {
  if (tp::Engine* engine = tp::Engine::current()) offeredIn_ = &engine->persistentRoot();
}

// ScreenBusy looks for the settings panel in the active scene; the second call looks in the scene
// this object belongs to.
bool RewardOffer::SomethingElseShowing() const {
  return retention::ScreenBusy() || retention::SettingsPanelOpen(gameObject());
}
