// AdManager's page actions: full-screen pacing, the network rotation, the banner, the level pop-ups and the
// outside links.
#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>

#include "ads/ad_controller_link.h"
#include "ads/ad_manager.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "platform/services/os.h"
#include "platform/store/player_prefs.h"

namespace {

// Picks, at page changes and player actions, which ad, banner or pop-up to ask for, and leaves
// loading and display to the ad controller and the pop-up pages. SetInitialAdIndex needs the
// filled configuration: it builds the controller's network orders and puts the three rotation
// positions at their starts. After that RunActions is the main entry: pages may request a
// full-screen ad ahead of time and end in CheckNShowBannerAd, while actions lead to ShowAd.
// Requests and shows share the rotation positions, and two flags carry the page's choice to the
// banner code.
constexpr int kAdmobCode = 1;
constexpr int kIronSourceCode = 3;

bool Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Wraps at the end of the list: with length 3, both -1 and 2 become 0. For an empty list the
// modulo would divide by zero, so the position just grows and CodeAt answers 0 for it.
void Advance(int& position, size_t length) {
  position = length == 0 ? position + 1 : static_cast<int>((position + 1) % static_cast<int>(length));
}

}  // namespace

// Answers 0 for a position outside the list, such as -1. That matches no network code used here,
// so callers can compare the result without a bounds check.
int AdManager::CodeAt(const std::vector<int>& list, int index) {
  return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : 0;
}

// ---- rotation ------------------------------------------------------------------------------------------------

void AdManager::SetDefaultValues() {
  IsForceHideBannerAd = true;
  if (AdControllerLink* c = Controller()) {
    c->possibleInterstitialRequestTypeCount = 0;
    c->possibleRewardedRequestTypeCount = 0;
    c->possibleBannerRequestTypeCount = 0;
  }
  AdIndexAtRAdsList = AdIndexAtVideoRAdsList = AdIndexAtBannerAdsList = -1;
  // Both clocks start one delay in the past, so neither holds back the first ad: with AdDelay 30,
  // ShowAd's test at time 0 reads 0 >= -30 + 30 and passes.
  M_Ad_Configs.LastAdShownTime = -static_cast<float>(M_Ad_Configs.AdDelay);
  LastRewardedVideoEndTime = -static_cast<double>(M_Ad_Configs.AdDelay);
}

// The orders are cleared before they are filled, so a second call does not double their entries.
// Without a controller only the positions are set.
void AdManager::SetInitialAdIndex() {
  SetDefaultValues();
  if (AdControllerLink* c = Controller()) {
    using AdType = AdControllerLink::AdType;
    c->Interstital_Pref_Order.clear();
    c->Rewarded_Pref_Order.clear();
    c->Banner_Pref_Order.clear();
    for (int code : M_Ad_Configs.RotationAdsList) {
      // Another code is left out of the order but keeps its place in RotationAdsList, which the
      // position counts over: {1, 5, 3} gives two entries here and three rotation steps.
      if (code != kAdmobCode && code != kIronSourceCode) continue;
      c->Interstital_Pref_Order.push_back(code == kAdmobCode ? AdType::Admob : AdType::IronSource);
      ++c->possibleInterstitialRequestTypeCount;
    }
    for (int code : M_Ad_Configs.RotationVideoAdsList) {
      if (code == kAdmobCode) {
        c->Rewarded_Pref_Order.push_back(AdType::Admob);
        // Only this network raises the rewarded count: {3, 1} gives two entries in the order but a
        // count of 1.
        ++c->possibleRewardedRequestTypeCount;
      } else if (code == kIronSourceCode) {
        c->Rewarded_Pref_Order.push_back(AdType::IronSource);  // enters the order, is never a real attempt
      }
    }
    for (int code : M_Ad_Configs.RotationBannerAdsList) {
      if (code != kAdmobCode && code != kIronSourceCode) continue;
      c->Banner_Pref_Order.push_back(code == kAdmobCode ? AdType::Admob : AdType::IronSource);
      ++c->possibleBannerRequestTypeCount;
    }
  }
  // -1 stands before the first place; the three calls below turn each position into 0, whatever
  // the priority settings say.
  AdIndexAtRAdsList = AdIndexAtVideoRAdsList = AdIndexAtBannerAdsList = -1;
  setNextInterstitialAdIndex();
  setNextVideoAdIndex();
  SetBannerAdIndex();
}

