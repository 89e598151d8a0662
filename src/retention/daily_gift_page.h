// DailyGiftPage: the daily bonus pop-up: flies in, shows the amount, pays it plain or doubled after a video.
#pragma once

#include "platform/engine/handle.h"
#include "platform/ui/text.h"
#include "retention/claim_page.h"

namespace retention {

class DailyGiftPage : public ClaimPage {
 public:
  static inline tp::InstanceRef<DailyGiftPage> Instance;

  tp::Handle<tp::GameObject> CloseBtn;
  std::function<void()> BackKeyAction() override { return WhenTappable(CloseBtn, [this] { Close(); }); }
  tp::Handle<tp::Text> RewardValueTxt;
  int CoinsCount = 0;

  void Open();
  void ClaimBtnClick();
  void ClaimVideoBtnClick();

  void OnDestroy() override { Instance.Withdraw(this); }

 protected:
  void MarkPaid() override;
  void Register() override { Instance.Publish(this); }
};

}  // namespace retention
