// FrameworkLink: forwards to AdManager::instance, and behaves as a game without the framework would otherwise.
#include "retention/framework_link.h"

#include "ads/ad_manager.h"
#include "flow/screens/scene_index.h"
#include "platform/engine/log.h"
#include "support/c_utils.h"
#include "support/toast.h"

namespace retention {
namespace {

constexpr float kToastSeconds = 2.0f;

struct Hooks {
  FrameworkLink::SettingsSource settings;
  FrameworkLink::CoinHook coins;
  std::function<void()> firstScene;
};

Hooks& State() {
  static Hooks hooks;
  return hooks;
}

}  // namespace

RewardSettings FrameworkLink::Settings() { return State().settings ? State().settings() : RewardSettings{}; }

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
  ShowToast("No video available right now");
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

void FrameworkLink::SetSettingsSource(SettingsSource source) { State().settings = std::move(source); }
void FrameworkLink::SetCoinHook(CoinHook hook) { State().coins = std::move(hook); }
void FrameworkLink::SetFirstSceneLoader(std::function<void()> loader) { State().firstScene = std::move(loader); }
void FrameworkLink::Reset() { State() = Hooks{}; }

}  // namespace retention
