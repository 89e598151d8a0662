// FrameworkLink: forwards to AdManager::instance and CallbacksController::instance, and behaves as a game without
// the framework would otherwise.
#include "retention/framework_link.h"

#include "ads/ad_manager.h"
#include "ads/callbacks_controller.h"
#include "platform/engine/log.h"
#include "platform/services/os.h"
#include "platform/store/player_prefs.h"
#include "retention/rate_page.h"
#include "support/c_utils.h"
#include "support/scene_index.h"
#include "support/toast.h"

namespace retention {
namespace {

// Gives the reward pages one way to reach settings, toasts, videos, coins and scenes. Calls that
// need the manager look it up afresh and, when there is none, fall back to defaults, a local
// toast, a direct scene load or a log line. Coins take another route: they go to the
// CallbacksController hook, whether or not a manager exists.
constexpr float kToastSeconds = 2.0f;

}  // namespace

const AdManagerSettings& FrameworkLink::Settings() {
  // Static because a reference is returned. The result may instead point into the live manager, so
  // read it at once rather than keep it.
  static const AdManagerSettings defaults;
  const AdManager* manager = AdManager::instance.get();
  return manager ? *manager : defaults;
}

const Ad_Configs& FrameworkLink::Configs() {
  static const Ad_Configs defaults;
  const AdManager* manager = AdManager::instance.get();
  return manager ? manager->M_Ad_Configs : defaults;
}

void FrameworkLink::RunMenuPageActions() {
  if (AdManager* manager = AdManager::instance.get()) manager->RunActions(AdManager::PageType::Menu, 1, 0);
}

void FrameworkLink::ShowToast(const std::string& text) {
  if (AdManager* manager = AdManager::instance.get()) {
    manager->ShowToast(text);
    return;
  }
  Toast::Show(text, kToastSeconds);
}

void FrameworkLink::ShowRewardVideo(std::function<void(bool rewarded)> callback) {
  if (AdManager* manager = AdManager::instance.get()) {
    manager->ShowRewardVideoWithCallback(std::move(callback));
    return;
  }
  // The callback is dropped uncalled on this path, so a ClaimPage waiting for it stays unpaid and
  // open, with its buttons still usable.
  tp::Log::Warning("R no rewarded video: the ad layer is not part of this game");
  ShowToast("No video available right now. Try again in a moment");
}

void FrameworkLink::AddCoins(int coins, RewardDescType why, RewardType kind) {
  tp::Log::Info("---- AddCoins " + std::to_string(coins) + " (" + std::to_string(static_cast<int>(why)) + ")");
  // With no hook present the amount is only logged; nothing is credited or kept for later.
  if (CallbacksController* hook = CallbacksController::instance.get()) hook->AddCoins(coins, why, kind);
}

void FrameworkLink::LoadFirstScene() {
  if (AdManager* manager = AdManager::instance.get()) {
    manager->LoadFirstScene();
    return;
  }
  CUtils::LoadScene(screens::kHome, true);
}

std::string FrameworkLink::SocialAddress(SocialNetwork network) {
  const ads::SocialNetworkInfo& info = ads::InfoOf(network);
  // An address stored under the network's name plus "PageUrl" overrides the built-in one.
  return tp::PlayerPrefs::GetString(std::string(info.name) + "PageUrl", info.address);
}

void FrameworkLink::SocialFollow(SocialNetwork network, int rewardCoins) {
  if (AdManager* manager = AdManager::instance.get()) {
    manager->SocialFollow(network, rewardCoins);
    return;
  }
  const ads::SocialNetworkInfo& info = ads::InfoOf(network);
  tp::services::Os::OpenURL(SocialAddress(network));
  // The visit's mark and its reward are one write, and a page visited before pays nothing more.
  tp::PrefsTransaction write;
  // Has to be read before the mark is set below, or every visit would look paid. A key never
  // written reads as "false", so the first visit can pay; later ones still open the page but add
  // no coins.
  const bool paidBefore = tp::PlayerPrefs::GetString(info.usedKey, "false") == "true";
  tp::PlayerPrefs::SetString(info.usedKey, "true");
  if (rewardCoins > 0 && !paidBefore) AddCoins(rewardCoins, RewardDescType::Other, RewardType::Coins);
}

void FrameworkLink::FacebookShare(int /*rewardCoins*/) { tp::Log::Info("--- FacebookShare"); }

void FrameworkLink::ShowRatePopUp() {
  if (RatePage* page = RatePage::instance.get()) page->Open();
}

}  // namespace retention