void AdManager::setNextInterstitialAdIndex() { Advance(AdIndexAtRAdsList, M_Ad_Configs.RotationAdsList.size()); }

void AdManager::SetBannerAdIndex() { Advance(AdIndexAtBannerAdsList, M_Ad_Configs.RotationBannerAdsList.size()); }

// The first step, from -1 to 0, needs no priority setting. After that, element 1 of AdPriorityList
// decides: the value 1 returns to the first place each time, another value goes round the list.
void AdManager::setNextVideoAdIndex() {
  if (AdIndexAtVideoRAdsList == -1) {
    AdIndexAtVideoRAdsList = 0;
    return;
  }
  if (M_Ad_Configs.AdPriorityList.size() < 2) {
    tp::Log::Error("ad configuration: AdPriorityList has no element 1; the rewarded rotation stays");
    return;
  }
  if (M_Ad_Configs.AdPriorityList[1] == 1) AdIndexAtVideoRAdsList = 0;
  else Advance(AdIndexAtVideoRAdsList, M_Ad_Configs.RotationVideoAdsList.size());
}

// ---- page and action actions ---------------------------------------------------------------------------------

void AdManager::RunActions(PageType currentPage, int lvlNo, int /*score*/) {
  // A page without a banner entry returns before the switch, so it also gets no ad request and no
  // pop-up.
  const Ad_BannerAtPage* banner = M_Ad_Configs.BannerAtPage(currentPage);
  if (!banner) {
    tp::Log::Error("ad configuration has no banner entry for page " + std::to_string(static_cast<int>(currentPage)));
    return;
  }
  IsShowBannerAd = banner->IsActive;
  tp::Log::Error("------- RunActions pageType=" + std::string(ads::Name(currentPage)) + " Currentlevelnumber" +
                 std::to_string(lvlNo));
  auto actionActive = [this](Actiontype a) {
    const Ad_ButtonAction* entry = M_Ad_Configs.ButtonAction(a);
    return entry && entry->IsActive;
  };
  switch (currentPage) {
    case PageType::Menu:
      if (actionActive(Actiontype::Menu_Play)) RequestAd();
      if (M_Ad_Configs.IsMenuAdOn == 1 && !IsMenuAdShown && MenuAdTexture) {
        IsForceHideBannerAd = true;
        OpenPage(support::PageName::MenuAd);
        IsMenuAdShown = true;
      } else {
        IsForceHideBannerAd = false;
      }
      break;  // CheckGoogleSignIn would follow after 2 s; it has nothing to do in this game
    case PageType::LvlSelection:
    case PageType::Upgrade: {
      const bool levels = currentPage == PageType::LvlSelection;
      if (actionActive(levels ? Actiontype::LvlSelection_Play : Actiontype::Upgrade_Play)) RequestAd();
      const char* key = levels ? "LevelsPageNavigationCount" : "UpgradePageNavigationCount";
      // The upper bound leaves room for the increment below, which would overflow at INT_MAX. Each
      // page has its own stored count; PageNavigateCount holds that of the one visited last.
      PageNavigateCount = tp::PlayerPrefs::GetIntInRange(key, 0, INT_MAX - 1, 1);
      ++PageNavigateCount;
      tp::PlayerPrefs::SetInt(key, PageNavigateCount);
      break;
    }
    case PageType::InGame:
      if (M_Ad_Configs.IsAdsOn == 1) RequestAd();
      IsForceHideBannerAd = false;
      break;
    case PageType::LCPage:
      CheckAndDisplayRateNSharePopUp(lvlNo);
      CheckAndDisplayLCpopUp(lvlNo);
      break;
    case PageType::LFPage:
      CheckAndDisplayLFpopUp(lvlNo);
      break;
    default:
      break;
  }
  // Runs last because the cases above may change IsForceHideBannerAd; pages that leave the flag
  // alone keep its earlier value.
  CheckNShowBannerAd();
}

