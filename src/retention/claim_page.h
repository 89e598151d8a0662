// ClaimPage: the part the coin-gift pop-ups share: an amount on offer, claimed plain or doubled after a video,
// paid once per opening, announced in a toast, with a coin effect and a close 1.5 s later. What the toast says
// is what is credited, and the credit and the page's mark that it was paid are one write of the store.
#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"
#include "platform/ui/text.h"
#include "retention/framework_link.h"
#include "support/popup_page.h"

class ClaimPage : public support::PopUpPage {
 public:
  static constexpr float kCloseDelay = 1.5f;

  tp::Handle<tp::GameObject> PopUp;
  tp::Handle<tp::GameObject> ClaimDouble;
  tp::Handle<tp::GameObject> Claim;
  // Shown on a claim.
  tp::Handle<tp::GameObject> CoinEffect;

  // Publishes the page's instance, then hides the page until it is opened.
  void Awake() override {
    Register();
    gameObject()->SetActive(false);
  }

  virtual void Close();
  bool IsOpen() const override { return gameObject()->activeSelf(); }
  // The page has paid this opening; later presses and videos change nothing.
  bool claimed() const { return claimed_; }
  // What this opening paid (0 until it paid).
  int paidAmount() const { return paidAmount_; }

 protected:
  virtual void Register() = 0;
  // Shows the page for a new offer: nothing claimed yet, no effect.
  void BeginOffer();
  // Twice `amount`, or the largest int when that is more.
  static int Doubled(int amount);
  // Called inside the credit's transaction: stores whatever says this offer was paid.
  virtual void MarkPaid() {}
  // Pays `amount` once: the coins to the framework's hook with the page's paid mark, in one write; then the
  // coin effect, the toast, and the close `closeDelay` seconds later (0: at once).
  void PayOnce(int amount, retention::RewardType kind, float closeDelay = kCloseDelay,
               retention::RewardDescType why = retention::RewardDescType::Other);
  // Asks for a video; a watched one pays twice `amount`, a refused one pays `amount`. Whichever answer comes
  // first pays; a second video, or one answering after the page closed, pays nothing.
  void PayWithVideo(int amount, retention::RewardType kind);
  // For another video after the one that brought the page: a watched one pays twice `amount` plus the
  // framework's bonus for watching another video (`VideoBonus`), after its own close delay; a refused one pays
  // nothing and leaves the page as it was.
  void PayDoubleOrNothing(int amount, float closeDelay, retention::RewardDescType why);
  static int VideoBonus();

 private:
  bool claimed_ = false;
  int paidAmount_ = 0;
  int opening_ = 0;  // bumps at every opening, so a late video answer for an earlier one pays nothing
};
