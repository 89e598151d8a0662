// The published ad network controller and the rewarded-video handshake it runs with the manager.
#include "ads/ad_controller_link.h"

#include <exception>

#include "ads/ad_manager.h"
#include "platform/engine/log.h"

namespace ads {

void AdControllerLink::Publish(tp::Component* owner, AdControllerLink* link) {
  // The handle tracks the owner's lifetime, which the raw link pointer cannot; a later Publish
  // replaces both.
  owner_ = tp::Handle<tp::Component>(owner);
  current_ = link;
}

void AdControllerLink::Withdraw(const AdControllerLink* link) {
  // A controller that was already replaced withdraws without effect, so its late disable cannot
  // clear its successor.
  if (current_ != link) return;
  owner_.reset();
  current_ = nullptr;
}

AdControllerLink* AdControllerLink::Current() { return owner_ ? current_ : nullptr; }

void AdControllerLink::CountRewardEarned() {
  IsVideoRewarded = true;
  ++RewardCheckCount;
  // Closed first, then earned: the count goes 0, 1, 2 and the callback runs here; earned first
  // leaves it at 1 for CountRewardClosed to finish.
  if (RewardCheckCount != 2) return;
  try {
    if (AdManager::instance) AdManager::instance->VideoWatchedSuccessfully(true);
    LogAdEvent("Admob_RWD_Rewarded");
  } catch (const std::exception& e) {
    tp::Log::Error(std::string("RRRRRRRR Admob Exception e=") + e.what());
  }
}

void AdControllerLink::CountRewardClosed() {
  if (AdManager::instance) AdManager::instance->OnRewardedVideoEnded();
  ++RewardCheckCount;
  if (RewardCheckCount == 2) {
    try {
      // Copied before the callback runs, so the event logged afterwards matches the result passed
      // even if the callback changes the flag.
      const bool rewarded = IsVideoRewarded;
      if (AdManager::instance) AdManager::instance->VideoWatchedSuccessfully(rewarded);
      LogAdEvent(rewarded ? "Admob_RWD_Rewarded" : "Admob_RWD_NotRewarded");
    } catch (const std::exception& e) {
      tp::Log::Error(std::string("RRRRRRRR Admob reward Exception e=") + e.what());
    }
  }
  AdManager* manager = AdManager::instance.get();
  // Outside the count check, so a close that arrives first also requests the next video.
  if (manager && manager->M_Ad_Configs.IsRwdAdBreakEnabled != 1) manager->RequestRewardVideo();
}

}  // namespace ads
