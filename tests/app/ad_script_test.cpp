// The harness's ad and network lines: what they accept, and a script that walks the ad branches.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ads/ad_controller.h"
#include "ads/ad_manager.h"
#include "ads/firebase_controller.h"
#include "app/analytics_summary.h"
#include "app/script.h"
#include "common/app_fixture.h"
#include "platform/services/ads_sdk.h"
#include "platform/services/analytics.h"
#include "platform/services/event_file.h"

namespace {

// Tests the script's ad and network lines first in the parser alone, then in a running game, where
// they steer the simulated ad SDK while the test calls the ad controller directly. A rewarded pass
// goes through request, load delay, show, earn and close, with a callback waiting at the manager.
// The events logged on the way are read back by the analytics summary, which the last test also
// feeds with hand-written files.
TEST(AdScriptTest, ParsesTheAdLinesAndRefusesBadOnes) {
  const tp::Result<std::vector<app::ScriptStep>> good = app::ParseScript(
      "ads fill banner\nads fail rewarded\nads latency interstitial 1.5\nads order closed-first\nads close\n"
      "ads earn\nnetwork off\n");
  ASSERT_EQ(good.error(), "");
  ASSERT_EQ(good->size(), 7u);
  EXPECT_EQ((*good)[2].verb, app::ScriptStep::Verb::Ads);
  // The kind goes to value and the seconds to numbers, so "ads latency interstitial 1.5" gives
  // "interstitial" and {1.5}.
  EXPECT_EQ((*good)[2].value, "interstitial");
  EXPECT_EQ((*good)[2].numbers, std::vector<float>{1.5f});
  EXPECT_EQ((*good)[6].verb, app::ScriptStep::Verb::Network);

  struct Case {
    const char* line;
    const char* fragment;
  };
  const Case bad[] = {
      {"ads", "ads takes fill KIND"},
      {"ads fill", "takes a kind"},
      {"ads fill video", "\"video\" is not an ad kind"},
      {"ads latency banner -1", "0 or more seconds"},
      {"ads latency banner", "a kind and seconds"},
      {"ads order random", "earned-first or closed-first"},
      {"ads close now", "takes nothing more"},
      {"network maybe", "network takes on or off"},
  };
  for (const Case& c : bad) {
    const tp::Result<std::vector<app::ScriptStep>> p = app::ParseScript(std::string("wait 0\n") + c.line);
    EXPECT_NE(p.error().find("line 2: "), std::string::npos) << c.line;
    EXPECT_NE(p.error().find(c.fragment), std::string::npos) << c.line << " gave: " << p.error();
  }
}

class AdScriptGameTest : public test_common::AppTest {
 protected:
  AdScriptGameTest() : AppTest("adscript") {}
  void SetUp() override {
    AppTest::SetUp();
    // The SDK's settings are static and outlive a test, so they are reset here and again in
    // TearDown; otherwise a latency or failure set by one script would carry into the next test.
    tp::services::MobileAds::Reset();
    // The start-up scene's controller, with a reward callback pending at the manager before each video.
    ads = AdController::Instance.get();
    ASSERT_NE(ads, nullptr);
    Run("wait 0.1");
    // Waits for the dependency check to finish, so it does not overlap the timed steps of the
    // scripts.
    if (FirebaseController::Instance) FirebaseController::Instance->dependencyCheck()->Wait();
  }
  void Pending() {
    // Sets the manager's callback directly instead of going through ShowRewardVideoWithCallback.
    // Results are appended, so a second run of the callback would show as a second entry.
    AdManager::instance->RewardSuccessEvent = [this](bool rewarded) { rewards.push_back(rewarded); };
  }
  void TearDown() override {
    AppTest::TearDown();
    tp::services::MobileAds::Reset();
  }
  void Run(const std::string& script) { ASSERT_EQ(harness_->RunScript(script), "") << script; }

