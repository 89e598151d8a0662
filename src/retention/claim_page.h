// ClaimPage: the part the coin-gift pop-ups share: an amount on offer, claimed plain or doubled after a video,
// paid once per opening, announced in a toast, with a coin effect and a close 1.5 s later.
#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"
#include "platform/ui/text.h"
#include "retention/framework_link.h"

class ClaimPage : public tp::Component {
 public:
  static constexpr float kCloseDelay = 1.5f;
  static constexpr const char* kAddedSuffix = " rubies added successfully";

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
  bool IsOpen() const { return gameObject()->activeSelf(); }
  // The page has paid this opening; later presses and videos change nothing.
  bool claimed() const { return claimed_; }
  // What this opening paid (0 until it paid).
  int paidAmount() const { return paidAmount_; }

 protected:
  virtual void Register() = 0;
  // Shows the page for a new offer: nothing claimed yet, no effect.
  void BeginOffer();
  // Pays `amount` once: coin effect, close `closeDelay` seconds later (0: at once), toast, coins to the
  // framework's hook.
  void PayOnce(int amount, retention::RewardType kind, float closeDelay = kCloseDelay,
               retention::RewardDescType why = retention::RewardDescType::Other);
  // Asks for a video; a watched one pays twice `amount`, a refused one pays `amount`. Whichever answer comes
  // first pays; a second video, or one answering after the page closed, pays nothing.
  void PayWithVideo(int amount, retention::RewardType kind);
  // The same with its own close delay; a refused video then pays nothing and leaves the page as it was.
  void PayDoubleOrNothing(int amount, float closeDelay, retention::RewardDescType why);

 private:
  bool claimed_ = false;
  int paidAmount_ = 0;
  int opening_ = 0;  // bumps at every opening, so a late video answer for an earlier one pays nothing
};
