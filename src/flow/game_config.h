// GameConfig and ConfigController: the game's editor-set numbers (the skip price among them), reached through
// the active ConfigController.
#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/handle.h"

namespace flow {

struct GameConfig {
  int interstitialAdPeriod = 0;
  int rewardedVideoAmount = 0;
  std::string iosAppID;
  std::string facebookPageID;
  // Price in rubies of skipping a level.
  int skipLevelCost = 0;
};

class ConfigController : public tp::Component {
 public:
  static inline tp::InstanceRef<ConfigController> instance;

  GameConfig config;

  // The active controller's config; nullptr when the scene has none.
  static const GameConfig* Config() { return instance ? &instance->config : nullptr; }

  void OnEnable() override { instance.Publish(this); }
  void OnDestroy() override { instance.Withdraw(this); }
};

}  // namespace flow
