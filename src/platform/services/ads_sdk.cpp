// The advertising SDK stand-in: initialisation, full-screen, rewarded and banner ads per ad-unit id.
#include "platform/services/ads_sdk.h"

#include <algorithm>
#include <type_traits>

#include "platform/engine/log.h"
#include "platform/services/ads_network.h"
#include "platform/services/os.h"

namespace tp::services {

using detail::AdNetwork;
using detail::AdPhase;
using detail::BannerCore;
using detail::FullScreenCore;

const char* AdFormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Rewarded: return "rewarded";
    case AdFormat::Banner: return "banner";
  }
  // Reached only by a value outside the three enumerators, so callers that build log text from the
  // result never get a null pointer.
  return "interstitial";
}

namespace {

AdNetwork& Net() { return AdNetwork::Get(); }

// Takes the shown ad off screen (no SDK event: used when the ad object goes away while on screen).
void ScreenChanged() {
  if (Net().screenChanged) Net().screenChanged();
}

// The comparison is by core, not by ad-unit id, so releasing an ad that is not on screen leaves
// another ad's overlay open, even one of the same unit. The slot is emptied before the overlay
// event, so a listener that asks for the shown ad finds none.
void DropShown(const std::shared_ptr<FullScreenCore>& core) {
  if (Net().shown != core) return;
  Net().shown.reset();
  Net().closeOverlay.Invoke();
  ScreenChanged();
}

// Listeners get the state as it is at this call, so callers change phase or visibility first and
// notify afterwards.
void NotifyBanner(const BannerCore& core) {
  Net().bannerChanged.Invoke(core.State());
  ScreenChanged();
}

int Latency(const FullScreenCore& core) { return Net().LatencyFor(core.adUnitId, core.format); }

// The answer to a load: fill, no network or a scripted failure, after the unit's load time. The fill is
// decided per ad unit when the load starts; an empty ad-unit id never fills.
template <class Core>
void PostLoad(const std::shared_ptr<Core>& core, AdFormat format) {
  // Leaving Loaded at once makes IsLoaded false for the whole reload; an ad that was ready but not
  // shown is given up here.
  core->phase = AdPhase::Loading;
  // The posted answer carries this number. If LoadAd runs twice before an answer, say as
  // generations 4 and 5, the answer for 4 finds 5 in the core and is dropped, so the object hears
  // one result, for the latest load.
  unsigned generation = ++core->generation;
  AdUnitScript script = Net().ScriptFor(core->adUnitId, format);
  std::optional<AdError> error;
  // The first matching cause wins: an empty id reports an invalid request even when offline, and a
  // scripted failure is looked at only when there is a connection.
  if (core->adUnitId.empty())
    error = AdError{AdError::kInvalidRequest, "Invalid request: empty ad unit id"};
  else if (!Os::IsNetworkReachable())
    error = AdError{AdError::kNetworkError, "Network error: no connection"};
  else if (script.failToLoad)
    error = AdError{AdError::kNoFill, script.failMessage};
  int latency = Net().LatencyFor(core->adUnitId, format);
  double seconds = Net().LoadSecondsFor(core->adUnitId, format);
  // The closure shares ownership of the core, so the state and its events outlive the ad object
  // until the answer has run; the released flag then keeps it silent.
  Net().Post(latency, [core, generation, error, format] {
    if (core->released || core->generation != generation || core->phase != AdPhase::Loading) return;
    if (error) {
      // The phase changes before the event, so a handler may call LoadAd again from inside it and
      // the new Loading phase is not overwritten afterwards.
      core->phase = AdPhase::Idle;
      Log::Info(std::string("ads stand-in: ") + AdFormatName(format) + " " + core->adUnitId +
                " failed to load: " + error->message);
      core->failedToLoad.Invoke(*error);
      return;
    }
    core->phase = AdPhase::Loaded;
    // The branch must be resolved at compile time, because NotifyBanner does not accept a
    // full-screen core. Banner listeners hear of the change before the game's loaded handler runs,
    // and also for a hidden banner, whose state then says it is not visible.
    if constexpr (std::is_same_v<Core, BannerCore>) NotifyBanner(*core);
    core->loaded.Invoke();
  }, seconds);
}

// Leaves the phase alone; each caller decides whether the ad is still usable after the failure.
void PostShowFailure(const std::shared_ptr<FullScreenCore>& core, AdError error) {
  Net().Post(Latency(*core), [core, error] {
    if (!core->released) core->failedToShow.Invoke(error);
  });
}

void PostEarned(const std::shared_ptr<FullScreenCore>& core, const Reward& reward, int latency) {
  // Set when the reward is queued, not when it arrives. Otherwise a close in the frames between
  // would find no reward raised and queue a second one.
  core->earnedRaised = true;
  // Once the ad was closed the reward is the network's word already on its way: it arrives even when the
  // game released the ad in its closed handler. An ad released while on screen earns nothing.
  Net().Post(latency, [core, reward] {
    // Destroy does not touch the phase, which is what tells the two cases apart here: an ad
    // released on screen is still Showing, one closed through CloseShown is Used.
    if (!core->released || core->phase == AdPhase::Used) core->earned.Invoke(reward);
  });
}

}  // namespace

