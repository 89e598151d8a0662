// AdController: requests, shows and releases the SDK's ads, and walks the fallback orders.
#include "ads/ad_controller.h"

#include <algorithm>

#include "ads/ad_manager.h"
#include "ads/firebase_controller.h"
#include "platform/engine/log.h"

using tp::Log;
using namespace tp::services;

namespace ads {

namespace {

// Shown by Show_NextPossible_RewardAd when no video is ready, and by
// Request_NextPossible_RewardedAd when its attempts run out in ad-break mode.
constexpr const char* kRewardNotAvailable = "Reward Ad not available at this time";

std::string Flag(bool on) { return on ? "True" : "False"; }

}  // namespace

const char* AdController::AdTypeName(AdType type) { return type == AdType::Admob ? "Admob" : "IronSource"; }

// Without a FirebaseController the event is dropped, so ads work the same whether or not analytics
// is present.
void AdController::LogAdEvent(const std::string& name) {
  if (FirebaseController::Instance) FirebaseController::Instance->LogFirebaseEvent(name, "", "");
}

// Only the exact value 1 turns the mode on; 2 or -1 leaves it off, as does a missing AdManager.
bool AdController::AdBreakMode() { return AdManager::instance && AdManager::instance->M_Ad_Configs.IsRwdAdBreakEnabled == 1; }

void AdController::Toast(const std::string& message) {
  if (AdManager::instance) AdManager::instance->ShowToast(message);
}

// ---- start -------------------------------------------------------------------------------------------------

void AdController::Init() {
  // Clears flags only. Existing ad objects are not released and the loop check counters keep their
  // values, so calling this while a banner is on screen would leave the flags out of step with it.
  IsInterstitialAdRequested = IsRewardAdRequested = IsBannerAdRequested = false;
  IsAdmobBannerAdLoaded = IsIronsourceBannerAdLoaded = false;
  IsShowingAdmobBannerAd = IsShowingIronsourceBannerAd = false;
  IsVideoRewarded = false;
  InterstitalLoopRequestTest = RewardedLoopRequestTest = BannerLoopRequestTest = false;
}

void AdController::Start() {
  Init();
  // The request configuration is set before the SDK is initialised, and so before the first ad is
  // loaded. Start itself requests no ad.
  MobileAds::SetRequestConfiguration(
      {.testDeviceIds = {"SIMULATOR"}, .tagForChildDirectedTreatment = ChildDirectedTreatment::Unset});
  MobileAds::Initialize(tp::WhileAlive(this, &AdController::HandleInitCompleteAction));
}

void AdController::HandleInitCompleteAction(const InitializationStatus& /*status*/) {
  Log::Info("IIIIIIIIIIIII Admob Init Complete");
}

// ---- full-screen -------------------------------------------------------------------------------------------

void AdController::RequestAdmobInterstitial() {
  // The requested flag stays true after a successful load and is cleared by a failure or by
  // ShowAdmobInterstitial. One ad at a time is therefore either on its way or waiting to be shown.
  if (IsInterstitialAdRequested || (AdmobInterstitialAd && AdmobInterstitialAd->IsLoaded())) {
    Log::Info("IIIIIIIIIIIIII Admob Ad Ready Already(interstitial) so returning");
    return;
  }
  // Behaves as if the load had failed at once, to exercise the fallback without the SDK. Raising
  // the count before moving on is what ends the mutual recursion: with a limit of 2 and a count of
  // 0, two passes run and the second finds the limit reached.
  if (InterstitalLoopRequestTest) {
    CurrentInterstitialAdType_Request = AdType::Admob;
    IsInterstitialAdRequested = false;
    ++RequestInterstitialLoopCheckCount;
    Request_NextPossible_InterstitialAd();
    return;
  }
  // On a retry this releases the failed ad from inside that ad's own failure handler, so nothing
  // further up that call may use the old object.
  AdmobInterstitialAd.reset();
  IsInterstitialAdRequested = true;
  CurrentInterstitialAdType_Request = AdType::Admob;
  ++RequestInterstitialLoopCheckCount;

  AdmobInterstitialAd = std::make_unique<InterstitialAd>(AdmobInterstialID);
  // The listeners are attached before LoadAd, so an event raised during the call still finds its
  // handler.
  AdmobInterstitialAd->OnAdLoaded.AddListener(tp::WhileAlive(this, &AdController::Admob_HandleOnAdLoaded));
  AdmobInterstitialAd->OnAdFailedToLoad.AddListener(tp::WhileAlive(this, &AdController::Admob_HandleOnAdFailedToLoad));
  AdmobInterstitialAd->OnAdOpening.AddListener(tp::WhileAlive(this, &AdController::Admob_HandleOnAdOpened));
  AdmobInterstitialAd->OnAdClosed.AddListener(tp::WhileAlive(this, &AdController::Admob_HandleOnAdClosed));
  AdmobInterstitialAd->LoadAd({});
  LogAdEvent("Admob_INT_Request");
}

void AdController::ShowAdmobInterstitial() {
  // The requested flag is left alone here: a load may still be running, and clearing it would let
  // a second request replace that ad.
  if (!AdmobInterstitialAd || !AdmobInterstitialAd->IsLoaded()) {
    LogAdEvent("Admob_INT_Show_NotAvailable");
    return;
  }
  LogAdEvent("Admob_INT_Show");
  // Without this the next RequestAdmobInterstitial would be turned away, because loading does not
  // clear the flag.
  IsInterstitialAdRequested = false;
  AdmobInterstitialAd->Show();
}

void AdController::Admob_HandleOnAdLoaded() {
  Log::Info(" IIIIIIIII HandleAdLoaded event received");
  LogAdEvent("Admob_INT_Loaded");
}

void AdController::Admob_HandleOnAdFailedToLoad(const AdError& error) {
  Log::Info("IIIIIIIIIIIIII HandleFailedToReceiveAd event received with message: " + error.message);
  // Cleared before the fallback, otherwise RequestAdmobInterstitial would see a request in
  // progress and return. The error is read only before this point, since the retry may release the
  // ad that raised it.
  IsInterstitialAdRequested = false;
  Request_NextPossible_InterstitialAd();
  LogAdEvent("Admob_INT_Failed");  // after the retry, so a retry's request event comes first
}

void AdController::Admob_HandleOnAdOpened() { Log::Info("IIIIIIIIIIIIII HandleAdOpened event received"); }

void AdController::Admob_HandleOnAdClosed() {
  Log::Info("IIIIIIIIIIIIII HandleAdClosed event received");
  // No new ad is requested here; the next one has to be asked for through
  // RequestAdmobInterstitial.
  AdmobInterstitialAd.reset();  // the SDK allows releasing an ad inside its own handler
}

// ---- rewarded ----------------------------------------------------------------------------------------------

void AdController::RequestAdmobRewardedAd() {
  // Here the requested flag lasts through loading and showing. It is cleared when the load fails
  // or the video is closed, not when it is shown as for the full-screen ad, so no second video is
  // requested while one plays.
  if (IsRewardAdRequested || (AdmobRewardedAd && AdmobRewardedAd->IsLoaded())) {
    Log::Info("RRRRRRRR RequestAdmobRewardedAd already requested or loaded so returning");
    return;
  }
  AdmobRewardedAd.reset();
  IsRewardAdRequested = true;
  CurrentRewardAdType_Request = AdType::Admob;
  ++RequestRewardedLoopCheckCount;

  AdmobRewardedAd = std::make_unique<RewardedAd>(AdmobRewardedID);
  AdmobRewardedAd->OnAdLoaded.AddListener(tp::WhileAlive(this, &AdController::HandleRewardedAdLoaded));
  AdmobRewardedAd->OnAdFailedToLoad.AddListener(tp::WhileAlive(this, &AdController::HandleRewardedAdFailedToLoad));
  AdmobRewardedAd->OnAdOpening.AddListener(tp::WhileAlive(this, &AdController::HandleRewardedAdOpening));
  AdmobRewardedAd->OnAdFailedToShow.AddListener(tp::WhileAlive(this, &AdController::HandleRewardedAdFailedToShow));
  AdmobRewardedAd->OnUserEarnedReward.AddListener(tp::WhileAlive(this, &AdController::HandleUserEarnedReward));
  AdmobRewardedAd->OnAdClosed.AddListener(tp::WhileAlive(this, &AdController::HandleRewardedAdClosed));
  AdmobRewardedAd->LoadAd({});
  LogAdEvent("Admob_RWD_Request");
}

void AdController::ShowAdmobRewardedAd() {
  if (AdmobRewardedAd && AdmobRewardedAd->IsLoaded()) {
    Log::Info("RRRRR Show Admob reward ad 2222");
    LogAdEvent("Admob_RWD_Show");
    // Comes before Show so that it precedes the earned and closed events of this video, even if
    // one were raised inside the call.
    RewardShown();
    AdmobRewardedAd->Show();
    return;
  }
  Log::Info("RRRRR Show Admob reward ad not ready try other");
  LogAdEvent("Admob_RWD_Show_NotAvailale");
}

void AdController::HandleRewardedAdLoaded() {
  Log::Info("RRRRRRRR HandleRewardedAdLoaded event received");
  LogAdEvent("Admob_RWD_Loaded");
}

void AdController::HandleRewardedAdFailedToLoad(const AdError& error) {
  Log::Info("RRRRRRRR HandleRewardedAdFailedToLoad event received with message: " + error.message);
  // Logged before the retry, so the failure event comes ahead of the retry's request event, the
  // opposite of the full-screen order.
  LogAdEvent("Admob_RWD_Failed");
  IsRewardAdRequested = false;
  Request_NextPossible_RewardedAd();
}

void AdController::HandleRewardedAdOpening() { Log::Info("RRRRRRRR HandleRewardedAdOpening event received"); }

void AdController::HandleRewardedAdFailedToShow(const AdError& error) {
  Log::Info("RRRRRRRR HandleRewardedAdFailedToShow event received with message: " + error.message);
}

void AdController::HandleUserEarnedReward(const Reward& reward) {
  // The SDK's amount and type are only logged; CountRewardEarned is told that a reward was earned,
  // not how much.
  Log::Info("RRRRRRRR HandleUserEarnedReward event received for " + std::to_string(reward.amount) + " " +
            reward.type);
  CountRewardEarned();  // earned and closed come in either order; the second of the two decides
}

void AdController::HandleRewardedAdClosed() {
  Log::Info("RRRRRRRR HandleRewardedAdClosed event received");
  // The flag and the ad are cleared before CountRewardClosed, so a request for the next video made
  // from there on is not turned away.
  IsRewardAdRequested = false;
  AdmobRewardedAd.reset();
  CountRewardClosed();
}

// ---- banner ------------------------------------------------------------------------------------------------

void AdController::RequestAdmobBanner() {
  // Either flag is enough to refuse. A loaded banner stays loaded while hidden, so returning to a
  // page that wants one needs only a show, not a new request.
  if (IsBannerAdRequested || IsAdmobBannerAdLoaded) {
    Log::Info("BBBBBBBB ----- RequestAdmobBanner already request or loaded so returning");
    return;
  }
  IsBannerAdRequested = true;
  IsAdmobBannerAdLoaded = false;
  // A request is now under way, so an earlier end without a banner no longer holds;
  // HandleOnBannerAdFailedToLoad sets it again if this one also comes to nothing.
  BannerLoadEndedUnfilled = false;
  ++RequestBannerLoopCheckCount;
  CurrentBannerAdType_Request = AdType::Admob;
  // Stands in for a failed load, like the full-screen test branch. The count was raised above,
  // which bounds the repeated calls between this method and Request_NextPossible_BannerAd.
  if (BannerLoopRequestTest) {
    IsBannerAdRequested = false;
    Request_NextPossible_BannerAd();
    return;
  }
  // A retry after a failure keeps the old object until this one replaces it; the old one showed nothing.
  AdmobBannerView = std::make_unique<BannerView>(AdmobBannerID, AdSize::Banner(), AdPosition::Bottom);
  AdmobBannerView->OnAdLoaded.AddListener(tp::WhileAlive(this, &AdController::HandleOnBannerAdLoaded));
  AdmobBannerView->OnAdFailedToLoad.AddListener(tp::WhileAlive(this, &AdController::HandleOnBannerAdFailedToLoad));
  AdmobBannerView->OnAdOpening.AddListener(tp::WhileAlive(this, &AdController::HandleOnBannerAdOpened));
  AdmobBannerView->OnAdClosed.AddListener(tp::WhileAlive(this, &AdController::HandleOnBannerAdClosed));
  AdmobBannerView->LoadAd({});
  LogAdEvent("Admob_BAN_Request");
}

void AdController::ShowAdmobBannerAd() {
  Log::Info("BBBBBBBB ShowAdmobBannerAd IsAdmobBannerAdLoaded=" + Flag(IsAdmobBannerAdLoaded) +
            " IsShowingAdmobBannerAd=" + Flag(IsShowingAdmobBannerAd));
  // If the banner is already showing it stays as it is: Show_NextPossible_BannerAd tests the same
  // flag and finds nothing to show.
  if (!IsAdmobBannerAdLoaded || IsShowingAdmobBannerAd) {
    IsBannerAdRequested = false;
    Show_NextPossible_BannerAd();
    return;
  }
  LogAdEvent("Admob_BAN_Show");
  if (AdmobBannerView) AdmobBannerView->Show();
  IsShowingAdmobBannerAd = true;
}

void AdController::HideAdmobBannerAd() {
  Log::Info("BBBBBBBB HideAdmobBannerAd " + (AdmobBannerView ? AdmobBannerView->adUnitId() : std::string("none")));
  // The showing flag falls only when the view was really told to hide. IsAdmobBannerAdLoaded stays
  // true, which lets the same banner be shown again later.
  if (AdmobBannerView && AdmobBannerView->IsLoaded()) {
    AdmobBannerView->Hide();
    IsShowingAdmobBannerAd = false;
  }
}

void AdController::HideAllBannerAds() {
  if (IsAdmobBannerAdLoaded || IsShowingAdmobBannerAd) HideAdmobBannerAd();
}

void AdController::DestroyAdmobBannerAd() {
  Log::Info("BBBBBBBB Destroy AdmobBannerAd");
  // With no view the flags are left untouched. Otherwise both fall together with the view, so
  // ShowAdmobBannerAd and HideAllBannerAds stop counting on it.
  if (!AdmobBannerView) return;
  IsAdmobBannerAdLoaded = false;
  IsShowingAdmobBannerAd = false;
  AdmobBannerView.reset();
}

void AdController::HandleOnBannerAdLoaded() {
  Log::Info("BBBBBBBB HandleOnBannerAdLoaded event received");
  // Must be set before CheckNShowBannerAd, because the show methods here refuse a banner that is
  // not marked as loaded.
  IsAdmobBannerAdLoaded = true;
  LogAdEvent("Admob_BAN_Loaded");
  // Shown only if the page on screen wants a banner.
  if (AdManager::instance) AdManager::instance->CheckNShowBannerAd();
}

void AdController::HandleOnBannerAdFailedToLoad(const AdError& error) {
  Log::Info("BBBBBBBB HandleOnBannerAdFailedToLoad event received with message: " + error.message);
  LogAdEvent("Admob_BAN_Failed");
  // Cleared before the fallback for two reasons: RequestAdmobBanner would otherwise refuse the
  // retry, and the test at the end reads this flag to learn whether a retry went out.
  IsBannerAdRequested = false;
  Request_NextPossible_BannerAd();
  // No retry went out: no banner comes until a page asks again.
  if (!IsBannerAdRequested && !IsAdmobBannerAdLoaded) BannerLoadEndedUnfilled = true;
}

void AdController::HandleOnBannerAdOpened() { Log::Info("BBBBBBBB HandleOnBannerAdOpened event received"); }

void AdController::HandleOnBannerAdClosed() { Log::Info("BBBBBBBB HandleOnBannerAdClosed event received"); }

// ---- fallback ----------------------------------------------------------------------------------------------

bool AdController::NextIsAdmob(const std::vector<AdType>& order, AdType current) {
  if (order.empty()) return false;  // nothing to fall back to
  auto found = std::find(order.begin(), order.end(), current);
  // Steps to the entry after the current one and wraps round. With IronSource, Admob in the order,
  // IronSource gives 1, so true; Admob gives 2, wraps to 0, so false. An order of Admob alone
  // names Admob again, which makes a plain retry. A type not in the order starts at its first
  // entry.
  std::size_t at = found == order.end() ? 0 : static_cast<std::size_t>(found - order.begin()) + 1;
  return order[at % order.size()] == AdType::Admob;
}

void AdController::Request_NextPossible_InterstitialAd() {
  Log::Info(std::string("IIIIIIIIIIIIII Request_NextPossible_InterstitialAd CurrentInterstitialAdType_Request=") +
            AdTypeName(CurrentInterstitialAdType_Request));
  // The count is raised by each request, not here. With a limit of 2, the first request makes it 1
  // and its failure allows a retry; the retry makes it 2 and its failure stops here. Nothing on
  // this path lowers the count, so at the limit a failure gets no retry.
  if (RequestInterstitialLoopCheckCount >= possibleInterstitialRequestTypeCount) {
    Log::Info("IIIIIIIIIIIIII Request_NextPossible_InterstitialAd Loop Check Finished");
    return;
  }
  // If the next entry is not Admob the walk ends: no request goes out and the entries after it are
  // not tried.
  if (NextIsAdmob(Interstital_Pref_Order, CurrentInterstitialAdType_Request)) RequestAdmobInterstitial();
}

void AdController::Request_NextPossible_RewardedAd() {
  Log::Info(std::string("RRRRRRRR Request_NextPossible_RewardedAd CurrentRewardAdType_Request=") +
            AdTypeName(CurrentRewardAdType_Request));
  if (RequestRewardedLoopCheckCount >= possibleRewardedRequestTypeCount) {
    Log::Info("RRRRRRRR Request_NextPossible_RewardedAd Loop Check Finished");
    Log::Info("RRRRRRRR Request_NextPossible_RewardedAd Loop Check Finished checking for ironsource again");
    // The player hears of it only in ad-break mode, and only when the attempts are used up. A walk
    // that ends because the next entry is not Admob stays silent.
    if (AdBreakMode()) Toast(kRewardNotAvailable);
    return;
  }
  if (NextIsAdmob(Rewarded_Pref_Order, CurrentRewardAdType_Request)) RequestAdmobRewardedAd();
}

void AdController::Request_NextPossible_BannerAd() {
  Log::Info(std::string("BBBBBBBB ----- Request_NextPossible_BannerAd CurrentBannerAdType_Request=") +
            AdTypeName(CurrentBannerAdType_Request));
  if (RequestBannerLoopCheckCount >= possibleBannerRequestTypeCount) {
    Log::Info("BBBBBBBB ----- Request_NextPossible_BannerAd request loop finished");
    return;
  }
  // Returns no result. The failure handler tells whether a request went out from
  // IsBannerAdRequested, which RequestAdmobBanner sets.
  if (NextIsAdmob(Banner_Pref_Order, CurrentBannerAdType_Request)) RequestAdmobBanner();
}

void AdController::Show_NextPossible_InterstitialAd() {
  // Takes the first entry that is ready, in order of preference, and requests nothing if none is.
  // Entries other than Admob only leave a log line, and an empty order does nothing at all.
  for (AdType type : Interstital_Pref_Order) {
    if (type == AdType::Admob && AdmobInterstitialAd && AdmobInterstitialAd->IsLoaded()) {
      ShowAdmobInterstitial();
      return;
    }
    Log::Info("----- Interstital ad not available");
  }
}

void AdController::Show_NextPossible_RewardAd() {
  for (AdType type : Rewarded_Pref_Order) {
    if (type == AdType::Admob && AdmobRewardedAd && AdmobRewardedAd->IsLoaded()) {
      ShowAdmobRewardedAd();
      return;
    }
  }
  Log::Info("RRRRRRR Rewarded ad not available");
  // Shown whatever the ad-break mode, unlike the toast in Request_NextPossible_RewardedAd, and
  // also when the order is empty.
  Toast(kRewardNotAvailable);
}

void AdController::Show_NextPossible_BannerAd() {
  for (AdType type : Banner_Pref_Order) {
    // Requires a banner that is loaded, not yet showing and backed by a view. The showing flag is
    // set here as well, since this path calls the view directly and does not pass through
    // ShowAdmobBannerAd.
    if (type == AdType::Admob && IsAdmobBannerAdLoaded && !IsShowingAdmobBannerAd && AdmobBannerView) {
      AdmobBannerView->Show();
      IsShowingAdmobBannerAd = true;
      return;
    }
    Log::Info("----- Banner ad not available");
  }
}

}  // namespace ads
