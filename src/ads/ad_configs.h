// Ad_Configs: the monetization configuration (pacing, banners per page, ads per action, pop-up levels, network
// rotations, cross-promotion links), its construction defaults and the standard reset.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/ad_types.h"

namespace ads {

struct Ad_ButtonAction {
  ads::Actiontype CurrentAction = ads::Actiontype::Launch_Ad;  // informational: the array index is what counts
  bool IsActive = false;                                        // this action shows a full-screen ad
};

struct Ad_BannerAtPage {
  ads::PageType CurrentPage = ads::PageType::Menu;  // informational
  bool IsActive = false;                            // a banner shows while this page is current
};

struct Ad_Configs {
  std::string CurrentVersion;
  int AdDelay = 90;              // seconds between two full-screen ad attempts, and after a rewarded video
  // No full-screen ad until the player has finished this many levels (passed or skipped): a new player meets
  // the game first.
  int LevelsBeforeFullScreenAds = 3;
  float LastAdShownTime = 0;     // run time of the last attempt; set at start-up, never saved
  int IsDebugOn = 0;
  int IsAdsOn = 0;
  int IsMenuAdOn = 0;
  std::vector<int> WatchToUnlockPopList_LC;
  std::vector<int> WatchToUnlockPopList_LF;
  std::vector<int> RatingPopInLevels;
  std::vector<int> SharingPopInLevels;
  std::vector<int> GiftPopInLevels;
  std::vector<int> GiftBoxCoinsList;
  std::string MenuAdImgLink;
  std::string MenuAdLinkTo;
  std::string ExitAdImgLink;
  std::string ExitAdLinkTo;
  std::string MenuAdUrl;  // chosen at start-up, never saved
  std::vector<std::string> MgImgLinkList;
  std::vector<std::string> MgLinkToList;
  // Absent (empty) in a fresh asset; a filled one has an entry per enumeration value.
  std::vector<Ad_ButtonAction> M_Ad_ButtonAction;
  std::vector<Ad_BannerAtPage> M_Ad_BannerAtPage;
  // Network codes: 1 the network that is served, 3 one that only enters the fallback order, others nothing.
  std::vector<int> RotationAdsList{1, 2};
  std::vector<int> RotationVideoAdsList{1, 2};
  std::vector<int> RotationBannerAdsList{1, 2};
  // [0] == 1: the full-screen rotation never moves; [1] == 1: the rewarded rotation stays at its start.
  std::vector<int> AdPriorityList{1, 1, 1};
  int IsRwdAdBreakEnabled = 0;

  // The standard values (nothing in the running game calls it).
  void InitValues();

  // The entry for `action` or `page`; nullptr when the configuration has none (a configuration error).
  const Ad_ButtonAction* ButtonAction(ads::Actiontype action) const;
  Ad_ButtonAction* ButtonAction(ads::Actiontype action);
  const Ad_BannerAtPage* BannerAtPage(ads::PageType page) const;
};

// The framework settings kept on the manager beside the configuration.
struct AdManagerSettings {
  ads::e_publisher m_publisher = ads::e_publisher::Orchardly;
  std::string AllCommonUrl = "https://feeds.crosspromo.example/ads2018/allcomman.xml";  // the common feed: the one address for it
  ads::GameCategory Game_Category = ads::GameCategory::Other;
  bool b_IslandScape = false;
  float menuAdDelay = 1.0f;
  int WelcomeGiftReward = 0;
  int RewardToWatchAnotherVideo = 0;
  int OfflineBonus_Hour = 200;
  int DailyBonus = 1000;
};

struct AdConfigFile {
  Ad_Configs configs;
  AdManagerSettings manager;
};

// The configuration read from a file, or the fault that made it unusable (then nothing of it applies).
struct AdConfigLoad {
  std::optional<AdConfigFile> file;
  std::string fault;
};

// Reads and checks a configuration file: present, JSON, every field of the right type, and the rules the
// framework relies on (an entry per action and page in index order, a long enough priority list, sane
// numbers, links the OS may open).
AdConfigLoad LoadAdConfigFile(const std::string& path);
// The same check on text already read.
AdConfigLoad ParseAdConfig(const std::string& text);

}  // namespace ads
