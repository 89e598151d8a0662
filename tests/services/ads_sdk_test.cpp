// The ad SDK stand-in: events on later frames in order, scripted failures and latency, rewards, banners.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/time.h"
#include "platform/services/ads_sdk.h"
#include "platform/services/os.h"

namespace tp::services {
namespace {

// Steps the engine frame by frame and checks which ad events reach listeners, on which frame and
// in what order. Scripts, shown ad, banners and overlay listeners sit in static MobileAds state,
// so the fixture resets it around each test, while the ads are locals of the test body. The usual
// path is to attach listeners, call LoadAd, step the engine for the answer, call Show, end the ad
// with CloseShown and step again for the closing event. Overlay callbacks are expected inside the
// call itself, ad events only after a step.
class AdsSdkTest : public ::testing::Test {
 protected:
  // Frame-exact answers: no load time, and a network that is up whatever this machine has.
  void SetUp() override {
    MobileAds::Reset();
    MobileAds::SetDefaultLoadSeconds(0);
    Os::SetNetworkOverride(true);
  }
  void TearDown() override {
    MobileAds::Reset();
    Os::Reset();
  }

  // Records "<frame> <what>" for every event of `ad`.
  void Watch(FullScreenAd& ad) {
    ad.OnAdLoaded.AddListener([this] { Note("loaded"); });
    ad.OnAdFailedToLoad.AddListener([this](const AdError& e) { Note("failed " + std::to_string(e.code) + " " + e.message); });
    ad.OnAdOpening.AddListener([this] { Note("opening"); });
    ad.OnAdFailedToShow.AddListener([this](const AdError& e) { Note("show-failed " + std::to_string(e.code)); });
    ad.OnAdClosed.AddListener([this] { Note("closed"); });
  }
  // The frame is read when the event arrives, not when the call was made, so an event that comes a
  // frame early or late changes the text and fails the comparison.
  void Note(const std::string& what) { events.push_back(std::to_string(Time::frameCount()) + " " + what); }

