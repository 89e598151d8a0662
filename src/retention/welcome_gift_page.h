// WelcomeGiftPage: the first launch's gift on the start-up screen; claiming or closing it continues the start-up.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"
#include "platform/ui/text.h"
#include "support/popup_page.h"

class WelcomeGiftPage : public support::PopUpPage {
 public:
  static inline tp::InstanceRef<WelcomeGiftPage> instance;
  // Set once the page has been closed (claimed or not), so only the first launch sees it.
  static constexpr const char* kOfferedKey = "WelcomeGiftOffered";

  tp::Handle<tp::GameObject> PopUp;
  tp::Handle<tp::GameObject> ClaimBtn;
  tp::Handle<tp::Text> Desc;
  // Shows the gift's rubies (WelcomeGiftReward) when the page opens.
  tp::Handle<tp::Text> RewardTxt;

  // True on the first launch: the gift has never been offered.
  static bool IsDue();

  void Open();
  // Pays the gift and announces what reached the balance, then closes.
  void claimBtnClick();
  // Hides the page and continues the start-up into the first game scene.
  void Close();
  bool IsOpen() const override { return gameObject()->activeSelf(); }
  // The start-up opens it only while it is due.
  support::PageName Name() const override { return support::PageName::WelcomeGift; }
  bool OpenByName() override;

  void Awake() override;
  void OnDestroy() override { instance.Withdraw(this); }

 private:
  bool paid_ = false;
};
