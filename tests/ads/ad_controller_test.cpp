// AdController over the SDK stand-in: fallback bounds, state flags, the reward handshake and its analytics.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ads/ad_controller.h"
#include "ads/ad_manager.h"
#include "ads/firebase_controller.h"
#include "ads/toast_handler.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/services/ads_sdk.h"
#include "platform/services/analytics.h"
#include "platform/services/os.h"
#include "platform/ui/text.h"

#include <fstream>

using ads::AdController;
using ads::AdManager;
using ads::FirebaseController;
using ads::ToastHandler;

namespace {

using tp::services::AdFormat;
using tp::services::AdUnitScript;
using tp::services::Analytics;
using tp::services::DependencyStatus;
using tp::services::MobileAds;
using Type = AdController::AdType;

// Runs a real AdController with its manager, analytics and toast against a scripted ad SDK.
// Start() builds them on one object and returns the controller. A test then calls request and show
// methods, steps the engine so that the SDK's answers arrive, and checks the controller's flags,
// the reward callback and the event names read back from analytics. The SDK, the OS layer and
// analytics keep static state shared by the whole process, so it is reset both before and after
// each test.
class AdControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MobileAds::Reset();
    // With no load time a request is answered in the next engine step, which is why a single
    // Step() after a request is enough in the tests below.
    MobileAds::SetDefaultLoadSeconds(0);
    tp::services::Os::SetNetworkOverride(true);
    Analytics::Reset();
    // The folder carries the test's name, so tests do not share files, and it is removed first in
    // case an earlier run left one behind.
    dir_ = std::filesystem::temp_directory_path() /
           ("tp_ads_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
    Analytics::SetDataDir(dir_.string());
  }
  void TearDown() override {
    Analytics::Reset();
    MobileAds::Reset();
    tp::services::Os::Reset();
    std::filesystem::remove_all(dir_);
  }

  // The start-up object: the manager on the shipped configuration, the controller, analytics and the toast.
  AdController& Start() {
    // An ofstream creates no folders, so without this the copy below would fail without a message
    // and the manager would find no configuration.
    std::filesystem::create_directories(dir_);
    std::ifstream in(std::string(TILEPATH_SOURCE_DIR) + "/assets/config/ad_configs.json");
    std::ofstream((dir_ / "ad_configs.json").string()) << in.rdbuf();
    tp::GameObject* o = engine.persistentRoot().CreateChild("Framework");
    // The object stays inactive until the toast links, configPath and firstSceneIndex are filled
    // in, so that no component starts with them unset.
    o->SetActive(false);
    ads = o->AddComponent<AdController>();
    firebase = o->AddComponent<FirebaseController>();
    tp::GameObject* toastObject = o->CreateChild("Toast");
    auto* toast = o->AddComponent<ToastHandler>();
    toast->toast = toastObject;
    toastText = toastObject->AddComponent<tp::Text>();
    toast->text = toastText;
    manager = o->AddComponent<AdManager>();
    manager->configPath = (dir_ / "ad_configs.json").string();
    manager->firstSceneIndex = 99;
    o->SetActive(true);
    engine.Step();
    // The check exists only once the controller has started, which the step above brings about.
    // Events logged before it is answered are dropped, so without this wait the event counts could
    // fall short.
    firebase->dependencyCheck()->Wait();
    // Comes after the start-up step, so that the log captures work whatever the start-up did to
    // logging.
    tp::Log::SetEnabled(true);
    return *ads;
  }
  // Installs a callback that appends its result, so a callback run twice would show up as two
  // elements.
  void Pending() {
    manager->RewardSuccessEvent = [this](bool rewarded) { rewards.push_back(rewarded); };
  }
  std::vector<std::string> Events() {
    Analytics::Flush();
    std::vector<std::string> names;
    for (const std::string& line : Analytics::RecentLines()) {
      auto at = line.find("\"name\":\"");
      // The searched text is 8 characters long, so the value starts at at + 8 and runs to the next
      // quote. Only the first match in a line is taken, because an event's parameters carry a
      // "name" key too.
      if (at != std::string::npos) names.push_back(line.substr(at + 8, line.find('"', at + 8) - at - 8));
    }
    return names;
  }
  long CountEvent(const std::string& name) {
    auto e = Events();
    return std::count(e.begin(), e.end(), name);
  }

  tp::Engine engine;
  std::filesystem::path dir_;
  // These pointers are null until Start() runs. The engine's object tree owns what they point to,
  // so they dangle once that object is destroyed.
  AdController* ads = nullptr;
  FirebaseController* firebase = nullptr;
  AdManager* manager = nullptr;
  tp::Text* toastText = nullptr;
  std::vector<bool> rewards;
};