  Engine engine;
  std::vector<std::string> events;
};

TEST_F(AdsSdkTest, InitialisationCompletesOnALaterFrame) {
  bool done = false;
  MobileAds::SetRequestConfiguration({.testDeviceIds = {"SIMULATOR"}});
  MobileAds::Initialize([&](const InitializationStatus& status) { done = !status.adapters.empty(); });
  // The callback must not run inside Initialize; the first step delivers it. It writes to a local
  // by reference, so the step has to happen within this test.
  EXPECT_FALSE(done);
  engine.Step();
  EXPECT_TRUE(done);
  EXPECT_TRUE(MobileAds::IsInitialized());
  EXPECT_EQ(MobileAds::GetRequestConfiguration().testDeviceIds, std::vector<std::string>{"SIMULATOR"});
}

TEST_F(AdsSdkTest, InterstitialLoadShowCloseArriveOnLaterFramesInOrder) {
  // The latency covers the opening and closing events as well as the load. Loading on frame 1
  // answers on 1 + 3 = 4, showing on 4 opens on 7, and closing on 7 reports on 10.
  MobileAds::ScriptUnit("int", {.latencyFrames = 3});
  InterstitialAd ad("int");
  Watch(ad);
  std::vector<std::string> overlays;
  MobileAds::OnShowOverlay().AddListener([&](const ShownAd& s) { overlays.push_back(s.adUnitId); });

  engine.Step();  // frame 1
  ad.LoadAd();
  ad.LoadAd();  // a second load replaces the first: one answer only
  EXPECT_TRUE(events.empty());
  engine.StepFrames(3);
  EXPECT_TRUE(ad.IsLoaded());

  ad.Show();
  // The overlay hears of the ad during Show, with no step in between, while OnAdOpening still
  // waits out the three frames.
  EXPECT_EQ(overlays, std::vector<std::string>{"int"});
  EXPECT_FALSE(ad.IsLoaded());  // one show per load
  ASSERT_TRUE(MobileAds::Shown());
  engine.StepFrames(3);
  MobileAds::CloseShown();
  EXPECT_FALSE(MobileAds::Shown());
  engine.StepFrames(3);
  EXPECT_EQ(events, (std::vector<std::string>{"4 loaded", "7 opening", "10 closed"}));
}

TEST_F(AdsSdkTest, FailuresComeAsEventsNotAnswers) {
  MobileAds::ScriptUnit("broken", {.failToLoad = true, .failMessage = "No fill"});
  InterstitialAd broken("broken");
  InterstitialAd unnamed("");
  Watch(broken);
  Watch(unnamed);
  broken.LoadAd();
  unnamed.LoadAd();
  // Shown while its load is still unanswered, so there is nothing to show. The refusal (code 4)
  // queues behind both load failures, which keeps the events in call order.
  broken.Show();
  // One step delivers all three events, as their frame number 1 shows; the second step proves that
  // nothing more follows.
  engine.StepFrames(2);
  EXPECT_FALSE(broken.IsLoaded());
  EXPECT_EQ(events, (std::vector<std::string>{"1 failed 3 No fill", "1 failed 1 Invalid request: empty ad unit id",
                                              "1 show-failed 4"}));
}

TEST_F(AdsSdkTest, OnlyOneFullScreenAdShowsAtATime) {
  InterstitialAd first("a"), second("b");
  first.LoadAd();
  second.LoadAd();
  engine.Step();
  // Attached only after the load was answered, so the record holds the refusal alone and no
  // "loaded" entry.
  Watch(second);
  first.Show();
  second.Show();
  engine.Step();
  EXPECT_EQ(events, std::vector<std::string>{"2 show-failed 5"});
  EXPECT_EQ(MobileAds::Shown()->adUnitId, "a");
}

TEST_F(AdsSdkTest, RewardOutcomeAndOrder) {
  // One row of the reward table. With earnReward unset, viewerSatItOut decides the outcome; when
  // the script sets it, the script wins, as the third and fourth rows show by contradicting the
  // viewer.
  struct Case {
    const char* name;
    AdUnitScript script;
    bool viewerSatItOut;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"watched", {}, true, {"earned", "closed"}},
      {"closed early", {}, false, {"closed"}},
      {"scripted earn", {.earnReward = true}, false, {"earned", "closed"}},
      {"scripted no earn", {.earnReward = false}, true, {"closed"}},
      {"reward after close", {.earnReward = true, .rewardAfterClose = true}, true, {"closed", "earned"}},
  };
  // One engine runs through all rows, so frame numbers keep growing and the record leaves them
  // out. The reset at the top of each row clears the script before the same unit name is scripted
  // again.
  for (const Case& c : cases) {
    MobileAds::Reset();
    MobileAds::SetDefaultLoadSeconds(0);
    MobileAds::ScriptUnit("rwd", c.script);
    std::vector<std::string> seen;
    RewardedAd ad("rwd");
    // A reward without an amount is recorded as "zero", which matches no expected row.
    ad.OnUserEarnedReward.AddListener([&](const Reward& r) { seen.push_back(r.amount > 0 ? "earned" : "zero"); });
    ad.OnAdClosed.AddListener([&] { seen.push_back("closed"); });
    ad.LoadAd();
    engine.Step();
    ad.Show();
    engine.Step();
    // The reward has to be earned while the ad is still on screen, so this comes before
    // CloseShown. "closed early" skips the call and expects no reward; "scripted earn" skips it
    // too and still gets one.
    if (c.viewerSatItOut) MobileAds::EarnShownReward();
    MobileAds::CloseShown();
    engine.StepFrames(2);
    EXPECT_EQ(seen, c.expected) << c.name;
  }
}

TEST_F(AdsSdkTest, ReleasingAnAdInsideItsOwnHandlerOrWithEventsPendingIsSafe) {
  auto ad = std::make_unique<InterstitialAd>("int");
  ad->LoadAd();
  engine.Step();
  ad->OnAdClosed.AddListener([&] { ad.reset(); });  // what the game does when a full-screen ad closes
  // Added after the listener that frees the ad, so it runs only if the event survives the loss of
  // its owner halfway through the calls. It touches the fixture and nothing in the ad.
  ad->OnAdClosed.AddListener([&] { Note("closed"); });
  ad->Show();
  MobileAds::CloseShown();
  engine.Step();
  EXPECT_EQ(ad, nullptr);
  EXPECT_EQ(events, std::vector<std::string>{"2 closed"});

  auto pending = std::make_unique<RewardedAd>("rwd");
  Watch(*pending);
  pending->LoadAd();
  // The load answer is still queued here and must die with the ad. The count below stays at the
  // one "closed" from the first part.
  pending.reset();
  engine.StepFrames(2);
  EXPECT_EQ(events.size(), 1u);

  int closes = 0;
  MobileAds::OnCloseOverlay().AddListener([&] { ++closes; });
  auto shown = std::make_unique<InterstitialAd>("int");
  shown->LoadAd();
  engine.Step();
  shown->Show();
  shown.reset();  // released while on screen: the overlay goes
  // No step comes between the release and this check, so the overlay has to be told from the ad's
  // destruction itself.
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(MobileAds::Shown());
}

TEST_F(AdsSdkTest, BannerStaysHiddenUntilShownAndTellsTheOverlay) {
  std::vector<std::string> changes;
  MobileAds::OnBannerChanged().AddListener([&](const BannerState& b) {
    changes.push_back(std::string(b.loaded ? "loaded" : "empty") + (b.visible ? "+visible" : "+hidden"));
  });
  auto banner = std::make_unique<BannerView>("ban", AdSize::Banner(), AdPosition::Bottom);
  int loads = 0;
  banner->OnAdLoaded.AddListener([&] { ++loads; });
  banner->LoadAd();
  engine.Step();
  EXPECT_TRUE(banner->IsLoaded());
  EXPECT_FALSE(banner->IsVisible());

  banner->Show();
  // Showing a banner that is already visible reports no change, so the two calls add a single
  // "loaded+visible".
  banner->Show();
  ASSERT_EQ(MobileAds::Banners().size(), 1u);
  EXPECT_EQ(MobileAds::Banners()[0].size, (AdSize{320, 50}));
  banner->Hide();
  banner->Show();
  // Destroying a visible banner hides it first, which gives the last "loaded+hidden". The five
  // entries are load, Show, Hide, Show and destruction.
  banner.reset();
  EXPECT_TRUE(MobileAds::Banners().empty());
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(changes, (std::vector<std::string>{"loaded+hidden", "loaded+visible", "loaded+hidden", "loaded+visible",
                                               "loaded+hidden"}));
}

TEST_F(AdsSdkTest, TappingAVisibleBannerOpensThenCloses) {
  BannerView banner("ban", AdSize::Banner(), AdPosition::Bottom);
  std::vector<std::string> seen;
  banner.OnAdOpening.AddListener([&] { seen.push_back("opening"); });
  banner.OnAdClosed.AddListener([&] { seen.push_back("closed"); });
  banner.LoadAd();
  engine.Step();
  MobileAds::ClickBanner("ban");  // hidden: nothing to tap
  banner.Show();
  MobileAds::ClickBanner("ban");
  // Both events follow from one tap without a CloseShown call, and the tap on the hidden banner
  // leaves no entry.
  engine.StepFrames(3);
  EXPECT_EQ(seen, (std::vector<std::string>{"opening", "closed"}));
}

}  // namespace
}  // namespace tp::services