  AdController* ads = nullptr;
  std::vector<bool> rewards;
};

TEST_F(AdScriptGameTest, AScriptReachesFailuresLatencyBothRewardOrdersAndTheNetworkSwitch) {
  Run("ads fail rewarded");
  ads->RequestAdmobRewardedAd();
  Run("wait 1");
  // A failed load must clear the requested flag as well as leave the ad unloaded.
  EXPECT_FALSE(ads->IsRewardAdRequested);
  EXPECT_FALSE(ads->AdmobRewardedAd->IsLoaded());

  for (const char* order : {"earned-first", "closed-first"}) {
    rewards.clear();
    Run(std::string("ads fill rewarded\nads latency rewarded 1\nads order ") + order);
    Pending();
    // Clears the retry count, the requested flag and the old ad, so each order starts with a fresh
    // load instead of what the previous pass left behind.
    ads->RequestRewardedLoopCheckCount = 0;
    ads->IsRewardAdRequested = false;
    ads->AdmobRewardedAd.reset();
    ads->RequestAdmobRewardedAd();
    // With a latency of 1 s the video is still missing after 0.9 s and there after 1.1 s.
    Run("wait 0.9");
    EXPECT_FALSE(ads->AdmobRewardedAd->IsLoaded()) << order;
    Run("wait 0.2");
    ASSERT_TRUE(ads->AdmobRewardedAd->IsLoaded()) << order;
    ads->ShowAdmobRewardedAd();
    // Both passes run the same earn and close lines; what differs between them is the order set
    // above.
    Run("wait 0.1\nads earn\nads close\nwait 0.1\nads latency rewarded 0");
    // Two events were counted, yet the callback ran once, with true.
    EXPECT_EQ(ads->RewardCheckCount, 2) << order;
    EXPECT_EQ(rewards, std::vector<bool>{true}) << order;
  }

  // The close button, tapped like a player does, after its delay.
  Run("ads latency interstitial 0");
  ads->RequestAdmobInterstitial();
  Run("wait 0.1");
  ads->ShowAdmobInterstitial();
  EXPECT_NE(harness_->Tap("AdOverlay/FullScreen/Card/CloseButton"), "");  // not there yet
  // The wait of 2.1 s outlasts the close button's delay; the tap just above, made right after the
  // show, had to fail.
  Run("wait 2.1\ntap AdOverlay/FullScreen/Card/CloseButton\nwait 0.1");
  EXPECT_FALSE(tp::services::MobileAds::Shown());
  EXPECT_EQ(harness_->RunScript("ads close"), "line 1: ads close: no ad on screen");

  Run("network off");
  // Zeroed so that the 1 expected below comes from this request alone.
  ads->RequestInterstitialLoopCheckCount = 0;
  ads->RequestAdmobInterstitial();
  Run("wait 0.1\nnetwork on");
  EXPECT_FALSE(ads->IsInterstitialAdRequested);
  EXPECT_EQ(ads->RequestInterstitialLoopCheckCount, 1);  // {Admob, IronSource}: no retry
  EXPECT_EQ(ads->AdmobInterstitialAd->IsLoaded(), false);

  // What the run logged reads back through the summary.
  tp::services::Analytics::Flush();
  std::string summary = app::AnalyticsSummary((dir_ / "data").string());
  // One reward for each of the two orders makes 2.
  EXPECT_NE(summary.find("Admob_RWD_Rewarded  2"), std::string::npos) << summary;
  EXPECT_NE(summary.find("Admob_INT_Failed"), std::string::npos) << summary;
}

TEST(AnalyticsSummaryTest, CountsEachNameAndNotesTornLines) {
  auto dir = std::filesystem::temp_directory_path() / "tp_analytics_summary_test";
  // Leftovers of an interrupted run would add to the counts and spoil the empty-folder check.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  EXPECT_EQ(app::AnalyticsSummary(dir.string()), "no analytics events in " + dir.string() + "\n");
  std::ofstream(dir / tp::services::EventFile::kOlderName) << R"({"type":"event","name":"B"})" << "\n";
  // The last line breaks off inside its JSON and has no newline, like a write cut short.
  std::ofstream(dir / tp::services::EventFile::kName)
      << R"({"type":"event","name":"A"})" << "\n"
      << R"({"type":"event","name":"B"})" << "\n"
      << R"({"type":"exception","exception":"X","message":"m"})" << "\n"
      << R"({"type":"ev)";
  // B stands once in each file, so its count of 2 shows that both are read. The total of 3 covers
  // A and both Bs; the exception and the torn line are counted apart.
  EXPECT_EQ(app::AnalyticsSummary(dir.string()), "3 analytics events in " + dir.string() +
                                                     "\n  A  1\n  B  2\n1 exception reports\n1 torn lines skipped\n");
  std::filesystem::remove_all(dir);
}

}  // namespace
