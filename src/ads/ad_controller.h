// AdController: the one component that talks to the ad SDK. It loads, shows and releases the full-screen,
// rewarded and banner ads, keeps their state in flags, retries failed loads along a fallback order and logs
// every step to analytics. When ads appear is the ad manager's decision, not this controller's.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/services/ads_sdk.h"

class AdController : public tp::Component {
 public:
  // Only Admob is implemented; IronSource entries in a fallback order are never loaded or shown.
  enum class AdType { Admob = 0, IronSource = 1 };
  static const char* AdTypeName(AdType type);

  // What the controller needs of the ad manager, filled in by the manager; an empty entry is skipped.
  struct ManagerHooks {
    std::function<bool()> IsRwdAdBreakEnabled;
    // Calls the pending reward callback with `rewarded` and clears it; false when none was pending.
    std::function<bool(bool rewarded)> RunRewardCallback;
    std::function<void()> CheckNShowBannerAd;
    std::function<void()> RequestRewardVideo;
    std::function<void(const std::string&)> ShowToast;
  };
  static inline ManagerHooks manager;

  static inline tp::InstanceRef<AdController> Instance;

  // Ad-unit identifiers (the start-up scene may set others).
  std::string AdmobInterstialID = "tilepath-interstitial";
  std::string AdmobRewardedID = "tilepath-rewarded";
  std::string AdmobBannerID = "tilepath-banner";

  std::unique_ptr<tp::services::InterstitialAd> AdmobInterstitialAd;
  std::unique_ptr<tp::services::RewardedAd> AdmobRewardedAd;
  std::unique_ptr<tp::services::BannerView> AdmobBannerView;

  bool IsInterstitialAdRequested = false, IsRewardAdRequested = false, IsBannerAdRequested = false;
  bool IsAdmobBannerAdLoaded = false, IsShowingAdmobBannerAd = false;
  bool IsIronsourceBannerAdLoaded = false, IsShowingIronsourceBannerAd = false;

  int possibleInterstitialRequestTypeCount = 2, possibleRewardedRequestTypeCount = 1,
      possibleBannerRequestTypeCount = 1;
  int RequestInterstitialLoopCheckCount = 0, RequestRewardedLoopCheckCount = 0, RequestBannerLoopCheckCount = 0;
  AdType CurrentInterstitialAdType_Request = AdType::Admob, CurrentRewardAdType_Request = AdType::Admob,
         CurrentBannerAdType_Request = AdType::Admob;
  std::vector<AdType> Interstital_Pref_Order{AdType::Admob, AdType::IronSource};
  std::vector<AdType> Rewarded_Pref_Order{AdType::Admob, AdType::IronSource};
  std::vector<AdType> Banner_Pref_Order{AdType::Admob, AdType::IronSource};

  bool IsVideoRewarded = false;
  // Test switches: a full-screen or banner request skips the load and goes straight to the fallback step.
  bool InterstitalLoopRequestTest = true, RewardedLoopRequestTest = true, BannerLoopRequestTest = true;
  int RewardCheckCount = 0;

  void OnEnable() override { Instance.Publish(this); }
  void OnDisable() override { Instance.Withdraw(this); }
  void Start() override;
  void OnDestroy() override { DestroyAdmobBannerAd(); }

  void Init();

  void RequestAdmobInterstitial();
  void ShowAdmobInterstitial();
  void RequestAdmobRewardedAd();
  void ShowAdmobRewardedAd();
  void RequestAdmobBanner();
  void ShowAdmobBannerAd();
  void HideAdmobBannerAd();
  void HideAllBannerAds();
  void DestroyAdmobBannerAd();
  // A banner of either network is loaded.
  bool IsBannerAdAvailable() const;
  bool IsBannerLoadedOrShowing() const {
    return IsBannerAdAvailable() || IsShowingAdmobBannerAd || IsShowingIronsourceBannerAd;
  }
  // A rewarded video is loaded and can be shown now.
  bool IsRewardedAdLoaded() const { return AdmobRewardedAd && AdmobRewardedAd->IsLoaded(); }
  // An analytics event with one empty parameter (dropped while analytics is off).
  void LogAdEvent(const std::string& name);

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
  bool AdBreakMode() const;
  void Toast(const std::string& message) const;
  // Runs the pending reward callback once both reward events of a video have arrived.
  void FinishReward(bool rewarded, const std::string& exceptionPrefix);
};
