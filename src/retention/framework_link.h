// The one place where the reward pages meet the monetization framework: its reward settings, its toast, its
// rewarded videos, its coin hook and its start-up loading, each through AdManager::instance when it exists.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ads/ad_types.h"
#include "ads/social_networks.h"
#include "platform/ui/sprite.h"

namespace retention {

// The framework's own reward kinds and networks, named here for the pages that use them.
using ads::RewardDescType;
using ads::RewardType;
using ads::SocialNetwork;

// The reward amounts the framework's settings name; the values a build without the framework uses.
struct RewardSettings {
  int DailyBonus = 1000;
  int OfflineBonus_Hour = 200;
  int RewardToWatchAnotherVideo = 0;
  int WelcomeGiftReward = 0;
  std::vector<int> GiftBoxCoinsList{};
};

// The cross-promotion content and switches the menu ad, exit and more-games pages read: the framework's, or
// nothing to promote while the framework is not part of the game.
struct PromotionSettings {
  int IsMenuAdOn = 0;
  int IsAdsOn = 0;
  float menuAdDelay = 1.0f;
  bool b_IslandScape = false;
  tp::SpritePtr MenuAdTexture;  // absent: no picture
  tp::SpritePtr ExitAdTexture;
  std::string MenuAdLinkTo;
  std::string ExitAdLinkTo;
  std::vector<tp::SpritePtr> MgImgList;
  std::vector<std::string> MgImgLinkList;
  std::vector<std::string> MgLinkToList;
};

class FrameworkLink {
 public:
  using CoinHook = std::function<void(int coins, RewardDescType why, RewardType kind)>;
  using SettingsSource = std::function<RewardSettings()>;

  static RewardSettings Settings();
  static PromotionSettings Promotion();
  // Runs the menu page's actions again (after the menu ad closed).
  static void RunMenuPageActions();
  // The toast of the framework, or the screen's own toast while the framework is not part of the game.
  static void ShowToast(const std::string& text);
  // Asks for a rewarded video; without the framework no video can play, the player is told so and the
  // callback never runs.
  static void ShowRewardVideo(std::function<void(bool rewarded)> callback);
  // Hands granted coins to the framework's coin hook (nothing is credited while none is installed).
  static void AddCoins(int coins, RewardDescType why, RewardType kind);
  // Continues the start-up into the first game scene, unless that was already requested.
  static void LoadFirstScene();

  // Opens the publisher's page on `network`, records the visit and grants a positive `rewardCoins` (the
  // framework's follow when it is part of the game).
  static void SocialFollow(SocialNetwork network, int rewardCoins);
  // The publisher's page on `network`: a setting ("<Network>PageUrl"), with the publisher's page as default.
  static std::string SocialAddress(SocialNetwork network);
  // Sharing has no effect of its own beyond the framework's.
  static void FacebookShare(int rewardCoins);
  static void ShowRatePopUp();

  // Filled in by the framework (or a test): where the settings come from and what a grant does.
  static void SetSettingsSource(SettingsSource source);
  static void SetCoinHook(CoinHook hook);
  static void SetFirstSceneLoader(std::function<void()> loader);
  static void SetPromotionSource(std::function<PromotionSettings()> source);
  static void Reset();
};

}  // namespace retention