// ---- FullScreenAd ----------------------------------------------------------------------------------------------

FullScreenAd::FullScreenAd(AdFormat format, std::string adUnitId)
    : core_(std::make_shared<FullScreenCore>(FullScreenCore{.format = format, .adUnitId = std::move(adUnitId)})),
      OnAdLoaded(core_->loaded),
      OnAdFailedToLoad(core_->failedToLoad),
      OnAdOpening(core_->opening),
      OnAdFailedToShow(core_->failedToShow),
      OnAdClosed(core_->closed) {}

FullScreenAd::~FullScreenAd() { Destroy(); }

const std::string& FullScreenAd::adUnitId() const { return core_->adUnitId; }

void FullScreenAd::LoadAd(const AdRequest& /*request*/) {
  if (core_->released) return;
  // A load now would replace Showing with Loading on the core that is still on screen; CloseShown
  // would then set Used, and the answer to the load would be dropped without any event.
  if (core_->phase == AdPhase::Showing) {
    Log::Warning("ads stand-in: " + core_->adUnitId + " is on screen; load ignored");
    return;
  }
  PostLoad(core_, core_->format);
}

bool FullScreenAd::IsLoaded() const { return !core_->released && core_->phase == AdPhase::Loaded; }

void FullScreenAd::Show() {
  if (core_->released) return;
  if (core_->phase != AdPhase::Loaded) {
    PostShowFailure(core_, {AdError::kNotReady, "The ad has not loaded"});
    return;
  }
  // The network has one slot for all full-screen ads. The refused ad stays Loaded, so it can be
  // shown later without a new load.
  if (Net().shown) {
    PostShowFailure(core_, {AdError::kAlreadyShowing, "Another ad is on screen"});
    return;
  }
  AdUnitScript script = Net().ScriptFor(core_->adUnitId, core_->format);
  if (script.failToShow) {
    // A scripted show failure uses the ad up at once, so IsLoaded is false before the failure
    // event arrives and only a new LoadAd helps.
    core_->phase = AdPhase::Used;
    PostShowFailure(core_, {AdError::kInternal, "The ad could not be shown"});
    return;
  }
  core_->phase = AdPhase::Showing;
  // The same core serves again after each reload, so the reward marks of the previous showing must
  // go, or EarnShownReward would ignore the new one.
  core_->viewerEarned = false;
  core_->earnedRaised = false;
  // Filled before the overlay event, so a listener that calls MobileAds::Shown already finds this
  // ad.
  Net().shown = core_;
  bool rewarded = core_->format == AdFormat::Rewarded;
  Net().showOverlay.Invoke(
      ShownAd{core_->format, core_->adUnitId, script.reward, rewarded ? script.videoSeconds : 0});
  ScreenChanged();
  // The closure captures this copy rather than the ad object, which may be gone by the time the
  // event is due.
  auto core = core_;
  Net().Post(Latency(*core_), [core] {
    if (!core->released) core->opening.Invoke();
  });
}

void FullScreenAd::Destroy() {
  if (core_->released) return;
  // Marked before DropShown raises the overlay event. Queued opening, closed and failure events
  // check this flag and stay silent; a second call, such as the destructor's after an explicit
  // Destroy, returns early.
  core_->released = true;
  DropShown(core_);
}

