// ClaimPage: pays once per opening, whichever button or video answers first.
#include "retention/claim_page.h"

#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "support/timer.h"

namespace {

// Runs one offer from BeginOffer to Close, with every payment going through PayOnce, where
// claimed_ lets only the first one count. Video answers and the delayed close arrive later, so
// each captures opening_ and gives up if the number has changed. Both BeginOffer and Close raise
// it.
void SetInteractable(const tp::Handle<tp::GameObject>& object, bool on) {
  if (tp::GameObject* o = object.get())
    if (auto* b = o->GetComponent<tp::Button>()) b->SetInteractable(on);
}

}  // namespace

void ClaimPage::BeginOffer() {
  ++opening_;
  claimed_ = false;
  paidAmount_ = 0;
  gameObject()->SetActive(true);
  if (tp::GameObject* effect = CoinEffect.get()) effect->SetActive(false);
  SetInteractable(Claim, true);
  SetInteractable(ClaimDouble, true);
}

void ClaimPage::PayOnce(int amount, retention::RewardType kind, float closeDelay, retention::RewardDescType why) {
  if (claimed_) return;
  // Set before the toast and the coin hook run, so a call that comes back in here from them pays
  // nothing.
  claimed_ = true;
  // The announcement adds the bonus for watching another video; the credit is what the player is told.
  paidAmount_ = retention::FrameworkLink::Settings().RewardToWatchAnotherVideo + amount;
  SetInteractable(Claim, false);
  SetInteractable(ClaimDouble, false);
  if (tp::GameObject* effect = CoinEffect.get()) effect->SetActive(true);
  retention::FrameworkLink::ShowToast(std::to_string(paidAmount_) + kAddedSuffix);
  // The bonus is added after any doubling: with an amount of 50 and a bonus of 20, a plain claim
  // pays 70 and a doubled one 120, not 140.
  retention::FrameworkLink::AddCoins(paidAmount_, why, kind);
  if (closeDelay <= 0) {
    Close();
    return;
  }
  tp::Handle<ClaimPage> self(this);
  const int opening = opening_;
  Timer::Schedule(this, closeDelay, [self, opening] {
    // The player may close the page and open it again within the delay; the old timer must not
    // shut the new offer.
    if (ClaimPage* page = self.get(); page && page->opening_ == opening) page->Close();
  });
}

void ClaimPage::PayWithVideo(int amount, retention::RewardType kind) {
  if (claimed_) return;
  tp::Handle<ClaimPage> self(this);
  const int opening = opening_;
  retention::FrameworkLink::ShowRewardVideo([self, opening, amount, kind](bool rewarded) {
    ClaimPage* page = self.get();
    if (!page || page->opening_ != opening) return;
    // claimed_ may have been set while the video ran, and PayOnce checks it again.
    page->PayOnce(rewarded ? amount * 2 : amount, rewarded ? retention::RewardType::DoubleCoins : kind);
  });
}

void ClaimPage::PayDoubleOrNothing(int amount, float closeDelay, retention::RewardDescType why) {
  if (claimed_) return;
  tp::Handle<ClaimPage> self(this);
  const int opening = opening_;
  retention::FrameworkLink::ShowRewardVideo([self, opening, amount, closeDelay, why](bool rewarded) {
    ClaimPage* page = self.get();
    // A refusal returns before claimed_ is set, so the offer can still be claimed.
    if (!page || page->opening_ != opening || !rewarded) return;
    page->PayOnce(amount * 2, retention::RewardType::DoubleCoins, closeDelay, why);
  });
}

void ClaimPage::Close() {
  ++opening_;
  gameObject()->SetActive(false);
}
