// CoinsAddedPopUp: shows an amount just won with a thank-you line, paid plain or doubled after another video; the
// framework's bonus for watching another video belongs to that doubled claim, and the page says so.
#pragma once

#include "platform/engine/handle.h"
#include "platform/ui/text.h"
#include "retention/claim_page.h"

namespace retention {

class CoinsAddedPopUp : public ClaimPage {
 public:
  static inline tp::InstanceRef<CoinsAddedPopUp> instance;
  static constexpr float kDoubleCloseDelay = 0.5f;

  tp::Handle<tp::Text> Desc;
  tp::Handle<tp::Text> RewardDesc;
  // What the video claim pays when another video earns a bonus; hidden without one.
  tp::Handle<tp::Text> VideoBonusTxt;
  int gotCoins = 0;

  // The thank-you line for a reward kind; nullptr leaves the line as it was.
  static const char* ThankYouLine(retention::RewardDescType kind);

  void Open(int Coins, retention::RewardDescType rewardType);
  void ClaimBtnClick();
  void Claim2XBtnClick();

  void OnDestroy() override { instance.Withdraw(this); }

 protected:
  void Register() override { instance.Publish(this); }

 private:
  retention::RewardDescType kind_ = retention::RewardDescType::Other;
};

}  // namespace retention