RewardedAd::RewardedAd(std::string adUnitId)
    : FullScreenAd(AdFormat::Rewarded, std::move(adUnitId)), OnUserEarnedReward(core_->earned) {}

// ---- BannerView ------------------------------------------------------------------------------------------------

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position)
    : core_(std::make_shared<BannerCore>()),
      OnAdLoaded(core_->loaded),
      OnAdFailedToLoad(core_->failedToLoad),
      OnAdOpening(core_->opening),
      OnAdClosed(core_->closed) {
  core_->id = Net().nextBannerId++;
  core_->adUnitId = std::move(adUnitId);
  core_->size = size;
  core_->position = position;
  // The list holds weak references and does not keep banners alive, so entries of banners that are
  // gone are cleared whenever a new one is made.
  std::erase_if(Net().banners, [](const auto& w) { return w.expired(); });
  Net().banners.push_back(core_);
}

BannerView::~BannerView() { Destroy(); }

const std::string& BannerView::adUnitId() const { return core_->adUnitId; }

void BannerView::LoadAd(const AdRequest& /*request*/) {
  if (core_->released) return;
  // Must be read before PostLoad, which moves the phase to Loading. A banner that was hidden or
  // not loaded looks the same afterwards, so nobody is told.
  bool wasDrawn = core_->phase == AdPhase::Loaded && core_->visible;
  PostLoad(core_, AdFormat::Banner);
  if (wasDrawn) NotifyBanner(*core_);  // reloading blanks the strip until the new ad arrives
}

bool BannerView::IsLoaded() const { return !core_->released && core_->phase == AdPhase::Loaded; }

bool BannerView::IsVisible() const { return !core_->released && core_->visible; }

void BannerView::Show() {
  if (core_->released || core_->visible) return;
  // Works before the ad has loaded too: the wish is kept, and the notice from PostLoad makes the
  // strip appear once the fill arrives.
  core_->visible = true;
  NotifyBanner(*core_);
}

void BannerView::Hide() {
  if (core_->released || !core_->visible) return;
  // The phase stays as it is, so a loaded banner comes back with Show alone.
  core_->visible = false;
  NotifyBanner(*core_);
}

void BannerView::Destroy() {
  if (core_->released) return;
  // Read before the flags below are cleared; only a strip that was really on screen needs a notice
  // to remove it.
  bool drawn = core_->phase == AdPhase::Loaded && core_->visible;
  core_->released = true;
  core_->visible = false;
  if (drawn) NotifyBanner(*core_);
}

// ---- MobileAds -------------------------------------------------------------------------------------------------

void MobileAds::SetRequestConfiguration(RequestConfiguration configuration) {
  Net().configuration = std::move(configuration);
}

RequestConfiguration MobileAds::GetRequestConfiguration() { return Net().configuration; }

void MobileAds::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
  Net().Post(Net().defaultLatency, [onComplete = std::move(onComplete)] {
    // Set before the callback, so IsInitialized is already true inside it; a null callback still
    // marks the SDK as initialised.
    Net().initialized = true;
    if (onComplete) onComplete(InitializationStatus{{{"stand-in", true}}});
  });
}

bool MobileAds::IsInitialized() { return Net().initialized; }

// Zero and negative values become 1, which keeps events off the frame that caused them.
void MobileAds::SetDefaultLatency(int frames) { Net().defaultLatency = std::max(1, frames); }

void MobileAds::SetDefaultLoadSeconds(double seconds) { Net().defaultLoadSeconds = std::max(0.0, seconds); }

void MobileAds::ScriptUnit(const std::string& adUnitId, AdUnitScript script) {
  auto& scripts = Net().scripts;
  // The old entry goes first, so a unit has at most one script and the last call wins.
  std::erase_if(scripts, [&](const auto& entry) { return entry.first == adUnitId; });
  scripts.emplace_back(adUnitId, std::move(script));
}

void MobileAds::ScriptFormat(AdFormat format, AdUnitScript script) {
  auto& scripts = Net().formatScripts;
  std::erase_if(scripts, [&](const auto& entry) { return entry.first == format; });
  scripts.emplace_back(format, std::move(script));
}

