// CoinsAddedPopUp: the plain claim closes at once, the doubled one half a second after its video.
#include "retention/coins_added_popup.h"

#include <climits>

#include "retention/popup_motion.h"

namespace retention {

// Fills the page for one won amount and leaves the paying to ClaimPage. Open keeps the amount and
// its kind in gotCoins and kind_, and the two click handlers read them from there, so Open has to
// run before either click.
const char* CoinsAddedPopUp::ThankYouLine(retention::RewardDescType kind) {
  using K = retention::RewardDescType;
  switch (kind) {
    case K::WelcomeGift: return nullptr;
    case K::WatchVideo: return "Thank you for Watching!";
    case K::Sharing: return "Thank you for Sharing!";
    case K::Rating: return "Thank you for Rating!";
    case K::Notification: return "";
    case K::Gift: return "Claim your gift.";
    case K::Other: return "";
  }
  // Reached only by a value outside the listed kinds; like WelcomeGift it leaves the text alone.
  return nullptr;
}

void CoinsAddedPopUp::Open(int Coins, retention::RewardDescType rewardType) {
  gotCoins = Coins;
  kind_ = rewardType;
  BeginOffer();
  if (const char* line = ThankYouLine(rewardType); line && Desc) Desc->SetText(line);
  if (tp::Text* t = RewardDesc.get()) t->SetText(std::to_string(Coins));
  if (tp::Text* t = VideoBonusTxt.get()) {
    const int bonus = VideoBonus();
    t->gameObject()->SetActive(bonus > 0);
    // The same capped sum as in PayDoubleOrNothing; change both together, or the page promises
    // another amount than it pays. 50 coins with a bonus of 20 read "2x + 20 = 120".
    t->SetText("Another video: 2x + " + std::to_string(bonus) + " = " +
               std::to_string(Doubled(Coins) > INT_MAX - bonus ? INT_MAX : Doubled(Coins) + bonus));
  }
  retention::FlyIn(PopUp.get(), {0, -20, 0}, {0, 1000});
  retention::PopUpTo(ClaimDouble.get(), 0.4f);
  retention::PopUpTo(Claim.get(), 2.5f);
}

void CoinsAddedPopUp::ClaimBtnClick() { PayOnce(gotCoins, retention::RewardType::Gift, 0, kind_); }

void CoinsAddedPopUp::Claim2XBtnClick() {
  PayDoubleOrNothing(gotCoins, kDoubleCloseDelay, kind_);
}

}  // namespace retention
