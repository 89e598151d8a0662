// What the ad manager asks of the ad network controller: the requests and shows per ad kind, the rotation's
// fallback orders and loop counts it rebuilds, the banner flags it reads, and the rewarded-video handshake.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handle.h"

namespace ads {

class AdControllerLink {
 public:
  // Entries of the fallback orders.
  enum class AdType { Admob = 0, IronSource = 1 };

  virtual ~AdControllerLink() = default;

  virtual void RequestAdmobInterstitial() = 0;
  virtual void ShowAdmobInterstitial() = 0;
  virtual void RequestAdmobRewardedAd() = 0;
  virtual void ShowAdmobRewardedAd() = 0;
  // A rewarded video is loaded and can be shown now.
  virtual bool IsRewardedAdLoaded() const = 0;
  virtual void RequestAdmobBanner() = 0;
  virtual void ShowAdmobBannerAd() = 0;
  virtual void HideAdmobBannerAd() = 0;
  // An analytics event with one empty parameter.
  virtual void LogAdEvent(const std::string& name) = 0;

  // A banner of either network is loaded.
  bool IsBannerAdAvailable() const { return IsAdmobBannerAdLoaded || IsIronsourceBannerAdLoaded; }
  bool IsBannerLoadedOrShowing() const {
    return IsBannerAdAvailable() || IsShowingAdmobBannerAd || IsShowingIronsourceBannerAd;
  }

  // The rewarded-video handshake: the SDK reports the earned reward and the closing as two events in either
  // order; the pending reward callback runs at the second. The controller calls these from its handlers
  // (RewardShown when it shows the video).
  void RewardShown() { RewardCheckCount = 0; }
  void CountRewardEarned();
  void CountRewardClosed();

  int possibleInterstitialRequestTypeCount = 2;
  int possibleRewardedRequestTypeCount = 1;
  int possibleBannerRequestTypeCount = 1;
  int RequestInterstitialLoopCheckCount = 0;
  int RequestRewardedLoopCheckCount = 0;
  int RequestBannerLoopCheckCount = 0;
  std::vector<AdType> Interstital_Pref_Order{AdType::Admob, AdType::IronSource};
  std::vector<AdType> Rewarded_Pref_Order{AdType::Admob, AdType::IronSource};
  std::vector<AdType> Banner_Pref_Order{AdType::Admob, AdType::IronSource};

  bool IsAdmobBannerAdLoaded = false;
  bool IsShowingAdmobBannerAd = false;
  bool IsIronsourceBannerAdLoaded = false;
  bool IsShowingIronsourceBannerAd = false;
  // The last banner load cycle ended without a banner (no fill, no network); cleared by the next request.
  bool BannerLoadEndedUnfilled = false;
  bool IsVideoRewarded = false;
  int RewardCheckCount = 0;

  // The published controller: set by the controller when it becomes active (with the component that owns it,
  // so the link reads as empty once that component is gone).
  static void Publish(tp::Component* owner, AdControllerLink* link);
  static void Withdraw(const AdControllerLink* link);
  static AdControllerLink* Current();

 private:
  static inline tp::Handle<tp::Component> owner_;
  static inline AdControllerLink* current_ = nullptr;
};

}  // namespace ads
