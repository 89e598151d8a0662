// The advertising SDK stand-in: initialisation, full-screen, rewarded and banner ads per ad-unit id.
//
// Nothing goes to a network. Every SDK event is raised on a later engine frame (the network's latency, at
// least one frame; a load also takes its load time), in the order the stand-in decided it; without a network
// connection (Os::IsNetworkReachable) every load fails. Tests and the harness script the answers per ad-unit id
// or per kind. The on-screen overlays (AdOverlay) are drawn from the state at the bottom of MobileAds.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/event.h"
#include "platform/services/ads_types.h"

namespace tp::services {

namespace detail {
struct FullScreenCore;
struct BannerCore;
}  // namespace detail

// What interstitial and rewarded ads share. One object loads one ad at a time; after it was shown (or its
// show failed) it needs a new LoadAd. Destroying the object drops its pending events and takes it off screen.
class FullScreenAd {
 public:
  ~FullScreenAd();
  FullScreenAd(const FullScreenAd&) = delete;
  FullScreenAd& operator=(const FullScreenAd&) = delete;

  const std::string& adUnitId() const;
  void LoadAd(const AdRequest& request = {});
  bool IsLoaded() const;
  // Puts the loaded ad on screen; without one (or while another ad shows) raises OnAdFailedToShow instead.
  void Show();
  // Releases the ad now; the object then does nothing. The destructor does the same.
  void Destroy();

 protected:
  FullScreenAd(AdFormat format, std::string adUnitId);
  std::shared_ptr<detail::FullScreenCore> core_;

 public:
  // The events live with the ad's shared state, so a handler may release the ad object it is told about.
  Event<>& OnAdLoaded;
  Event<const AdError&>& OnAdFailedToLoad;
  Event<>& OnAdOpening;
  Event<const AdError&>& OnAdFailedToShow;
  Event<>& OnAdClosed;
};

class InterstitialAd : public FullScreenAd {
 public:
  explicit InterstitialAd(std::string adUnitId) : FullScreenAd(AdFormat::Interstitial, std::move(adUnitId)) {}
};

class RewardedAd : public FullScreenAd {
 public:
  explicit RewardedAd(std::string adUnitId);
  Event<const Reward&>& OnUserEarnedReward;
};

// A banner strip; it stays hidden until Show (a page that wants no banner never sees one).
class BannerView {
 public:
  BannerView(std::string adUnitId, AdSize size, AdPosition position);
  ~BannerView();
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;

  const std::string& adUnitId() const;
  void LoadAd(const AdRequest& request = {});
  bool IsLoaded() const;
  bool IsVisible() const;
  void Show();
  void Hide();
  void Destroy();

 private:
  std::shared_ptr<detail::BannerCore> core_;

 public:
  Event<>& OnAdLoaded;
  Event<const AdError&>& OnAdFailedToLoad;
  Event<>& OnAdOpening;  // the player tapped the banner
  Event<>& OnAdClosed;   // ... and came back
};

class MobileAds {
 public:
  static void SetRequestConfiguration(RequestConfiguration configuration);
  static RequestConfiguration GetRequestConfiguration();
  // `onComplete` runs on a later frame with the adapters' state.
  static void Initialize(std::function<void(const InitializationStatus&)> onComplete);
  static bool IsInitialized();

  // ---- the stand-in network: scripting (tests) -----------------------------------------------------------
  static void SetDefaultLatency(int frames);  // at least 1; 1 at start
  // Unscaled seconds every load takes unless its script says otherwise; 0.8 at start.
  static void SetDefaultLoadSeconds(double seconds);
  // A script for one unit wins over the script for its kind (ScriptFormat), which wins over the default.
  static void ScriptUnit(const std::string& adUnitId, AdUnitScript script);
  static void ScriptFormat(AdFormat format, AdUnitScript script);
  static AdUnitScript ScriptFor(const std::string& adUnitId, AdFormat format);
  static AdUnitScript ScriptForFormat(AdFormat format);
  // Forgets scripts, pending events, the shown ad, banners, configuration, notice listeners.
  static void Reset();

  // ---- the stand-in network: what the overlays use --------------------------------------------------------
  static std::optional<ShownAd> Shown();
  // The viewer sat the rewarded video out (the overlay's countdown ended).
  static void EarnShownReward();
  // The viewer closed the shown ad; its closed (and earned) events follow on later frames.
  static void CloseShown();
  static std::vector<BannerState> Banners();
  // The player tapped a visible banner of this unit: opening, then closed, on later frames.
  static void ClickBanner(const std::string& adUnitId);

  static Event<const ShownAd&>& OnShowOverlay();   // at Show, before the opening event
  static Event<>& OnCloseOverlay();                 // at CloseShown, or when the shown ad is released
  static Event<const BannerState&>& OnBannerChanged();

  // Events due so far are raised once per frame by a component the stand-in adds to the engine's
  // persistent root; the count of frames comes from the engine's time.
};

}  // namespace tp::services
