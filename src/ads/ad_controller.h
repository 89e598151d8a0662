// AdController: the one component that talks to the ad SDK. It loads, shows and releases the full-screen,
// rewarded and banner ads, keeps their state in flags, retries failed loads along a fallback order and logs
// every step to analytics. When ads appear is the ad manager's decision, not this controller's.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/ad_controller_link.h"
#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/services/ads_sdk.h"

namespace ads {

// The fallback orders, loop counts, banner flags and the reward handshake live in AdControllerLink, the face
// the ad manager sees.
class AdController : public tp::Component, public AdControllerLink {
 public:
  // Only Admob is implemented; IronSource entries in a fallback order are never loaded or shown.
  static const char* AdTypeName(AdType type);

  static inline tp::InstanceRef<AdController> Instance;

  // Ad-unit identifiers (the start-up scene may set others).
  std::string AdmobInterstialID = "tilepath-interstitial";
  std::string AdmobRewardedID = "tilepath-rewarded";
  std::string AdmobBannerID = "tilepath-banner";

  std::unique_ptr<tp::services::InterstitialAd> AdmobInterstitialAd;
  std::unique_ptr<tp::services::RewardedAd> AdmobRewardedAd;
  std::unique_ptr<tp::services::BannerView> AdmobBannerView;

  bool IsInterstitialAdRequested = false, IsRewardAdRequested = false, IsBannerAdRequested = false;
  AdType CurrentInterstitialAdType_Request = AdType::Admob, CurrentRewardAdType_Request = AdType::Admob,
         CurrentBannerAdType_Request = AdType::Admob;

  // Test switches: a full-screen or banner request skips the load and goes straight to the fallback step.
  bool InterstitalLoopRequestTest = true, RewardedLoopRequestTest = true, BannerLoopRequestTest = true;

  void OnEnable() override {
    Instance.Publish(this);
    Publish(this, this);
  }
  void OnDisable() override {
    Instance.Withdraw(this);
    Withdraw(this);
  }
  void Start() override;
  void OnDestroy() override { DestroyAdmobBannerAd(); }

  void Init();

  void RequestAdmobInterstitial() override;
  void ShowAdmobInterstitial() override;
  void RequestAdmobRewardedAd() override;
  void ShowAdmobRewardedAd() override;
  void RequestAdmobBanner() override;
  void ShowAdmobBannerAd() override;
  void HideAdmobBannerAd() override;
  void HideAllBannerAds();
  void DestroyAdmobBannerAd();
  bool IsRewardedAdLoaded() const override { return AdmobRewardedAd && AdmobRewardedAd->IsLoaded(); }
  // An analytics event with one empty parameter (dropped while analytics is off).
  void LogAdEvent(const std::string& name) override;

  void Request_NextPossible_InterstitialAd();
  void Request_NextPossible_RewardedAd();
  void Request_NextPossible_BannerAd();
  void Show_NextPossible_InterstitialAd();
  void Show_NextPossible_RewardAd();
  void Show_NextPossible_BannerAd();

  // SDK event handlers.
  void HandleInitCompleteAction(const tp::services::InitializationStatus& status);
  void Admob_HandleOnAdLoaded();
  void Admob_HandleOnAdFailedToLoad(const tp::services::AdError& error);
  void Admob_HandleOnAdOpened();
  void Admob_HandleOnAdClosed();
  void HandleRewardedAdLoaded();
  void HandleRewardedAdFailedToLoad(const tp::services::AdError& error);
  void HandleRewardedAdOpening();
  void HandleRewardedAdFailedToShow(const tp::services::AdError& error);
  void HandleUserEarnedReward(const tp::services::Reward& reward);
  void HandleRewardedAdClosed();
  void HandleOnBannerAdLoaded();
  void HandleOnBannerAdFailedToLoad(const tp::services::AdError& error);
  void HandleOnBannerAdOpened();
  void HandleOnBannerAdClosed();

 private:
  // The next network after `current` in `order`, wrapping; true when that is Admob (the one we can load).
  static bool NextIsAdmob(const std::vector<AdType>& order, AdType current);
  static bool AdBreakMode();
  static void Toast(const std::string& message);
};

}  // namespace ads
