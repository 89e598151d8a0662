// A headless engine with an AdManager driving a recording stand-in for the ad network controller.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ads/ad_controller_link.h"
#include "ads/ad_manager.h"
#include "ads/callbacks_controller.h"
#include "ads/toast_handler.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/time.h"
#include "platform/services/os.h"
#include "platform/store/player_prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/popup_page.h"

// Records what the manager asks for; loaded states are set by the test.
class FakeAdController : public tp::Component, public AdControllerLink {
 public:
  // These count calls and not results: interstitial and banner shows are counted whether or not an
  // ad is loaded.
  int interstitialRequests = 0, interstitialShows = 0, rewardedRequests = 0, rewardedShows = 0;
  int bannerRequests = 0, bannerShows = 0, bannerHides = 0;
  // Starts true, so a rewarded show succeeds unless the test says otherwise.
  bool rewardedLoaded = true;
  std::vector<std::string> events;

  void RequestAdmobInterstitial() override { ++interstitialRequests; }
  void ShowAdmobInterstitial() override { ++interstitialShows; }
  void RequestAdmobRewardedAd() override { ++rewardedRequests; }
  // Without a loaded video nothing is counted and RewardShown() is not called. With one, the show
  // is reported within the same call, so no engine step is needed.
  void ShowAdmobRewardedAd() override {
    if (!rewardedLoaded) return;
    ++rewardedShows;
    RewardShown();
  }
  bool IsRewardedAdLoaded() const override { return rewardedLoaded; }
  void RequestAdmobBanner() override { ++bannerRequests; }
  // The flag is inherited and not the fake's own. It is kept in step with show and hide, as the
  // real controller does, so that code reading it through the link sees a believable state.
  void ShowAdmobBannerAd() override {
    ++bannerShows;
    IsShowingAdmobBannerAd = true;
  }
  void HideAdmobBannerAd() override {
    ++bannerHides;
    IsShowingAdmobBannerAd = false;
  }
  void LogAdEvent(const std::string& name) override { events.push_back(name); }

  // Registers the fake as the current controller when it is enabled and takes it back when it is
  // destroyed, so no link to a dead object remains. It is both the component and the link, hence
  // the two arguments.
  void OnEnable() override { Publish(this, this); }
  void OnDestroy() override { Withdraw(this); }
};

// A pop-up page of the registry that the manager opens by its name; it records the opening, answers whether it
// opened, and stays closed.
class NamedPage : public support::PopUpPage {
 public:
  support::PageName name = support::PageName::None;
  std::function<void()> onOpen;
  bool opens = true;
  bool IsOpen() const override { return false; }
  support::PageName Name() const override { return name; }
  // Runs the callback even when `opens` is false, so a refused opening is recorded too. onOpen
  // must be set first, as calling an empty std::function throws.
  bool OpenByName() override {
    onOpen();
    return opens;
  }
};

class AdManagerTest : public ::testing::Test {
 protected:
  using json = nlohmann::json;

  void SetUp() override {
    tp::PlayerPrefs::Install(nullptr);
    tp::services::Os::Reset();
    tp::services::Os::SetHeadless(true);
    tp::services::Os::SetNetworkOverride(true);
    // A fixed seed makes random choices the same in every run.
    tp::Random::Seed(7);
    engine_ = std::make_unique<tp::Engine>();
    // A parameterised test's name holds a '/', which would make a nested folder that TearDown leaves behind.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');
    // The process id keeps test runs that go on at the same time out of each other's folders.
    dir_ = std::filesystem::temp_directory_path() / ("tp_ads_" + std::to_string(::getpid()) + "_" + name);
    std::filesystem::create_directories(dir_);
    std::ifstream in(std::string(TILEPATH_SOURCE_DIR) + "/assets/config/ad_configs.json");
    std::stringstream text;
    text << in.rdbuf();
    // Kept as JSON for a test to edit. Start() writes it to disk, so changes made after that call
    // do not reach the manager.
    config_ = json::parse(text.str());
    config_["IsDebugOn"] = 1;
  }

  // The engine goes first, so components run their OnDestroy while the services and the folder are
  // still there. A test may call TearDown() and SetUp() itself to begin again, but must then call
  // Start() before using the pointers below.
  void TearDown() override {
    engine_.reset();
    tp::services::Os::Reset();
    tp::Log::SetEnabled(true);
    std::filesystem::remove_all(dir_);
  }

  // The manager's object, made persistent like the start-up scene's, with the controller and the toast.
  AdManager* Start(int firstScene = 99) {
    const std::string path = (dir_ / "ad_configs.json").string();
    std::ofstream(path) << config_.dump();
    object_ = engine_->persistentRoot().CreateChild("Framework");
    // Held inactive until every field below is set; the manager needs configPath, the first scene
    // and the loading widgets in place before it starts.
    object_->SetActive(false);
    controller_ = object_->AddComponent<FakeAdController>();
    callbacks_ = object_->AddComponent<CallbacksController>();
    // Adds up the coins paid out, so a reward credited twice shows in the total.
    callbacks_->creditCoins = [this](int coins) { credited_ += coins; };
    tp::GameObject* toastObject = object_->CreateChild("Toast");
    toast_ = object_->AddComponent<ToastHandler>();
    toast_->toast = toastObject;
    toast_->text = toastObject->AddComponent<tp::Text>();
    tp::GameObject* loading = object_->CreateChild("Loading");
    manager_ = object_->AddComponent<AdManager>();
    manager_->configPath = path;
    manager_->firstSceneIndex = firstScene;
    manager_->Loading = loading;
    manager_->LoadingTxt = loading->AddComponent<tp::Text>();
    manager_->LoadingBar = loading->CreateChild("Bar")->AddComponent<tp::Image>();
    object_->SetActive(true);
    // One frame lets the manager start and read its configuration, so the caller can check the
    // loaded values straight away.
    engine_->StepFrames(1);
    return manager_;
  }

  // A page named `name` on the screen, whose opening runs `onOpen`.
  NamedPage* AddPage(support::PageName name, std::function<void()> onOpen) {
    // The page hangs from the persistent root and not from the manager's object, so it can be
    // added before Start(). The engine owns it.
    auto* page = engine_->persistentRoot().CreateChild(support::Describe(name))->AddComponent<NamedPage>();
    page->name = name;
    page->onOpen = std::move(onOpen);
    return page;
  }

  // Held by pointer so that TearDown() can destroy the engine before it resets the services.
  std::unique_ptr<tp::Engine> engine_;
  std::filesystem::path dir_;
  json config_;
  tp::GameObject* object_ = nullptr;
  FakeAdController* controller_ = nullptr;
  CallbacksController* callbacks_ = nullptr;
  ToastHandler* toast_ = nullptr;
  AdManager* manager_ = nullptr;
  int credited_ = 0;
};
