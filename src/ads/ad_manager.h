// AdManager: the monetization layer's one entry point. Screens report pages and player actions to it and ask it
// for rewarded videos; every caller goes through `instance` and skips the call while no manager exists.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/handle.h"

class AdManager : public tp::Component {
 public:
  enum class PageType { Menu = 0, LvlSelection = 1, Upgrade = 2, InGame = 3, LCPage = 4, LFPage = 5, Pause = 6,
                        Settings = 7, Loading = 9 };
  enum class Actiontype { Launch_Ad = 0, Menu_Play = 1, LvlSelection_Play = 2, Upgrade_Play = 3, Lvl_Win = 4,
                          Lvl_Fail = 5, Pause_Home = 6, Pause_Click = 7, LC_Next = 8 };
  // Told whether the player earned the reward.
  using RewardVideoCallback = std::function<void(bool rewarded)>;

  // Published by the start-up scene's manager object; empty until the monetization layer is part of the game.
  static inline tp::InstanceRef<AdManager> instance;

  virtual void RunActions(PageType currentPage, int lvlNo, int score) = 0;
  virtual void RunActions(Actiontype currentAction, int lvlNo, int score) = 0;
  virtual void ShowRewardVideoWithCallback(RewardVideoCallback callback) = 0;
  virtual void ShowToast(const std::string& message) = 0;
  virtual void PrivayPolicyClick() = 0;
};