AdUnitScript MobileAds::ScriptFor(const std::string& adUnitId, AdFormat format) {
  return Net().ScriptFor(adUnitId, format);
}

AdUnitScript MobileAds::ScriptForFormat(AdFormat format) { return Net().ScriptFor({}, format); }

void MobileAds::Reset() { Net().Reset(); }

std::optional<ShownAd> MobileAds::Shown() {
  const auto& core = Net().shown;
  if (!core) return std::nullopt;
  // The script is looked up again on each call, so a change made while the ad is on screen shows
  // here but not in the record Show already sent.
  AdUnitScript script = Net().ScriptFor(core->adUnitId, core->format);
  bool rewarded = core->format == AdFormat::Rewarded;
  return ShownAd{core->format, core->adUnitId, script.reward, rewarded ? script.videoSeconds : 0};
}

void MobileAds::EarnShownReward() {
  auto core = Net().shown;
  if (!core || core->format != AdFormat::Rewarded || core->viewerEarned) return;
  core->viewerEarned = true;
  AdUnitScript script = Net().ScriptFor(core->adUnitId, core->format);
  // A scripted outcome overrides the viewer; a reward that follows the close waits for it.
  if (script.earnReward.value_or(true) && !script.rewardAfterClose)
    PostEarned(core, script.reward, Latency(*core));
}

void MobileAds::CloseShown() {
  // A copy, not a reference: the slot is emptied below while the core is still needed.
  auto core = Net().shown;
  if (!core) {
    Log::Warning("ads stand-in: CloseShown with no ad on screen");
    return;
  }
  core->phase = AdPhase::Used;
  Net().shown.reset();
  Net().closeOverlay.Invoke();
  ScreenChanged();

  AdUnitScript script = Net().ScriptFor(core->adUnitId, core->format);
  int latency = Latency(*core);
  // Unset follows the viewer. A scripted true pays even after an early close, and a scripted false
  // pays nothing even after the full video.
  bool earned = core->format == AdFormat::Rewarded && script.earnReward.value_or(core->viewerEarned);
  // Catches a reward EarnShownReward did not queue, such as a scripted true with an early close.
  // It shares its latency with the closed event, so being posted first is what puts it ahead.
  if (earned && !core->earnedRaised && !script.rewardAfterClose) PostEarned(core, script.reward, latency);
  Net().Post(latency, [core] {
    if (!core->released) core->closed.Invoke();
  });
  // Reached with a reward still due only under rewardAfterClose, since PostEarned sets
  // earnedRaised in the call above; posting after the closed event makes it follow.
  if (earned && !core->earnedRaised) PostEarned(core, script.reward, latency);
}

// Hidden and still loading banners are included, so whoever draws them must check both flags in
// the state.
std::vector<BannerState> MobileAds::Banners() {
  std::vector<BannerState> out;
  for (const auto& weak : Net().banners)
    if (auto core = weak.lock(); core && !core->released) out.push_back(core->State());
  return out;
}

void MobileAds::ClickBanner(const std::string& adUnitId) {
  for (const auto& weak : Net().banners) {
    auto core = weak.lock();
    // Several banners may share a unit id; each one that is loaded and visible gets the tap.
    if (!core || core->released || core->adUnitId != adUnitId || core->phase != AdPhase::Loaded || !core->visible)
      continue;
    int latency = Net().LatencyFor(adUnitId, AdFormat::Banner);
    Net().Post(latency, [core] {
      if (!core->released) core->opening.Invoke();
    });
    // One frame after the opening: with a latency of 3, opening is due after 3 frames and closed
    // after 4. The flag is checked again, so a banner destroyed in its opening handler gets no
    // closed event.
    Net().Post(latency + 1, [core] {
      if (!core->released) core->closed.Invoke();
    });
  }
}

Event<const ShownAd&>& MobileAds::OnShowOverlay() { return Net().showOverlay; }
Event<>& MobileAds::OnCloseOverlay() { return Net().closeOverlay; }
Event<const BannerState&>& MobileAds::OnBannerChanged() { return Net().bannerChanged; }

}  // namespace tp::services
