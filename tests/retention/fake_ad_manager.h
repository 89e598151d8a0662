// Stand-ins for the monetization layer: a manager that records toasts and first-scene loads and holds the
// rewarded-video callbacks so a test decides when and how each video ends, and a coin hook that records what
// the pages hand it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ads/ad_manager.h"
#include "ads/callbacks_controller.h"

namespace retention_test {

class FakeAdManager : public AdManager {
 public:
  std::vector<std::string> toasts;
  std::vector<RewardVideoCallback> videos;
  int firstSceneLoads = 0;

  // The settings a test sets, from the construction defaults rather than the game's configuration file.
  void Awake() override {
    AdManager::Awake();
    static_cast<AdManagerSettings&>(*this) = AdManagerSettings{};
    M_Ad_Configs = Ad_Configs{};
  }
  void RunActions(PageType, int, int) override {}
  void RunActions(Actiontype, int, int) override {}
  void ShowRewardVideoWithCallback(RewardVideoCallback callback) override { videos.push_back(std::move(callback)); }
  void ShowToast(const std::string& message) override { toasts.push_back(message); }
  void PrivayPolicyClick() override {}
  void LoadFirstScene() override {
    ++firstSceneLoads;
    AdManager::LoadFirstScene();
  }

  // Ends the oldest waiting video.
  void FinishVideo(bool rewarded) {
    ASSERT_FALSE(videos.empty());
    RewardVideoCallback cb = std::move(videos.front());
    videos.erase(videos.begin());
    cb(rewarded);
  }

  void OnEnable() override { instance.Publish(this); }
  void OnDestroy() override { instance.Withdraw(this); }
};

// The framework's coin hook, recording each grant before it does what the real one does.
class RecordingCallbacks : public CallbacksController {
 public:
  std::vector<int> granted;

  using CallbacksController::AddCoins;
  void AddCoins(int coins, ads::RewardDescType why, ads::RewardType kind) override {
    granted.push_back(coins);
    CallbacksController::AddCoins(coins, why, kind);
  }
};

}  // namespace retention_test
