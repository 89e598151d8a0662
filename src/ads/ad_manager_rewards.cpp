// AdManager's rewarded videos: the one pending reward callback, the show and preload requests, and the
// delayed coin grant.
#include <exception>

#include "ads/ad_controller_link.h"
#include "ads/ad_manager.h"
#include "ads/callbacks_controller.h"
#include "platform/engine/handle.h"
#include "platform/engine/log.h"

namespace ads {

namespace {
constexpr int kAdmobCode = 1;
}  // namespace

void AdManager::ShowRewardVideoWithCallback(RewardVideoCallback callback) {
  RewardSuccessEvent = std::move(callback);  // a newer request replaces a pending one
  if (M_Ad_Configs.IsRwdAdBreakEnabled == 1) {
    RequestRewardVideo();
    return;
  }
  if (CodeAt(M_Ad_Configs.RotationVideoAdsList, AdIndexAtVideoRAdsList) == kAdmobCode) {
    AdControllerLink* c = Controller();
    const bool ready = c && c->IsRewardedAdLoaded();
    if (c) c->ShowAdmobRewardedAd();
    if (!ready) {
      // Without a word the button would look dead; the callback stays pending for a later video.
      ShowToast(kNoVideoToast);
      RequestRewardVideo();
    }
  } else {
    ShowToast(kNoVideoToast);
  }
  setNextVideoAdIndex();
}

void AdManager::RequestRewardVideo() {
  tp::Log::Info("RRRRRRRRRRR  RequestRewardVideo");
  try {
    AdControllerLink* c = Controller();
    if (!c) return;
    c->RequestRewardedLoopCheckCount = 0;
    if (CodeAt(M_Ad_Configs.RotationVideoAdsList, AdIndexAtVideoRAdsList) == kAdmobCode) {
      c->RequestAdmobRewardedAd();
      if (M_Ad_Configs.IsRwdAdBreakEnabled == 1) setNextVideoAdIndex();
    }
  } catch (const std::exception& e) {
    tp::Log::Error(std::string("Request Ad With Delay exception=") + e.what());
  }
}

void AdManager::VideoWatchedSuccessfully(bool isRewarded) {
  if (!RewardSuccessEvent) return;
  // Cleared before the call, so a callback that asks for another video keeps its new request.
  RewardVideoCallback callback = std::move(RewardSuccessEvent);
  RewardSuccessEvent = nullptr;
  try {
    callback(isRewarded);
  } catch (const std::exception& e) {
    tp::Log::Error(std::string("reward callback failed: ") + e.what());
  }
}

void AdManager::AddCoinsWithDelay(float waitTime, int coins, RewardDescType /*typeofDesc*/) {
  // Promised now, in the caller's write: a run that ends before the wait is over pays it at the next start.
  CallbacksController::Promise(coins);
  StartSequence([](tp::Handle<AdManager> self, float wait, int amount) -> tp::Sequence {
    co_await tp::Wait(wait);
    if (!CallbacksController::instance) {
      tp::Log::Warning("coins granted without a CallbacksController: " + std::to_string(amount));
      co_return;
    }
    const int paid = CallbacksController::instance->PayPromised(amount);
    // A follow pays on its way back from the network's page: the player is told what arrived.
    if (AdManager* m = self.get(); m && paid > 0) m->ShowToast(std::to_string(paid) + kRubiesAddedSuffix);
  }(tp::Handle<AdManager>(this), waitTime, coins));
}

}  // namespace ads
