// The stand-in SDK on screen: load times, per-kind scripts, no network, and the overlays that cover the game.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/audio/audio.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/time.h"
#include "platform/services/ad_overlay.h"
#include "platform/services/ads_network.h"
#include "platform/services/ads_sdk.h"
#include "platform/services/os.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/renderer.h"
#include "platform/ui/resources.h"

namespace tp::services {
namespace {

class AdOverlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MobileAds::Reset();
    // Forces the network on, so loads do not depend on the connection of the machine running the
    // tests.
    Os::SetNetworkOverride(true);
    Resources::SetAssetsDir(TILEPATH_ASSETS_DIR);
    Time::SetTimeScale(1);
    EventSystem::Install(engine);
  }
  void TearDown() override {
    MobileAds::Reset();
    Os::Reset();
    Time::SetTimeScale(1);
  }

  // Looks the object up afresh on each call and gives null while no overlay root exists.
  GameObject* Overlay(const std::string& path) {
    GameObject* root = engine.persistentRoot().Find("AdOverlay");
    return root ? root->Find(path) : nullptr;
  }
  // False for a missing object as well as for a hidden one.
  bool Visible(const std::string& path) {
    GameObject* o = Overlay(path);
    return o && o->activeInHierarchy();
  }
  // Invokes the button directly, without a raycast or a check that it is visible. A failed ASSERT
  // here leaves only this helper; the test goes on.
  void Click(const std::string& path) {
    GameObject* o = Overlay(path);
    ASSERT_NE(o, nullptr) << path;
    o->GetComponent<Button>()->onClick.Invoke();
  }

  Engine engine;
};

TEST_F(AdOverlayTest, LoadsTakeTheirLoadTimeAndFollowTheKindsScriptAndTheNetwork) {
  MobileAds::ScriptFormat(AdFormat::Rewarded, {.failToLoad = true});
  InterstitialAd interstitial("int");
  RewardedAd rewarded("rwd");
  std::string failure;
  rewarded.OnAdFailedToLoad.AddListener([&](const AdError& e) { failure = e.message; });
  interstitial.LoadAd();
  rewarded.LoadAd();
  // The two steps bracket the load time: 0.1 s before it nothing has been reported, and 0.2 s
  // later, 0.1 s past it, both results are in.
  engine.StepSeconds(detail::AdNetwork::kDefaultLoadSeconds - 0.1);
  EXPECT_FALSE(interstitial.IsLoaded());
  EXPECT_TRUE(failure.empty());
  engine.StepSeconds(0.2);
  EXPECT_TRUE(interstitial.IsLoaded());
  EXPECT_EQ(failure, "No fill");

  Os::SetNetworkOverride(false);
  // An empty script asks for no failure, so the new message can only come from the missing
  // connection.
  MobileAds::ScriptUnit("rwd", {});  // the unit's own script wins over its kind's
  rewarded.LoadAd();
  engine.StepSeconds(1);
  EXPECT_EQ(failure, "Network error: no connection");
}

TEST_F(AdOverlayTest, InterstitialCoversTheGameHoldsTimeAndSoundAndClosesAfterItsDelay) {
  // Half speed instead of the default 1, so the check after closing tells restoring the earlier
  // scale from merely setting it to 1.
  Time::SetTimeScale(0.5f);
  InterstitialAd ad("int");
  bool closed = false;
  ad.OnAdClosed.AddListener([&] { closed = true; });
  ad.LoadAd();
  engine.StepSeconds(1);
  ad.Show();
  EXPECT_TRUE(Visible("FullScreen/Card/Creative/Badge"));
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_TRUE(Audio::Paused());

  // Touches land on the cover, not on a scene button beneath it.
  ASSERT_NE(EventSystem::current(), nullptr);
  // The origin is the screen centre and the bottom edge is at -640, so this point lies low on the
  // screen, where the cover itself is hit.
  Graphic* hit = EventSystem::current()->Raycast({0, -500});
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->gameObject()->name(), "FullScreen");

  // The back key belongs to the ad: the game never sees it, and it closes the ad once the button shows.
  bool gameSawBack = false;
  GameObject* probe = engine.persistentRoot().CreateChild("BackProbe");
  struct Probe : Component {
    bool* saw = nullptr;
    // The flag latches: one frame that sees the key is enough, and later frames cannot clear it.
    void Update() override { *saw = *saw || Input::GetKeyDown(Key::Back); }
  };
  probe->AddComponent<Probe>()->saw = &gameSawBack;
  auto pressBack = [&] {
    InputEvent down;
    down.type = InputEvent::Type::KeyDown;
    down.key = Key::Back;
    Input::Feed(down);
    // The fed key is handled in a frame, so each press runs one.
    engine.Step();
  };
  // Too early: the close button is not out yet, so the ad swallows the key and stays.
  pressBack();
  EXPECT_TRUE(AdOverlay::FullScreenShowing());

  // The time scale is 0 here, so the close delay has to count independently of game time. The
  // frame spent in pressBack fits into the 0.1 s margin.
  engine.StepSeconds(AdOverlay::kCloseDelay - 0.1);
  EXPECT_FALSE(Visible("FullScreen/Card/CloseButton"));
  engine.StepSeconds(0.2);
  ASSERT_TRUE(Visible("FullScreen/Card/CloseButton"));
  // The press that closes the ad must not reach the game in the same frame either.
  pressBack();
  EXPECT_FALSE(gameSawBack);
  EXPECT_FALSE(AdOverlay::FullScreenShowing());
  pressBack();
  EXPECT_TRUE(gameSawBack);  // keys are the game's again
  EXPECT_FALSE(Visible("FullScreen"));
  EXPECT_EQ(Time::timeScale(), 0.5f);
  EXPECT_FALSE(Audio::Paused());
  engine.Step();
  EXPECT_TRUE(closed);

  // Closing by the button works the same.
  ad.LoadAd();
  engine.StepSeconds(1);
  ad.Show();
  engine.StepSeconds(AdOverlay::kCloseDelay + 0.1);
  Click("FullScreen/Card/CloseButton");
  EXPECT_FALSE(AdOverlay::FullScreenShowing());
}