TEST_F(AdControllerTest, FailedLoadsRetryOnlyAlongTheOrderAndWithinThePossibleCount) {
  // `possible` is the cap given to the controller and `attempts` the number of loads expected,
  // counting the first.
  struct Case {
    const char* name;
    std::vector<Type> order;
    int possible;
    int attempts;
  };
  // After a failure the next network in the order is asked, starting over at its end. With {Admob}
  // and a cap of 3, each failure leads back to Admob until three loads are spent. With {Admob,
  // IronSource} the next entry starts no load, so the count stays at 1 although the cap is 2.
  const std::vector<Case> cases = {
      {"Admob, Admob retries once", {Type::Admob, Type::Admob}, 2, 2},
      {"Admob, IronSource never retries", {Type::Admob, Type::IronSource}, 2, 1},
      {"a count of one never retries", {Type::Admob, Type::Admob}, 1, 1},
      {"Admob alone retries itself", {Type::Admob}, 3, 3},
      {"an empty order stops", {}, 2, 1},
  };
  for (AdFormat kind : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner})
    MobileAds::ScriptFormat(kind, {.failToLoad = true});
  AdController& c = Start();
  for (const Case& k : cases) {
    c.Interstital_Pref_Order = c.Rewarded_Pref_Order = c.Banner_Pref_Order = k.order;
    c.possibleInterstitialRequestTypeCount = c.possibleRewardedRequestTypeCount = c.possibleBannerRequestTypeCount =
        k.possible;
    // The counts stay at the total of the case before, so without this a later case would start
    // with its attempts already used up.
    c.RequestInterstitialLoopCheckCount = c.RequestRewardedLoopCheckCount = c.RequestBannerLoopCheckCount = 0;
    tp::LogCapture log;
    c.RequestAdmobInterstitial();
    c.RequestAdmobRewardedAd();
    c.RequestAdmobBanner();
    // Allows two frames for each attempt and two to spare: 2 attempts get 6 frames.
    engine.StepFrames(k.attempts * 2 + 2);
    EXPECT_EQ(c.RequestInterstitialLoopCheckCount, k.attempts) << k.name;
    EXPECT_EQ(c.RequestRewardedLoopCheckCount, k.attempts) << k.name;
    EXPECT_EQ(c.RequestBannerLoopCheckCount, k.attempts) << k.name;
    EXPECT_FALSE(c.IsInterstitialAdRequested || c.IsRewardAdRequested || c.IsBannerAdRequested) << k.name;
    // The closing log line is expected only when the cap ended the retries, as with 2 of 2 or 3 of
    // 3. With 1 of 2 the order ended them, and the line must be absent.
    bool bounded = k.attempts == k.possible;
    EXPECT_EQ(log.Contains("IIIIIIIIIIIIII Request_NextPossible_InterstitialAd Loop Check Finished"), bounded)
        << k.name;
    EXPECT_EQ(log.Contains("BBBBBBBB ----- Request_NextPossible_BannerAd request loop finished"), bounded) << k.name;
  }
  // A retry's request is logged before the failure that caused it.
  auto e = Events();
  auto firstFail = std::find(e.begin(), e.end(), "Admob_INT_Failed");
  ASSERT_NE(firstFail, e.end());
  EXPECT_EQ(std::count(e.begin(), firstFail, "Admob_INT_Request"), 2);
}

TEST_F(AdControllerTest, TheLoopTestSwitchSkipsTheLoadUntilStartClearsIt) {
  AdController& c = Start();
  c.InterstitalLoopRequestTest = c.BannerLoopRequestTest = true;
  c.possibleInterstitialRequestTypeCount = 1;
  c.RequestAdmobInterstitial();
  c.RequestAdmobBanner();
  // The attempt is counted even though no ad object is created and no request event is logged. The
  // cap of 1 set above rules out a second interstitial attempt.
  EXPECT_EQ(c.RequestInterstitialLoopCheckCount, 1);
  EXPECT_EQ(c.RequestBannerLoopCheckCount, 1);
  EXPECT_EQ(c.AdmobInterstitialAd, nullptr);
  EXPECT_EQ(c.AdmobBannerView, nullptr);
  EXPECT_EQ(CountEvent("Admob_INT_Request"), 0);
}

