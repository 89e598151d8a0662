// OfflineEarningsPage: the amount is fixed when the page opens; the claim sets the time away not yet paid back to
// zero, and a page left unclaimed takes nothing away.
#include "retention/offline_earnings_page.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/log.h"
#include "retention/time_away.h"
#include "retention/popup_motion.h"

namespace retention {

int OfflineEarningsPage::Earnings(double hours, int perHour) {
  // A clock set back gives a negative time away, which earns nothing rather than taking coins away.
  if (!(hours > 0) || perHour <= 0) return 0;
  const double whole = std::min(std::floor(hours), static_cast<double>(kCapHours));
  return static_cast<int>(whole) * perHour;
}

void OfflineEarningsPage::Open(double Hours) {
  tp::Log::Info("Hours=" + std::to_string(Hours));
  BeginOffer();
  offlineEarningcount = Earnings(Hours, retention::FrameworkLink::Settings().OfflineBonus_Hour);
  if (tp::Text* t = CoinsTxt.get()) t->SetText(std::to_string(offlineEarningcount));
  retention::FlyIn(PopUp.get(), {0, 0, 0}, {-1000, 0});
  retention::PopUpFrom(ClaimDouble.get(), 0.4f);
  retention::PopUpFrom(Claim.get(), 0.6f);
}

void OfflineEarningsPage::MarkPaid() { retention::TimeAway::MarkPaid(); }

void OfflineEarningsPage::ClaimBtnClick() { PayOnce(offlineEarningcount, retention::RewardType::Coins); }

void OfflineEarningsPage::Claim_DoubleClick() {
  PayWithVideo(offlineEarningcount, retention::RewardType::Coins);
}

}  // namespace retention
