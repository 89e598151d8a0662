// ClaimPage: pays once per opening, whichever button or video answers first.
#include "retention/claim_page.h"

#include <algorithm>
#include <climits>

#include "ads/ad_manager.h"
#include "platform/store/player_prefs.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "support/timer.h"

using support::Timer;
using ads::AdManager;

namespace retention {

namespace {

// Settles one offer per opening. BeginOffer clears claimed_ and shows the page; the plain and
// video paths then end in PayOnce, where the first arrival sets claimed_, credits the coins and
// sees to the close. Video answers and the delayed close carry the opening_ they were created
// under and give up when the page has since moved on.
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
  // An effect still on from the last claim would not be enabled anew by PayOnce, so it goes off
  // first.
  if (tp::GameObject* effect = CoinEffect.get()) effect->SetActive(false);
  SetInteractable(Claim, true);
  SetInteractable(ClaimDouble, true);
}

// Compared before multiplying, so a large amount cannot overflow: 1073741823 gives 2147483646,
// while 1073741824 already gives INT_MAX.
int ClaimPage::Doubled(int amount) { return amount > INT_MAX / 2 ? INT_MAX : 2 * amount; }

int ClaimPage::VideoBonus() { return std::max(0, retention::FrameworkLink::Settings().RewardToWatchAnotherVideo); }

void ClaimPage::PayOnce(int amount, retention::RewardType kind, float closeDelay, retention::RewardDescType why) {
  if (claimed_) return;
  claimed_ = true;
  paidAmount_ = std::max(0, amount);
  SetInteractable(Claim, false);
  SetInteractable(ClaimDouble, false);
  {
    // Credited before it is announced: a kill after the toast cannot lose what it said.
    tp::PrefsTransaction write;
    MarkPaid();
    retention::FrameworkLink::AddCoins(paidAmount_, why, kind);
  }
  if (tp::GameObject* effect = CoinEffect.get()) effect->SetActive(true);
  retention::FrameworkLink::ShowToast(std::to_string(paidAmount_) + AdManager::kRubiesAddedSuffix);
  if (closeDelay <= 0) {
    Close();
    return;
  }
  // A page reopened within the delay has a new opening_, so the old timer leaves the new offer
  // open.
  Timer::Schedule(this, closeDelay, tp::WhileAlive(this, [opening = opening_](ClaimPage& page) {
                    if (page.opening_ == opening) page.Close();
                  }));
}

void ClaimPage::PayWithVideo(int amount, retention::RewardType kind) {
  if (claimed_) return;
  retention::FrameworkLink::ShowRewardVideo(
      tp::WhileAlive(this, [opening = opening_, amount, kind](ClaimPage& page, bool rewarded) {
        if (page.opening_ != opening) return;
        page.PayOnce(rewarded ? Doubled(amount) : amount, rewarded ? retention::RewardType::DoubleCoins : kind);
      }));
}

void ClaimPage::PayDoubleOrNothing(int amount, float closeDelay, retention::RewardDescType why) {
  if (claimed_) return;
  retention::FrameworkLink::ShowRewardVideo(
      tp::WhileAlive(this, [opening = opening_, amount, closeDelay, why](ClaimPage& page, bool rewarded) {
        if (page.opening_ != opening || !rewarded) return;
        const int bonus = VideoBonus();
        const int doubled = Doubled(amount);
        // The bonus is at least 0, so INT_MAX - bonus cannot overflow where the plain sum could.
        // An amount of 50 with a bonus of 20 pays 120.
        page.PayOnce(doubled > INT_MAX - bonus ? INT_MAX : doubled + bonus, retention::RewardType::DoubleCoins,
                     closeDelay, why);
      }));
}

void ClaimPage::Close() {
  // Counted here too, so an answer that arrives while the page is hidden is already stale.
  ++opening_;
  gameObject()->SetActive(false);
}

}  // namespace retention
