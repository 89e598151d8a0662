// What the reward pages ask of the monetization framework, and what they do while it is not part of the game:
// its settings, its toast, its rewarded videos, its coin hook and its start-up loading, each through the
// framework's own instances when they exist.
#pragma once

#include <functional>
#include <string>

#include "ads/ad_configs.h"
#include "ads/ad_types.h"
#include "ads/social_networks.h"

namespace retention {

// The framework's own reward kinds and networks, named here for the pages that use them.
using ads::RewardDescType;
using ads::RewardType;
using ads::SocialNetwork;

class FrameworkLink {
 public:
  // The manager's settings (reward amounts, promotion switches), or their construction defaults while there is no
  // manager.
  static const AdManagerSettings& Settings();
  // The manager's configuration (gift box amounts, cross-promotion links), or a fresh one while there is none.
  static const Ad_Configs& Configs();
  // Runs the menu page's actions again (after the menu ad closed).
  static void RunMenuPageActions();
  // The toast of the framework, or the screen's own toast while the framework is not part of the game.
  static void ShowToast(const std::string& text);
  // Asks for a rewarded video; without the framework no video can play, the player is told so and the
  // callback never runs.
  static void ShowRewardVideo(std::function<void(bool rewarded)> callback);
  // Hands granted coins to the framework's coin hook, CallbacksController (nothing is credited without one).
  static void AddCoins(int coins, RewardDescType why, RewardType kind);
  // Continues the start-up into the first game scene, unless that was already requested; without the framework,
  // on to the home screen.
  static void LoadFirstScene();

  // Opens the publisher's page on `network`, records the visit and grants a positive `rewardCoins` (the
  // framework's follow when it is part of the game).
  static void SocialFollow(SocialNetwork network, int rewardCoins);
  // The publisher's page on `network`: a setting ("<Network>PageUrl"), with the publisher's page as default.
  static std::string SocialAddress(SocialNetwork network);
  // Sharing has no effect of its own beyond the framework's.
  static void FacebookShare(int rewardCoins);
  static void ShowRatePopUp();
};

}  // namespace retention
