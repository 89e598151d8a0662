// SocialBtnsController: one social-network button at a time, leading to the publisher's page on that network
// with an optional coin reward, moving on to the next network not yet visited.
#pragma once

#include <array>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"
#include "platform/ui/text.h"
#include "retention/framework_link.h"
#include "support/popup_page.h"

class SocialBtnsController : public support::PopUpPage {
 public:
  static inline tp::InstanceRef<SocialBtnsController> instance;
  static constexpr const char* kRotationKey = "ScocialBtnType";
  static constexpr int kNetworks = ads::kSocialNetworkCount;

  tp::Handle<tp::GameObject> FacebookBtn, YoutubeBtn, TwitterBtn, InstagramBtn;
  tp::Handle<tp::Text> FBCoinsTxt, YoutubeCoinsTxt, TwitterCoinsTxt, InstagramCoinsTxt;
  int FBRewardCoins = 0, YoutubeRewardCoins = 0, TwitterRewardCoins = 0, InstagramRewardCoins = 0;
  // 0 Facebook, 1 YouTube, 2 Twitter, 3 Instagram.
  int BtnType = 0;

  // The settings key that records a visit to a network.
  static const char* UsedKey(retention::SocialNetwork network);
  static bool Used(retention::SocialNetwork network);

  void Open();
  void Close() { gameObject()->SetActive(false); }
  // A button in a corner of the screen, never over it: it keeps neither the back key nor the screen's offers.
  bool IsOpen() const override { return false; }
  support::PageName Name() const override { return support::PageName::SocialButtons; }
  bool OpenByName() override {
    Open();
    return true;
  }
  void CloseByName() override { Close(); }
  void hideAllBtns();
  void GetBtnDisplay();
  void FacebookBtnClick() { Click(retention::SocialNetwork::Facebook, FBRewardCoins); }
  void YoutubeBtnClick() { Click(retention::SocialNetwork::Youtube, YoutubeRewardCoins); }
  void TwitterBtnClick() { Click(retention::SocialNetwork::Twitter, TwitterRewardCoins); }
  void InstagramBtnClick() { Click(retention::SocialNetwork::Instagram, InstagramRewardCoins); }
  // The button shown now, or nullptr.
  tp::GameObject* ShownButton() const;

  void OnEnable() override;
  void OnDestroy() override { instance.Withdraw(this); }

 private:
  // The stored rotation position: 0..3, or 4 after Instagram; anything else reads as 0.
  static int StoredRotation();
  std::array<tp::GameObject*, kNetworks> Buttons() const;
  void Click(retention::SocialNetwork network, int coins);
};
