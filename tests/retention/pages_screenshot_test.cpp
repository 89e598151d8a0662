// Pictures of the reward pop-ups as a player meets them on the home screen (for docs/screenshots under the docs
// label), and the tap paths the harness uses on them.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "ads/ad_manager.h"
#include "common/app_fixture.h"
#include "platform/store/player_prefs.h"
#include "retention/binary_date.h"
#include "retention/coins_added_popup.h"
#include "retention/daily_gift_page.h"
#include "retention/exit_popup.h"
#include "retention/menu_ad_page.h"
#include "retention/date_controller.h"
#include "retention/gift_box_popup.h"
#include "retention/offline_earnings_page.h"
#include "retention/rate_page.h"
#include "retention/share_page.h"
#include "retention/reward_clock.h"
#include "retention/watch_to_unlock_popup.h"
#include "retention/welcome_gift_page.h"
#include "support/popup_page.h"
#include "support/scene_index.h"

namespace retention_test {
namespace {

using retention::kTicksPerHour;
using retention::RewardClock;

constexpr std::int64_t kNow = retention::kUnixEpochTicks + std::int64_t{1'798'041'600} * retention::kTicksPerSecond;

class PagesScreenshotTest : public test_common::AppTest {
 protected:
  PagesScreenshotTest() : AppTest("retention") {}
  void BeforeStart(app::Options& o) override {
    o.windowWidth = 720;
    o.windowHeight = 1280;
    o.skipWelcomeGift = !firstLaunch_;
    RewardClock::Reset();
    RewardClock::SetNowSource([] { return kNow; });
    RewardClock::SetOffsetSource([](std::int64_t) { return std::int64_t{0}; });
  }
  void TearDown() override {
    AppTest::TearDown();
    RewardClock::Reset();
  }
  // Stores a timestamp `hours` before now, as the pages would have written it.
  static void Stamp(const char* key, double hours) {
    const auto at = kNow - static_cast<std::int64_t>(hours * kTicksPerHour);
    tp::PlayerPrefs::SetString(key, std::to_string(retention::ToBinary(at, [](std::int64_t) { return 0; })));
  }
  void OpenHome() {
    game_->engine().scenes().LoadScene(screens::kHome);
    harness_->Wait(3.5);  // the check after the fade, then every button of the page
  }
  void Shot(const std::string& name) {
    const std::string file = (docs_ ? std::string(TILEPATH_SOURCE_DIR) + "/docs/screenshots/"
                                    : std::string(TILEPATH_BINARY_DIR) + "/test-screens/") + name;
    ASSERT_EQ(harness_->Shot(file), "");
    EXPECT_GT(std::filesystem::file_size(file), 10000u);
  }

  // Each runs with the tests (pictures kept in the build folder) and again under the docs label.
  void DailyGiftOnHomeAfterADay();
  void OfflineEarningsOnHomeAfterThreeHours();
  void FrameworkPages();
  void TheBackKeyTogglesTheExitPopUpOnHomeOnly();
  void FirstLaunchPages();

  bool docs_ = false;
  bool firstLaunch_ = false;
};

class FirstLaunchScreenshotTest : public PagesScreenshotTest {
 protected:
  FirstLaunchScreenshotTest() { firstLaunch_ = true; }
};

// Writes into docs/screenshots, so it runs with the docs label only.
class RetentionPagesScreenshots : public PagesScreenshotTest {
 protected:
  RetentionPagesScreenshots() { docs_ = true; }
};
class FirstLaunchScreenshots : public PagesScreenshotTest {
 protected:
  FirstLaunchScreenshots() { docs_ = firstLaunch_ = true; }
};

void PagesScreenshotTest::DailyGiftOnHomeAfterADay() {
  Stamp(DateController::kOfflineEarningsKey, 30);
  Stamp(DateController::kDailyGiftKey, 25);
  OpenHome();
  ASSERT_TRUE(DailyGiftPage::Instance && DailyGiftPage::Instance->IsOpen());
  EXPECT_FALSE(OfflineEarningsPage::Instance->IsOpen()) << "one page per start";
  Shot("daily-gift.png");
  ASSERT_EQ(harness_->Tap("Canvas/DailyGiftPage/PopUp/Claim"), "");
  harness_->Wait(0.45);
  Shot("daily-gift-claimed.png");
  EXPECT_TRUE(DailyGiftPage::Instance->claimed());
  harness_->Wait(1.2);
  EXPECT_FALSE(DailyGiftPage::Instance->IsOpen());
}

void PagesScreenshotTest::OfflineEarningsOnHomeAfterThreeHours() {
  Stamp(DateController::kOfflineEarningsKey, 3.5);
  Stamp(DateController::kDailyGiftKey, 3.5);
  OpenHome();
  ASSERT_TRUE(OfflineEarningsPage::Instance && OfflineEarningsPage::Instance->IsOpen());
  // Three whole hours at the framework's hourly amount (rubies, from the shipped ad configuration).
  ASSERT_TRUE(AdManager::instance);
  EXPECT_EQ(OfflineEarningsPage::Instance->offlineEarningcount, 3 * AdManager::instance->OfflineBonus_Hour);
  Shot("offline-earnings.png");
  ASSERT_EQ(harness_->Tap("Canvas/OfflineEarningsPage/PopUp/Claim"), "");
  harness_->Wait(1.6);
  EXPECT_FALSE(OfflineEarningsPage::Instance->IsOpen());
}

// The framework's pop-ups where a player meets them: over the win card of a level (opened by the manager's page
// actions, as a configured level's win opens them), on the framework's own canvas.
void PagesScreenshotTest::FrameworkPages() {
  Stamp(DateController::kOfflineEarningsKey, 0);
  Stamp(DateController::kDailyGiftKey, 0);
  OpenHome();
  // The home screen's social button moves on to the next network once one was visited.
  ASSERT_EQ(harness_->Tap("Canvas/Home/SocialBtns/FacebookBtn"), "");
  EXPECT_TRUE(harness_->Find("Canvas/Home/SocialBtns/YoutubeBtn")->activeSelf());
  // Classic, world 1, level 1: one slide wins it (see tests/e2e/scripts/first_level.txt).
  ASSERT_EQ(harness_->RunScript("ads fail interstitial\ntap Canvas/Home/ClassicButton\nwait 1.0\n"
                                "tap Canvas/Worlds/World_0\nwait 1.0\n"
                                "tap Canvas/Levels/Scroll/Viewport/Content/Level_0\nwait 1.0\n"
                                "drag -82 -100 83 -100 0.2\n"
                                "wait-until-active Canvas/Dialogs/WinDialog/Card/NextButton 6\nwait 2.0"),
            "");
  AdManager& manager = *AdManager::instance.get();
  auto open = [&](support::PageName name, double settle) {
    support::PopUpPage* page = support::PopUpPage::Find(name);
    ASSERT_TRUE(page);
    page->OpenByName();
    harness_->Wait(settle);
  };

  open(support::PageName::GiftBox, 2.2);
  Shot("gift-box.png");
  ASSERT_EQ(harness_->Tap("AdManager/Canvas/GiftBoxPopUp/PopUp/NoThanksBtn"), "");
  EXPECT_FALSE(GiftBoxPopUp::instance->IsOpen());

  CoinsAddedPopUp::instance->Open(3, retention::RewardDescType::Gift);
  harness_->Wait(3.2);
  Shot("coins-added.png");
  CoinsAddedPopUp::instance->Close();

  open(support::PageName::WatchToUnlock, 4.5);
  Shot("watch-to-unlock.png");
  ASSERT_EQ(harness_->Tap("AdManager/Canvas/WatchToUnlockPopUp/PopUp/WatchTounlockPop/NoThanksBtn"), "");
  EXPECT_FALSE(WatchToUnlockPopUp::instance->IsOpen());

  manager.ShowRatePopUp();
  harness_->Wait(0.6);
  ASSERT_EQ(harness_->Tap("AdManager/Canvas/RatePage/PopUp/Stars/Star5"), "");
  harness_->Wait(0.6);
  Shot("rate.png");
  ASSERT_EQ(harness_->Tap("AdManager/Canvas/RatePage/PopUp/CloseBtn"), "");

  manager.ShowSharePopUp();
  harness_->Wait(3.2);
  Shot("share.png");
  ASSERT_EQ(harness_->Tap("AdManager/Canvas/SharePage/PopUp/CloseBtn"), "");
  EXPECT_FALSE(SharePage::instance->IsOpen());
  EXPECT_TRUE(harness_->Find("Canvas/Dialogs/WinDialog/Card/NextButton")->activeInHierarchy())
      << "the win card is still there beneath";
}

void PagesScreenshotTest::TheBackKeyTogglesTheExitPopUpOnHomeOnly() {
  Stamp(DateController::kOfflineEarningsKey, 0);
  Stamp(DateController::kDailyGiftKey, 0);
  OpenHome();
  auto exitShowing = [&] {
    tp::GameObject* o = harness_->Find("Canvas/ExitPopUp/PopUp_NoAd");
    return o && o->activeInHierarchy();
  };
  ASSERT_EQ(harness_->Key("back"), "");
  harness_->Wait(0.6);
  EXPECT_TRUE(exitShowing());
  Shot("exit.png");
  ASSERT_EQ(harness_->Key("back"), "");
  EXPECT_FALSE(exitShowing());
  ASSERT_EQ(harness_->Key("back"), "");
  harness_->Wait(0.6);
  ASSERT_EQ(harness_->Tap("Canvas/ExitPopUp/PopUp_NoAd/Card/NoBtn"), "");
  EXPECT_FALSE(exitShowing());

  // The world list keeps its back navigation, and has no exit pop-up.
  ASSERT_EQ(harness_->Tap("Canvas/Home/ClassicButton"), "");
  harness_->Wait(1.0);
  ASSERT_EQ(game_->engine().scenes().activeSceneIndex(), screens::kWorldList);
  ASSERT_EQ(harness_->Key("back"), "");
  harness_->Wait(1.5);
  EXPECT_EQ(game_->engine().scenes().activeSceneIndex(), screens::kHome);
  EXPECT_FALSE(exitShowing());
}

TEST_F(PagesScreenshotTest, NeitherTheRewardNorTheExitPopUpOpensOverTheSettingsPanel) {
  Stamp(DateController::kOfflineEarningsKey, 30);
  Stamp(DateController::kDailyGiftKey, 30);
  game_->engine().scenes().LoadScene(screens::kHome);
  harness_->Wait(0.2);
  ASSERT_EQ(harness_->Tap("Canvas/Home/SettingsButton"), "");
  harness_->Wait(2.0);
  EXPECT_FALSE(DailyGiftPage::Instance->IsOpen());
  ASSERT_EQ(harness_->Key("back"), "");
  EXPECT_FALSE(ExitPopUp::instance->isNativeExtiOpened);
}

TEST_F(PagesScreenshotTest, TheMenuAdWaitsForTheDailyGiftAndAMenuLeftFirstGetsNone) {
  AdManager& manager = *AdManager::instance.get();
  manager.IsMenuAdShown = false;  // the session's first home screen
  Stamp(DateController::kOfflineEarningsKey, 30);
  Stamp(DateController::kDailyGiftKey, 30);
  game_->engine().scenes().LoadScene(screens::kHome);
  harness_->Wait(2.0);
  ASSERT_TRUE(DailyGiftPage::Instance->IsOpen());
  EXPECT_FALSE(MenuAdPage::instance->IsOpen()) << "one pop-up at a time";
  ASSERT_EQ(harness_->Tap("Canvas/DailyGiftPage/PopUp/Claim"), "");
  harness_->Wait(1.7);
  EXPECT_FALSE(DailyGiftPage::Instance->IsOpen());
  EXPECT_TRUE(MenuAdPage::instance->IsOpen()) << "its turn comes once the gift is claimed";
  ASSERT_EQ(harness_->WaitUntilActive("AdManager/Canvas/MenuAdPage/Content/CloseBtn", 1), "");
  harness_->Wait(3.0);
  ASSERT_EQ(harness_->Tap("AdManager/Canvas/MenuAdPage/Content/CloseBtn"), "");

  // A later session's home screen left before its menu ad came up: the world list shows none.
  ASSERT_EQ(harness_->Tap("Canvas/Home/ClassicButton"), "");
  harness_->Wait(1.0);
  manager.IsMenuAdShown = false;
  ASSERT_EQ(harness_->Key("back"), "");
  harness_->Wait(1.0);
  ASSERT_EQ(game_->engine().scenes().activeSceneIndex(), screens::kHome);
  ASSERT_EQ(harness_->Tap("Canvas/Home/ClassicButton"), "");
  harness_->Wait(2.0);
  ASSERT_EQ(game_->engine().scenes().activeSceneIndex(), screens::kWorldList);
  EXPECT_FALSE(MenuAdPage::instance->IsOpen());
}

// The first launch as a player meets it: the welcome gift over the loading screen, then the home screen with
// the session's menu ad; then the home screen's more-games button.
void PagesScreenshotTest::FirstLaunchPages() {
  harness_->Wait(1.0);
  ASSERT_TRUE(WelcomeGiftPage::instance && WelcomeGiftPage::instance->IsOpen());
  Shot("welcome-gift.png");
  ASSERT_EQ(harness_->Tap("AdManager/Canvas/WelcomeGiftPage/PopUp/ClaimBtn"), "");
  ASSERT_EQ(harness_->WaitUntilActive("AdManager/Canvas/MenuAdPage/Content/CloseBtn", 3), "");
  harness_->Wait(3.5);
  Shot("menu-ad.png");
  ASSERT_EQ(harness_->Tap("AdManager/Canvas/MenuAdPage/Content/CloseBtn"), "");
  EXPECT_FALSE(MenuAdPage::instance->IsOpen());

  // The more-games button in its corner of the home screen, with the first of the publisher's games.
  tp::GameObject* panel = harness_->Find("Canvas/Home/MoreGames");
  ASSERT_TRUE(panel && panel->activeInHierarchy());
  Shot("more-games.png");
  ASSERT_EQ(harness_->Tap("Canvas/Home/MoreGames/OtherGameImage"), "");
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(PagesScreenshotTest, DailyGiftOnHomeAfterADay) { DailyGiftOnHomeAfterADay(); }
TEST_F(PagesScreenshotTest, OfflineEarningsOnHomeAfterThreeHours) { OfflineEarningsOnHomeAfterThreeHours(); }
TEST_F(PagesScreenshotTest, FrameworkPages) { FrameworkPages(); }
TEST_F(PagesScreenshotTest, TheBackKeyTogglesTheExitPopUpOnHomeOnly) {
  TheBackKeyTogglesTheExitPopUpOnHomeOnly();
}
TEST_F(FirstLaunchScreenshotTest, FirstLaunchPages) { FirstLaunchPages(); }

TEST_F(RetentionPagesScreenshots, DailyGiftOnHomeAfterADay) { DailyGiftOnHomeAfterADay(); }
TEST_F(RetentionPagesScreenshots, OfflineEarningsOnHomeAfterThreeHours) { OfflineEarningsOnHomeAfterThreeHours(); }
TEST_F(RetentionPagesScreenshots, FrameworkPages) { FrameworkPages(); }
TEST_F(RetentionPagesScreenshots, TheBackKeyTogglesTheExitPopUpOnHomeOnly) {
  TheBackKeyTogglesTheExitPopUpOnHomeOnly();
}
TEST_F(FirstLaunchScreenshots, FirstLaunchPages) { FirstLaunchPages(); }

}  // namespace
}  // namespace retention_test
