// A stand-in for the monetization layer's manager: records toasts and holds the rewarded-video callbacks so a
// test decides when and how each video ends.
#pragma once

#include <string>
#include <vector>

#include "ads/ad_manager.h"

namespace retention_test {

class FakeAdManager : public ads::AdManager {
 public:
  std::vector<std::string> toasts;
  std::vector<RewardVideoCallback> videos;

  void RunActions(PageType, int, int) override {}
  void RunActions(Actiontype, int, int) override {}
  void ShowRewardVideoWithCallback(RewardVideoCallback callback) override { videos.push_back(std::move(callback)); }
  void ShowToast(const std::string& message) override { toasts.push_back(message); }
  void PrivayPolicyClick() override {}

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

}  // namespace retention_test