TEST_F(AdControllerTest, FlagsFollowRequestLoadShowAndClose) {
  AdController& c = Start();
  c.RequestAdmobInterstitial();
  c.RequestAdmobInterstitial();  // loading: nothing new
  engine.Step();
  c.RequestAdmobInterstitial();  // loaded and waiting: nothing new
  EXPECT_EQ(c.RequestInterstitialLoopCheckCount, 1);
  EXPECT_TRUE(c.IsInterstitialAdRequested);
  // Showing clears the request flag at once, without waiting for the close.
  c.ShowAdmobInterstitial();
  EXPECT_FALSE(c.IsInterstitialAdRequested);
  EXPECT_TRUE(MobileAds::Shown());
  MobileAds::CloseShown();
  // The close reaches the controller during these steps, and the controller then lets go of the
  // ad. The show that follows therefore finds nothing and logs only that no ad is available.
  engine.StepFrames(2);
  EXPECT_EQ(c.AdmobInterstitialAd, nullptr);
  c.ShowAdmobInterstitial();
  EXPECT_EQ(CountEvent("Admob_INT_Show_NotAvailable"), 1);

  // The banner loads hidden: no page that wants one has run its actions.
  c.RequestAdmobBanner();
  engine.Step();
  EXPECT_TRUE(c.IsAdmobBannerAdLoaded);
  EXPECT_FALSE(c.AdmobBannerView->IsVisible());
  c.ShowAdmobBannerAd();
  c.ShowAdmobBannerAd();  // already showing: shown once, and the request flag clears
  EXPECT_TRUE(c.IsShowingAdmobBannerAd);
  EXPECT_FALSE(c.IsBannerAdRequested);
  EXPECT_EQ(CountEvent("Admob_BAN_Show"), 1);
  EXPECT_TRUE(c.IsBannerAdAvailable());
  c.HideAllBannerAds();
  EXPECT_FALSE(c.AdmobBannerView->IsVisible());
  EXPECT_FALSE(c.IsShowingAdmobBannerAd);
  // Hiding kept the view, which is why it could still be read above. Destroying also clears the
  // loaded flag and removes the banner from the SDK.
  c.DestroyAdmobBannerAd();
  EXPECT_FALSE(c.IsAdmobBannerAdLoaded);
  EXPECT_TRUE(MobileAds::Banners().empty());

  // Without a loaded video the show only says so.
  c.ShowAdmobRewardedAd();
  EXPECT_EQ(CountEvent("Admob_RWD_Show_NotAvailale"), 1);
}

// The close and the earned reward each add one to RewardCheckCount, and the callback runs when it
// reaches 2, whichever came first. A video closed without a reward stops at 1, and its callback
// stays in place.
TEST_F(AdControllerTest, RewardHandshakeRunsTheCallbackAtTheSecondOfTheTwoEvents) {
  struct Case {
    const char* name;
    AdUnitScript script;
    bool watch;  // the countdown ran out before the close
    std::vector<bool> rewards;
    const char* event;
    int checkCount;
  };
  const std::vector<Case> cases = {
      {"earned, then closed", {}, true, {true}, "Admob_RWD_Rewarded", 2},
      {"closed, then earned", {.earnReward = true, .rewardAfterClose = true}, true, {true}, "Admob_RWD_Rewarded", 2},
      {"closed without earning", {}, false, {}, nullptr, 1},
  };
  AdController& c = Start();
  for (const Case& k : cases) {
    MobileAds::ScriptFormat(AdFormat::Rewarded, k.script);
    rewards.clear();
    // Needed for every case, because a completed handshake clears the callback.
    Pending();
    manager->AdIndexAtVideoRAdsList = 0;
    // Analytics is not reset between the cases and events pile up, so only the difference from
    // this count belongs to the current case.
    long eventsBefore = CountEvent("Admob_RWD_Rewarded") + CountEvent("Admob_RWD_NotRewarded");
    c.RequestRewardedLoopCheckCount = 0;
    c.RequestAdmobRewardedAd();
    engine.Step();
    ASSERT_TRUE(c.IsRewardedAdLoaded()) << k.name;
    c.ShowAdmobRewardedAd();
    // The case before may have left the count at 1 or 2; showing a video has to start it from 0
    // again, or the first event could complete the handshake.
    EXPECT_EQ(c.RewardCheckCount, 0) << k.name;
    engine.Step();
    if (k.watch) MobileAds::EarnShownReward();
    MobileAds::CloseShown();
    engine.StepFrames(3);
    EXPECT_EQ(c.RewardCheckCount, k.checkCount) << k.name;
    EXPECT_EQ(rewards, k.rewards) << k.name;
    EXPECT_EQ(manager->RewardSuccessEvent != nullptr, k.rewards.empty())
        << k.name << ": a video closed early leaves its callback pending";
    long eventsAfter = CountEvent("Admob_RWD_Rewarded") + CountEvent("Admob_RWD_NotRewarded");
    EXPECT_EQ(eventsAfter - eventsBefore, k.event ? 1 : 0) << k.name;
    EXPECT_TRUE(c.IsRewardAdRequested) << k.name << ": the next video is asked for";
    // Gives the follow-up request a step to be answered, so the next case does not begin in the
    // middle of a load.
    engine.Step();
  }
}

