// DailyGiftPage: the claim uses up the day's offer; a page closed or left unclaimed is offered again.
#include "retention/daily_gift_page.h"

#include "retention/date_controller.h"
#include "retention/popup_motion.h"

namespace retention {

void DailyGiftPage::Open() {
  BeginOffer();
  retention::FlyIn(PopUp.get(), {0, 0, 0}, {-1000, 0});
  CoinsCount = retention::FrameworkLink::Settings().DailyBonus;
  if (tp::Text* t = RewardValueTxt.get()) t->SetText(std::to_string(CoinsCount));
  retention::PopUpFrom(ClaimDouble.get(), 0.6f);
  retention::PopUpFrom(Claim.get(), 0.8f);
  retention::PopUpFrom(CloseBtn.get(), 2.5f);
}

void DailyGiftPage::MarkPaid() { DateController::StoreNow(DateController::kDailyGiftKey); }

void DailyGiftPage::ClaimBtnClick() { PayOnce(CoinsCount, retention::RewardType::Coins); }

// A refused video still pays the plain amount here and closes the page after the usual delay.
void DailyGiftPage::ClaimVideoBtnClick() { PayWithVideo(CoinsCount, retention::RewardType::Coins); }

}  // namespace retention