TEST_F(AdOverlayTest, RewardedCountdownEarnsOnlyWhenItRunsOut) {
  struct Case {
    const char* name;
    double watchSeconds;
    bool earned;
  };
  // The video lasts 5 s: closing at 3 s earns nothing, closing at 5.2 s earns the reward. Both
  // cases use the same button, so only the time watched differs.
  const Case cases[] = {{"closed early", 3, false}, {"watched", 5.2, true}};
  for (const Case& c : cases) {
    MobileAds::ScriptUnit("rwd", {.videoSeconds = 5});
    RewardedAd ad("rwd");
    bool earned = false;
    ad.OnUserEarnedReward.AddListener([&](const Reward&) { earned = true; });
    ad.LoadAd();
    engine.StepSeconds(1);
    ad.Show();
    engine.StepSeconds(c.watchSeconds);
    Click("FullScreen/Card/CloseButton");
    // Frames run before the flag is read, so the reward event may arrive after the close itself.
    engine.StepFrames(2);
    EXPECT_EQ(earned, c.earned) << c.name;
    EXPECT_FALSE(AdOverlay::FullScreenShowing()) << c.name;
  }
}

TEST_F(AdOverlayTest, BannerStripShowsAtTheBottomWhileVisibleAndReportsItsHeight) {
  BannerView banner("ban", AdSize::Banner(), AdPosition::Bottom);
  bool opened = false;
  banner.OnAdOpening.AddListener([&] { opened = true; });
  banner.LoadAd();
  engine.StepSeconds(1);
  // Loading alone does not show the strip, so it takes up no height until Show.
  EXPECT_EQ(AdOverlay::BannerHeight(), 0);
  banner.Show();
  EXPECT_EQ(AdOverlay::BannerHeight(), AdOverlay::kBannerHeight);
  GameObject* strip = Overlay("Banner");
  ASSERT_TRUE(strip && strip->activeInHierarchy());
  // The position is the strip's centre, so subtracting half its height gives its lower edge, which
  // must meet the bottom of the 1280-high canvas at -640.
  EXPECT_FLOAT_EQ(strip->position().y - strip->size().y / 2, -640);
  // The strip is scaled up but keeps the 320 by 50 banner proportions, a ratio of 6.4.
  EXPECT_FLOAT_EQ(AdOverlay::kBannerWidth / AdOverlay::kBannerHeight, 320.f / 50.f);
  Click("Banner");
  engine.StepFrames(2);
  EXPECT_TRUE(opened);
  banner.Hide();
  EXPECT_FALSE(Visible("Banner"));
  EXPECT_EQ(AdOverlay::BannerHeight(), 0);
}

// Pictures of the overlays for a look in review (build folder, not committed).
TEST_F(AdOverlayTest, Screenshots) {
  auto renderer = Renderer::CreateHeadless(720, 1280);
  ASSERT_NE(renderer, nullptr);
  renderer->Install(engine);
  const std::string dir = std::string(TILEPATH_BINARY_DIR) + "/screenshots/";
  BannerView banner("ban", AdSize::Banner(), AdPosition::Bottom);
  RewardedAd rewarded("rwd");
  InterstitialAd interstitial("int");
  banner.LoadAd();
  rewarded.LoadAd();
  interstitial.LoadAd();
  engine.StepSeconds(1);
  // The banner stays shown beneath both full-screen ads, so the last picture needs only those
  // closed.
  banner.Show();
  interstitial.Show();
  // Waits past the close delay so that the picture includes the close button.
  engine.StepSeconds(AdOverlay::kCloseDelay + 0.1);
  EXPECT_TRUE(renderer->SaveScreenshot(dir + "ad_interstitial.png").ok());
  // The interstitial is closed before the rewarded ad is shown, so the two never compete for the
  // full screen.
  MobileAds::CloseShown();
  rewarded.Show();
  engine.StepSeconds(2.5);
  EXPECT_TRUE(renderer->SaveScreenshot(dir + "ad_rewarded.png").ok());
  MobileAds::CloseShown();
  engine.Step();
  EXPECT_TRUE(renderer->SaveScreenshot(dir + "ad_banner.png").ok());
}

}  // namespace
}  // namespace tp::services
