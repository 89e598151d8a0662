// RatePage: the star-rating pop-up: four or five stars lead to the store page, fewer to a thank-you; either way
// the game counts as rated. RateBtnHandler: a rate-us button that opens it until the game is rated.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"
#include "platform/ui/text.h"
#include "support/popup_page.h"

class RatePage : public support::PopUpPage {
 public:
  static inline tp::InstanceRef<RatePage> instance;
  // Raised when the player has rated, by either ending.
  static inline tp::Event<> RateSuccessCallBack;
  static constexpr const char* kRatedKey = "IsRated";
  static constexpr int kStoreStars = 4;

  tp::Handle<tp::GameObject> PopUp;
  std::vector<tp::Handle<tp::GameObject>> FillStars;
  tp::Handle<tp::GameObject> RateBtn;
  tp::Handle<tp::GameObject> ThankYouBtn;
  tp::Handle<tp::GameObject> CloseBtn;
  tp::Handle<tp::Text> Desc;

  static bool IsRated();
  // "market://details?id=" and the application's identifier.
  static std::string StoreAddress();

  void Open();
  void StarClick(int StarCount);
  void ThankYouClick();
  void RateClick();
  void Close();
  bool IsOpen() const override { return gameObject()->activeSelf(); }
  std::function<void()> BackKeyAction() override { return WhenTappable(CloseBtn, [this] { Close(); }); }
  support::PageName Name() const override { return support::PageName::Rate; }
  bool OpenByName() override {
    Open();
    return true;
  }

  void Awake() override;
  void OnDestroy() override { instance.Withdraw(this); }

 private:
  void MarkRated();
};

// On a button: opens the rating pop-up while the game is not rated, and turns off once it is.
class RateBtnHandler : public tp::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void RateClicked();
  void SuccessCallBack();
  void FailCallBack();

 private:
  void SetInteractable(bool on);
  int listener_ = 0;
};
