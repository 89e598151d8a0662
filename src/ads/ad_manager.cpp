// AdManager's life cycle and start-up: the configuration file, the loading screen with its simulated progress,
// the background load of the first game scene, the session count and the launch-ad schedule.
#include "ads/ad_manager.h"

#include <climits>
#include <cstdio>
#include <filesystem>

#include "ads/ad_controller_link.h"
#include "ads/feed.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/services/os.h"
#include "platform/store/player_prefs.h"
#include "platform/ui/resources.h"
#include "ads/toast_handler.h"

namespace ads {

namespace {
constexpr float kLaunchAdDelay = 3.0f;
// Added once per Update, so the pace follows the frame rate: a target of 0.5 takes about 500
// frames.
constexpr float kDummyStep = 0.001f;

// A number as the log shows it: "0", "0.25".
std::string Number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

}  // namespace

AdControllerLink* AdManager::Controller() { return AdControllerLink::Current(); }

bool AdManager::ReadConfigFile() {
  const std::string path = configPath.empty()
                               ? (std::filesystem::path(tp::Resources::AssetsDir()) / "config" / "ad_configs.json").string()
                               : configPath;
  AdConfigLoad load = LoadAdConfigFile(path);
  if (!load.file) {
    // One line, then the framework runs on what a fresh configuration holds.
    tp::Log::Warning("ad configuration " + path + ": " + load.fault + "; running on the built-in defaults");
    // Configurations and settings go back to defaults together, so a failed second read leaves no
    // values from the first.
    M_Ad_Configs = Ad_Configs{};
    static_cast<AdManagerSettings&>(*this) = AdManagerSettings{};
    return false;
  }
  M_Ad_Configs = std::move(load.file->configs);
  // The cast assigns only the settings base; handles, flags and indices of the manager itself keep
  // their values.
  static_cast<AdManagerSettings&>(*this) = load.file->manager;
  return true;
}

void AdManager::ChooseFeedAddress() {
  const std::string path = (std::filesystem::path(tp::Resources::AssetsDir()) / "config" / "feed_hosts.json").string();
  const tp::Result<feed::FeedHosts> hosts = feed::LoadFeedHosts(path);
  if (!hosts.ok()) {
    tp::Log::Warning("feed hosts " + hosts.error() + "; the feed address stays as configured");
    return;
  }
  if (auto url = feed::MenuAdUrl(static_cast<int>(m_publisher), static_cast<int>(Game_Category), *hosts))
    M_Ad_Configs.MenuAdUrl = *url;
}

void AdManager::Awake() {
  // A second manager leaves the live one in charge.
  if (instance && instance.get() != this) {
    SetEnabled(false);
    return;
  }
  ReadConfigFile();
  ChooseFeedAddress();
  instance.Publish(this);
  tp::Log::SetEnabled(M_Ad_Configs.IsDebugOn == 1);
  // With an AdDelay of 30 this starts at -30, so at time 0 a full delay already lies behind.
  M_Ad_Configs.LastAdShownTime = -static_cast<float>(M_Ad_Configs.AdDelay);
  InitValues();
}

void AdManager::OnEnable() {
  if (instance.get() != this) return;
  // An id of 0 means no listener is registered, which keeps repeated enabling from adding a second
  // one. The listener captures this, so OnDisable has to remove it.
  if (tp::Engine* engine = tp::Engine::current(); engine && sceneListener_ == 0)
    sceneListener_ = engine->scenes().AddSceneLoadedListener([this](int index) { OnSceneLoaded(index); });
}

void AdManager::OnDisable() {
  if (tp::Engine* engine = tp::Engine::current(); engine && sceneListener_ != 0)
    engine->scenes().RemoveSceneLoadedListener(sceneListener_);
  sceneListener_ = 0;
}

void AdManager::OnDestroy() { instance.Withdraw(this); }

void AdManager::InitValues() {
  IsMenuLoaded = false;
  IsMenuAdShown = false;
}

void AdManager::Start() {
  if (instance.get() != this) return;
  tp::Log::Error("AdManager Start");
  tp::services::Os::KeepScreenAwake(true);
  SetInitialAdIndex();
  DummyLoadingvalue = tp::Random::Range(0.3f, 0.7f);
  DummyLoadingPercentage = 0;
  FinalLoadingPercentage = 0;
  tp::GameObject* loading = Loading.get();
  const bool drawn = loading && loading->activeInHierarchy();
  if (loading) loading->SetActive(true);
  ShowLoadingProgress(0);
  // The first launch's gift over the loading screen: its closing loads the first scene instead.
  support::PopUpPage* gift = support::PopUpPage::Find(support::PageName::WelcomeGift);
  if (!(gift && gift->OpenByName())) {
    loadingOnScreen_ = drawn;
    LoadFirstScene();
    loadingOnScreen_ = false;
  }
  SessionCount = tp::PlayerPrefs::GetIntInRange("SessionCount", 0, INT_MAX - 1, 0);
  tp::PlayerPrefs::SetInt("SessionCount", SessionCount + 1);
  if (gameObject()) gameObject()->SetName("AdManager");
}

void AdManager::Update() {
  if (!loadingScene_) return;
  // The bar creeps towards the random target while the real load is slower than that.
  if (FinalLoadingPercentage < DummyLoadingvalue && DummyLoadingPercentage < DummyLoadingvalue) {
    DummyLoadingPercentage += kDummyStep;
    ShowLoadingProgress(DummyLoadingPercentage);
  }
}

void AdManager::ShowLoadingProgress(float progress) {
  // The cast cuts the fraction off, so 0.459 reads as 45%. Label and bar are each skipped when
  // absent.
  if (tp::Text* label = LoadingTxt.get())
    label->SetText("Loading " + std::to_string(static_cast<int>(progress * 100)) + "%");
  if (tp::Image* bar = LoadingBar.get()) bar->SetFillAmount(progress);
}

void AdManager::LoadFirstScene() {
  // Once the menu load has begun, the call ends with the screen hidden; otherwise it is switched
  // back on below.
  if (tp::GameObject* loading = Loading.get()) loading->SetActive(false);
  if (IsMenuLoaded) return;
  if (tp::GameObject* loading = Loading.get()) loading->SetActive(true);
  OpenMenuScene(0);
}

void AdManager::OpenMenuScene(float waitTime) {
  ++openMenuRoutine_;  // a running opening sequence sees it was replaced and ends
  StartSequence(OpenMenuSceneSequence(waitTime));
}

tp::Sequence AdManager::OpenMenuSceneSequence(float waitTime) {
  const int routine = openMenuRoutine_;
  tp::Log::Info("openmenuscene waitTime=" + Number(waitTime));
  if (waitTime > 0) {
    co_await tp::Wait(waitTime);
    if (routine != openMenuRoutine_ || IsMenuLoaded) co_return;
  }
  tp::Log::Info("------------- LoadScene call");
  StartSequence(LoadSceneSequence());
  IsMenuLoaded = true;
}

tp::Sequence AdManager::LoadSceneSequence() {
  // The loading screen shows before the build takes its time; one the first frame drew already needs no frame
  // of its own, and the first screen comes a frame sooner.
  if (!loadingOnScreen_) co_await tp::NextFrame();
  tp::Engine* engine = tp::Engine::current();
  if (!engine) co_return;
  if (const int active = engine->scenes().activeSceneIndex(); active > 0) {
    // Something opened a screen first (a script, a test, a tool): that screen stays.
    tp::Log::Info("AdManager: scene " + std::to_string(active) + " is open already; the first scene is not loaded");
    if (tp::GameObject* loading = Loading.get()) loading->SetActive(false);
    co_return;
  }
  std::shared_ptr<tp::AsyncLoad> load = engine->scenes().LoadSceneAsync(firstSceneIndex);
  if (!load) {
    tp::Log::Error("AdManager: scene " + std::to_string(firstSceneIndex) + " cannot be loaded");
    co_return;
  }
  tp::Log::Info("Pro :" + Number(load->progress));
  loadingScene_ = true;
  while (!load->isDone) {
    FinalLoadingPercentage = load->progress;
    // Real progress past the simulated target takes over; below it the simulated bar keeps what it showed.
    if (FinalLoadingPercentage > DummyLoadingvalue) ShowLoadingProgress(FinalLoadingPercentage);
    co_await tp::NextFrame();
  }
  loadingScene_ = false;
}

// Acts once, for the first scene with an index above 0; IsLaunchAdChecked then makes later scene
// loads return at once.
void AdManager::OnSceneLoaded(int buildIndex) {
  if (buildIndex <= 0 || IsLaunchAdChecked) return;
  // Cleared here as well as at the end of LoadSceneSequence, because Update could otherwise pull
  // the bar back below 100%.
  loadingScene_ = false;
  ShowLoadingProgress(1);
  if (tp::GameObject* loading = Loading.get()) loading->SetActive(false);
  IsForceHideBannerAd = false;
  tp::Handle<AdManager> self(this);
  // The handle is a parameter, not a capture: parameters are copied into the coroutine's frame,
  // while the lambda object is gone before the wait ends.
  StartSequence([](tp::Handle<AdManager> self) -> tp::Sequence {
    co_await tp::Wait(kLaunchAdDelay);
    // The manager may have been destroyed during the wait; the handle then yields null and no ad
    // is called for.
    if (AdManager* m = self.get()) m->CallForLaunchAd();
  }(self));
  IsLaunchAdChecked = true;
}

void AdManager::CallForLaunchAd() { RunActions(Actiontype::Launch_Ad, 1, 0); }

void AdManager::ShowToast(const std::string& message) {
  if (ToastHandler::Instance) ToastHandler::Instance->ShowToast(message);
  else tp::Log::Warning("toast without a ToastHandler: " + message);
}

}  // namespace ads