void AdManager::RunActions(Actiontype currentAction, int lvlNo, int /*score*/) {
  tp::Log::Error("------- RunActions ActionType=" + std::string(ads::Name(currentAction)) + " Currentlevelnumber" +
                 std::to_string(lvlNo) + "::currentActionindex=" + std::to_string(static_cast<int>(currentAction)));
  // The first action preloads a rewarded video even when its own entry is missing or inactive; the
  // flag keeps later actions from asking again.
  if (M_Ad_Configs.IsRwdAdBreakEnabled != 1 && !RequestRwdFirstTime) {
    RequestRewardVideo();
    RequestRwdFirstTime = true;
  }
  Ad_ButtonAction* entry = M_Ad_Configs.ButtonAction(currentAction);
  if (!entry) {
    tp::Log::Error("ad configuration has no entry for action " + std::to_string(static_cast<int>(currentAction)));
    return;
  }
  if (!entry->IsActive) return;
  ShowAd();
  if (currentAction == Actiontype::Launch_Ad) entry->IsActive = false;  // at most one launch ad per run
}

// ---- full-screen ads -----------------------------------------------------------------------------------------

std::string AdManager::FullScreenHold() const {
  // An empty result means nothing holds the ad back. The level gate needs both levelsFinished and
  // a positive limit: with 3 needed, 2 finished holds and 3 passes.
  const int needed = M_Ad_Configs.LevelsBeforeFullScreenAds;
  if (levelsFinished && needed > 0) {
    if (const int finished = levelsFinished(); finished < needed)
      return std::to_string(finished) + " of the " + std::to_string(needed) + " levels before the first ad finished";
  }
  const double sinceVideo = tp::Time::time() - LastRewardedVideoEndTime;
  // With AdDelay 30 and a video that ended at 100, time 120 gives 20 and holds, time 130 gives 30
  // and passes.
  if (sinceVideo < M_Ad_Configs.AdDelay)
    return "a rewarded video ended " + std::to_string(std::lround(sinceVideo)) + " s ago";
  return "";
}

void AdManager::OnRewardedVideoEnded() { LastRewardedVideoEndTime = tp::Time::time(); }

void AdManager::ShowAd() {
  tp::Log::Info("------------- ShowAd ");
  // Held back, not attempted: the delay is not spent.
  if (const std::string hold = FullScreenHold(); !hold.empty()) {
    tp::Log::Error("------- Full-screen ad held back: " + hold);
    return;
  }
  const double now = tp::Time::time();
  // A position of -1 or an empty list spends no delay. After an attempt at 100 with AdDelay 30,
  // the next one is possible from 130.
  if (AdIndexAtRAdsList >= 0 && !M_Ad_Configs.RotationAdsList.empty() &&
      now >= static_cast<double>(M_Ad_Configs.LastAdShownTime) + M_Ad_Configs.AdDelay) {
    if (CodeAt(M_Ad_Configs.RotationAdsList, AdIndexAtRAdsList) == kAdmobCode) {
      tp::Log::Info("----- Show Admob Interstitial Ad");
      if (AdControllerLink* c = Controller()) c->ShowAdmobInterstitial();
    } else {
      tp::Log::Error("----------- Ads Not Activated");
    }
    // An attempt that found no ad still spends the delay.
    M_Ad_Configs.LastAdShownTime = static_cast<float>(now);
    // Element 0 set to 1 keeps the rotation in place; another value moves it on after each
    // attempt. Stepping only after the attempt lets the next RequestAd and ShowAd read the same
    // place.
    if (M_Ad_Configs.AdPriorityList.empty()) {
      tp::Log::Error("ad configuration: AdPriorityList is empty; the full-screen rotation stays");
    } else if (M_Ad_Configs.AdPriorityList[0] != 1) {
      setNextInterstitialAdIndex();
    }
  } else {
    tp::Log::Error("------- Wait for addelay or Ads Not Activated");
  }
}

