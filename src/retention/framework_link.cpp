// FrameworkLink: forwards to AdManager::instance, and behaves as a game without the framework would otherwise.
#include "retention/framework_link.h"

#include "ads/ad_manager.h"
#include "platform/engine/log.h"
#include "platform/services/os.h"
#include "platform/store/player_prefs.h"
#include "retention/rate_page.h"
#include "support/c_utils.h"
#include "support/scene_index.h"
#include "support/toast.h"

using support::CUtils;
using support::Toast;
using ads::AdManager;
namespace screens = support::screens;

namespace retention {
namespace {

constexpr float kToastSeconds = 2.0f;

struct Hooks {
  FrameworkLink::SettingsSource settings;
  FrameworkLink::CoinHook coins;
  std::function<void()> firstScene;
  std::function<PromotionSettings()> promotion;
};

Hooks& State() {
  static Hooks hooks;
  return hooks;
}

}  // namespace

RewardSettings FrameworkLink::Settings() { return State().settings ? State().settings() : RewardSettings{}; }

PromotionSettings FrameworkLink::Promotion() {
  return State().promotion ? State().promotion() : PromotionSettings{};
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
  tp::Log::Warning("R no rewarded video: the ad layer is not part of this game");
  ShowToast("No video available right now. Try again in a moment");
}

void FrameworkLink::AddCoins(int coins, RewardDescType why, RewardType kind) {
  tp::Log::Info("---- AddCoins " + std::to_string(coins) + " (" + std::to_string(static_cast<int>(why)) + ")");
  if (State().coins) State().coins(coins, why, kind);
}

void FrameworkLink::LoadFirstScene() {
  if (State().firstScene) {
    State().firstScene();
    return;
  }
  CUtils::LoadScene(screens::kHome, true);
}

std::string FrameworkLink::SocialAddress(SocialNetwork network) {
  const ads::SocialNetworkInfo& info = ads::InfoOf(network);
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
  const bool paidBefore = tp::PlayerPrefs::GetString(info.usedKey, "false") == "true";
  tp::PlayerPrefs::SetString(info.usedKey, "true");
  if (rewardCoins > 0 && !paidBefore) AddCoins(rewardCoins, RewardDescType::Other, RewardType::Coins);
}

void FrameworkLink::FacebookShare(int /*rewardCoins*/) { tp::Log::Info("--- FacebookShare"); }

void FrameworkLink::ShowRatePopUp() {
  if (RatePage* page = RatePage::instance.get()) page->Open();
}

void FrameworkLink::SetSettingsSource(SettingsSource source) { State().settings = std::move(source); }
void FrameworkLink::SetCoinHook(CoinHook hook) { State().coins = std::move(hook); }
void FrameworkLink::SetFirstSceneLoader(std::function<void()> loader) { State().firstScene = std::move(loader); }
void FrameworkLink::SetPromotionSource(std::function<PromotionSettings()> source) {
  State().promotion = std::move(source);
}
void FrameworkLink::Reset() { State() = Hooks{}; }

}  // namespace retention