TEST_F(AdControllerTest, ARewardStillOnItsWayWhenTheControllerGoesIsIgnored) {
  MobileAds::ScriptFormat(AdFormat::Rewarded, {.earnReward = true, .rewardAfterClose = true});
  AdController& c = Start();
  Pending();
  c.RequestAdmobRewardedAd();
  engine.Step();
  c.ShowAdmobRewardedAd();
  MobileAds::CloseShown();
  tp::Destroy(c.gameObject());
  // Carries out the destruction before any step can deliver the close and the reward, so both
  // arrive with no controller there.
  engine.FlushDestroyed();
  engine.StepFrames(3);  // closed and earned arrive after the controller has gone
  EXPECT_TRUE(rewards.empty());
  EXPECT_EQ(AdController::Instance.get(), nullptr);
}

TEST_F(AdControllerTest, AThrowingRewardCallbackIsCaughtAndAdBreakModeToastsTheEndOfAFailedCycle) {
  AdController& c = Start();
  manager->RewardSuccessEvent = [](bool) { throw std::runtime_error("screen gone"); };
  c.RequestAdmobRewardedAd();
  engine.Step();
  c.ShowAdmobRewardedAd();
  MobileAds::EarnShownReward();
  {
    tp::LogCapture log;
    MobileAds::CloseShown();
    // The callback throws inside these steps. An exception that got past the controller would end
    // the test here, before the log is checked.
    engine.StepFrames(3);
    EXPECT_TRUE(log.Contains("screen gone"));
  }

  MobileAds::ScriptFormat(AdFormat::Rewarded, {.failToLoad = true});
  for (bool mode : {false, true}) {
    // Changed in place with no restart, so the switch has to be read when the failed cycle ends.
    manager->M_Ad_Configs.IsRwdAdBreakEnabled = mode ? 1 : 0;
    toastText->SetText("");
    c.RequestRewardedLoopCheckCount = 0;
    c.IsRewardAdRequested = false;
    // The flag and the old ad are both cleared, because a request made while one is loading or
    // waiting does nothing.
    c.AdmobRewardedAd.reset();
    c.RequestAdmobRewardedAd();
    engine.StepFrames(2);
    EXPECT_EQ(toastText->text(), mode ? "Reward Ad not available at this time" : "") << mode;
  }
}

TEST_F(AdControllerTest, AnalyticsEventsAreDroppedBeforeTheCheckAndAfterAFailedOne) {
  struct Case {
    const char* name;
    // An empty status leaves the check's result unscripted. The first and last rows both use it
    // and differ only in whether the test waits for the answer.
    std::optional<DependencyStatus> status;
    bool wait;
    long logged;
  };
  const Case cases[] = {
      {"check still running", std::nullopt, false, 0},
      {"check failed", DependencyStatus::UnavailableUpdating, true, 0},
      {"check passed", std::nullopt, true, 1},
  };
  for (const Case& k : cases) {
    // Starts each case with no events, so the count below belongs to that case alone.
    Analytics::Reset();
    Analytics::ScriptDependencyStatus(k.status);
    tp::GameObject* o = engine.persistentRoot().CreateChild(k.name);
    auto* fc = o->AddComponent<FirebaseController>();
    if (k.wait) {
      engine.Step();
      fc->dependencyCheck()->Wait();
    }
    // Not started yet, or started and answered: the flag decides.
    fc->LogFirebaseEvent("Admob_BAN_Request", "", "");
    EXPECT_EQ(CountEvent("Admob_BAN_Request"), k.logged) << k.name;
    engine.Step();
    // In the row that did not wait, the check begins only with the step above. It is finished here
    // so that it does not run on into the next case; the pointer is tested because it is null
    // before the controller starts.
    if (fc->dependencyCheck()) fc->dependencyCheck()->Wait();
    tp::Destroy(o);
    engine.Step();
  }
  // An accepted event carries its one empty parameter, the session and the time.
  Analytics::Flush();
  // Every case resets analytics, so the lines left come from the last row. The row whose event is
  // accepted must therefore stay last in the table.
  auto lines = Analytics::RecentLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.back().find("\"params\":[{\"name\":\"\",\"value\":\"\"}]"), std::string::npos) << lines.back();
  EXPECT_NE(lines.back().find("\"session\":\"" + Analytics::SessionId() + "\""), std::string::npos);
}

}  // namespace
