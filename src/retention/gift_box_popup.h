// GiftBoxPopUp: a gift box opened for a rewarded video; it holds one of the configured amounts, drawn at random.
#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"
#include "support/popup_page.h"

class GiftBoxPopUp : public support::PopUpPage {
 public:
  static inline tp::InstanceRef<GiftBoxPopUp> instance;

  tp::Handle<tp::GameObject> PopUp;
  tp::Handle<tp::GameObject> ContinueBtn;
  tp::Handle<tp::GameObject> NoThanksBtn;

  // One entry of `coins`, each equally likely; 0 for an empty list.
  static int Draw(const std::vector<int>& coins);

  void Open();
  void ContinueBtnClick();
  void NoThanksBtnClick() { Close(); }
  void Close();
  bool IsOpen() const override { return gameObject()->activeSelf(); }
  std::function<void()> BackKeyAction() override { return WhenTappable(NoThanksBtn, [this] { NoThanksBtnClick(); }); }
  support::PageName Name() const override { return support::PageName::GiftBox; }
  bool OpenByName() override {
    Open();
    return true;
  }

  void Awake() override;
  void OnDestroy() override { instance.Withdraw(this); }

 private:
  int opening_ = 0;
};