void AdManager::RequestAd() {
  tp::Log::Error("-------- Request Ad");
  if (M_Ad_Configs.IsAdsOn != 1) return;
  try {
    AdControllerLink* c = Controller();
    if (!c) return;
    c->RequestInterstitialLoopCheckCount = 0;
    if (CodeAt(M_Ad_Configs.RotationAdsList, AdIndexAtRAdsList) == kAdmobCode) c->RequestAdmobInterstitial();
  } catch (const std::exception& e) {
    tp::Log::Error(std::string("Request Ad With Delay exception=") + e.what());
  }
}

// ---- banner --------------------------------------------------------------------------------------------------

void AdManager::CheckNShowBannerAd() {
  tp::Log::Error(std::string(" BBBBBB Check NShowBannerAd IsShowBannerAd=") + (IsShowBannerAd ? "True" : "False") +
                 "::IsForceHideBannerAd=" + (IsForceHideBannerAd ? "True" : "False"));
  AdControllerLink* c = Controller();
  if (!IsShowBannerAd || IsForceHideBannerAd) {
    if (c && c->IsBannerLoadedOrShowing()) c->HideAdmobBannerAd();
    return;
  }
  // A missing controller also lands here, and Request_Banner_Ad then returns without a request.
  if (!c || !c->IsBannerAdAvailable()) {
    Request_Banner_Ad();
    return;
  }
  if (CodeAt(M_Ad_Configs.RotationBannerAdsList, AdIndexAtBannerAdsList) == kAdmobCode) c->ShowAdmobBannerAd();
}

bool AdManager::BannerExpected(std::optional<PageType> page) const {
  // Without a page the answer is about the one RunActions handled last; with one, a missing entry
  // counts as no banner. IsForceHideBannerAd plays no part.
  bool wanted = IsShowBannerAd;
  if (page) {
    const Ad_BannerAtPage* entry = M_Ad_Configs.BannerAtPage(*page);
    wanted = entry && entry->IsActive;
  }
  if (!wanted || CodeAt(M_Ad_Configs.RotationBannerAdsList, AdIndexAtBannerAdsList) != kAdmobCode) return false;
  const AdControllerLink* c = Controller();
  if (!c) return false;
  if (c->IsBannerAdAvailable()) return true;
  // No banner is available yet, so one is expected only while a load can still bring it.
  return !c->BannerLoadEndedUnfilled && isWifi_OR_Data_Availble();
}

void AdManager::Request_Banner_Ad() {
  try {
    AdControllerLink* c = Controller();
    if (!c) return;
    c->RequestBannerLoopCheckCount = 0;
    if (CodeAt(M_Ad_Configs.RotationBannerAdsList, AdIndexAtBannerAdsList) == kAdmobCode) c->RequestAdmobBanner();
  } catch (const std::exception& e) {
    tp::Log::Error(std::string("Request Ad With Delay exception=") + e.what());
  }
}

// Leaves both banner flags as they are, so the next CheckNShowBannerAd can bring the banner back.
void AdManager::hideBannerAd() {
  tp::Log::Error("--- AdManager HideBanner Ad");
  if (AdControllerLink* c = Controller(); c && c->IsBannerLoadedOrShowing()) c->HideAdmobBannerAd();
}

// ---- level pop-ups -------------------------------------------------------------------------------------------

void AdManager::OpenPage(support::PageName name) {
  support::PopUpPage* page = support::PopUpPage::Find(name);
  if (!page) {
    tp::Log::Info(std::string("the ") + support::Describe(name) + " page is not on this screen; nothing opens");
    return;
  }
  page->OpenByName();
}

