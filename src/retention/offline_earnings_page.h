// OfflineEarningsPage: pays for time away: whole hours at a fixed rate, capped at five hours, plain or doubled
// after a video. It has no close button: a claim closes it.
#pragma once

#include "platform/engine/handle.h"
#include "platform/ui/text.h"
#include "retention/claim_page.h"

namespace retention {

class OfflineEarningsPage : public ClaimPage {
 public:
  static inline tp::InstanceRef<OfflineEarningsPage> Instance;
  static constexpr int kCapHours = 5;

  tp::Handle<tp::Text> CoinsTxt;
  int offlineEarningcount = 0;

  // The amount `hours` away earns at `perHour` coins an hour; never negative.
  static int Earnings(double hours, int perHour);

  void Open(double Hours);
  void ClaimBtnClick();
  void Claim_DoubleClick();

  void OnDestroy() override { Instance.Withdraw(this); }

 protected:
  void MarkPaid() override;
  void Register() override { Instance.Publish(this); }
};

}  // namespace retention