bool AdManager::CheckAndDisplayRateNSharePopUp(int lvlNo) {
  tp::Log::Error("---- Check And Display RatePopup Lvno=" + std::to_string(lvlNo));
  const bool online = isWifi_OR_Data_Availble();
  // Rating comes before sharing: a level in both lists offers the rating until IsRated is no
  // longer "false", then the share page.
  if (online && Contains(M_Ad_Configs.RatingPopInLevels, lvlNo) &&
      tp::PlayerPrefs::GetString("IsRated", "false") == "false") {
    tp::Log::Error("---- Check And Display RatePopup before check ratepop");
    ShowRatePopUp();
  } else if (online && Contains(M_Ad_Configs.SharingPopInLevels, lvlNo)) {
    ShowSharePopUp();
  }
  // The result is the same whatever opened; RunActions does not read it and goes on to
  // CheckAndDisplayLCpopUp.
  return false;
}

void AdManager::CheckAndDisplayLCpopUp(int lvlNo) {
  if (!isWifi_OR_Data_Availble()) return;
  // The gift box goes first: a level in both lists opens it and skips the unlock offer.
  if (Contains(M_Ad_Configs.GiftPopInLevels, lvlNo)) {
    OpenPage(support::PageName::GiftBox);
    return;
  }
  if (Contains(M_Ad_Configs.WatchToUnlockPopList_LC, lvlNo) && tp::PlayerPrefs::GetInt("UpgradeSingleItemWatch", 0) == 0)
    OpenPage(support::PageName::WatchToUnlock);
}

void AdManager::CheckAndDisplayLFpopUp(int lvlNo) {
  if (!isWifi_OR_Data_Availble()) return;
  if (Contains(M_Ad_Configs.WatchToUnlockPopList_LF, lvlNo)) OpenPage(support::PageName::WatchToUnlock);
}

bool AdManager::isWifi_OR_Data_Availble() { return tp::services::Os::IsNetworkReachable(); }

void AdManager::ShowRatePopUp() { OpenPage(support::PageName::Rate); }
void AdManager::ShowSharePopUp() { OpenPage(support::PageName::Share); }
void AdManager::ShowSocialBtns() { OpenPage(support::PageName::SocialButtons); }

void AdManager::HideSocialBtns() {
  if (support::PopUpPage* buttons = support::PopUpPage::Find(support::PageName::SocialButtons)) buttons->CloseByName();
}

// ---- outside links -------------------------------------------------------------------------------------------

void AdManager::SocialLink(const char* url, const char* usedKey, int rewardCoins) {
  tp::services::Os::OpenURL(url);
  // The follow reward is paid once per page, however often the button is pressed; the visit's mark and the
  // promise of its reward are one write.
  tp::PrefsTransaction write;
  // Must be read before the next line sets the mark, or the first press would already look paid. A
  // first press with 50 coins promises 50; a second only opens the page.
  const bool paidBefore = tp::PlayerPrefs::GetString(usedKey, "false") == "true";
  tp::PlayerPrefs::SetString(usedKey, "true");
  // AddCoinsWithDelay stores the promise before its two-second wait begins, so that write falls
  // inside the transaction opened above.
  if (rewardCoins > 0 && !paidBefore) AddCoinsWithDelay(2.0f, rewardCoins, RewardDescType::Sharing);
}

void AdManager::SocialFollow(ads::SocialNetwork network, int rewardCoins) {
  const ads::SocialNetworkInfo& info = ads::InfoOf(network);
  SocialLink(info.address, info.usedKey, rewardCoins);
}

void AdManager::YoutubeSubscribe(int rewardCoins) { SocialFollow(ads::SocialNetwork::Youtube, rewardCoins); }
void AdManager::TwitterFollow(int rewardCoins) { SocialFollow(ads::SocialNetwork::Twitter, rewardCoins); }
void AdManager::FBLike(int rewardCoins) { SocialFollow(ads::SocialNetwork::Facebook, rewardCoins); }
void AdManager::InstagramFollow(int rewardCoins) { SocialFollow(ads::SocialNetwork::Instagram, rewardCoins); }

void AdManager::ShowMoreGames() {
  tp::services::Os::OpenURL(m_publisher == e_publisher::Copperleaf ? kCopperleafDeveloperPageUrl
                                                                    : kDeveloperPageUrl);
}

void AdManager::PrivayPolicyClick() { tp::services::Os::OpenURL(kPrivacyPolicyUrl); }
