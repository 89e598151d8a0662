// The back key over the pop-ups in a real run: it closes the topmost one as its way out would, never claims or
// pays, waits for a late close button, and the screen beneath does not act on the same press.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/app_fixture.h"
#include "flow/currency/currency_controller.h"
#include "platform/services/os.h"
#include "platform/store/player_prefs.h"
#include "retention/binary_date.h"
#include "retention/coins_added_popup.h"
#include "retention/daily_gift_page.h"
#include "retention/date_controller.h"
#include "retention/exit_popup.h"
#include "retention/gift_box_popup.h"
#include "retention/menu_ad_page.h"
#include "retention/offline_earnings_page.h"
#include "retention/rate_page.h"
#include "retention/reward_clock.h"
#include "retention/share_page.h"
#include "retention/watch_to_unlock_popup.h"
#include "retention/welcome_gift_page.h"
#include "support/scene_index.h"

using flow::CurrencyController;
using retention::CoinsAddedPopUp;
using retention::DailyGiftPage;
using retention::DateController;
using retention::ExitPopUp;
using retention::GiftBoxPopUp;
using retention::MenuAdPage;
using retention::OfflineEarningsPage;
using retention::RatePage;
using retention::SharePage;
using retention::WatchToUnlockPopUp;
using retention::WelcomeGiftPage;
namespace screens = support::screens;

namespace retention_test {
namespace {

// Opens each pop-up in a running game, presses back once, and checks both that the pop-up closed
// or stayed as its row says and that the press had no other effect. One test walks a table of
// cases: load the screen, open, wait, press, compare, then hide what stayed open before the next
// case. The reward clock is pinned to kNow throughout, and the stored claim times are set to the
// same moment, so the time rewards do not come due.
constexpr std::int64_t kNow = retention::kUnixEpochTicks + std::int64_t{1'798'041'600} * retention::kTicksPerSecond;

// RewardClock is shared static state, so it is reset before its sources are replaced and again
// after the test; otherwise the fixed time would carry over into later tests.
class BackKeyTest : public test_common::AppTest {
 protected:
  BackKeyTest() : AppTest("backkey") {}
  // The sources go in before the app starts, so pages that look at the clock while loading already
  // see kNow.
  void BeforeStart(app::Options&) override {
    retention::RewardClock::Reset();
    retention::RewardClock::SetNowSource([] { return kNow; });
    retention::RewardClock::SetOffsetSource([](std::int64_t) { return std::int64_t{0}; });
  }
  void TearDown() override {
    AppTest::TearDown();
    retention::RewardClock::Reset();
  }
};

TEST_F(BackKeyTest, BackClosesTheTopmostPopUpAsItsWayOutWouldAndNeverClaims) {
  // The closes field says if back may shut the pop-up at that moment. The open and isOpen
  // functions read the instance pointers only when called, because the table is built before any
  // case has loaded its screen.
  struct Case {
    const char* name;
    int screen;
    std::function<void()> open;
    double wait;  // before the key: late close buttons come in after their delay
    bool closes;
    std::function<bool()> isOpen;
  };
  // The daily gift and the menu ad appear twice with different waits: the gift closes after 3.0 s
  // but must stay at 0.5 s, the ad closes after 4.5 s but not at 1.5 s. Rows whose only way out is
  // a claim expect to stay open.
  const Case cases[] = {
      {"daily gift, close in", screens::kHome, [] { DailyGiftPage::Instance->Open(); }, 3.0, true,
       [] { return DailyGiftPage::Instance->IsOpen(); }},
      {"daily gift, close not in yet", screens::kHome, [] { DailyGiftPage::Instance->Open(); }, 0.5, false,
       [] { return DailyGiftPage::Instance->IsOpen(); }},
      {"offline earnings: claims only", screens::kHome, [] { OfflineEarningsPage::Instance->Open(3); }, 3.0, false,
       [] { return OfflineEarningsPage::Instance->IsOpen(); }},
      {"welcome gift: a claim only", screens::kHome, [] { WelcomeGiftPage::instance->Open(); }, 1.0, false,
       [] { return WelcomeGiftPage::instance->IsOpen(); }},
      {"gift box: no thanks", screens::kHome, [] { GiftBoxPopUp::instance->Open(); }, 2.5, true,
       [] { return GiftBoxPopUp::instance->IsOpen(); }},
      {"gift box over the world list", screens::kWorldList, [] { GiftBoxPopUp::instance->Open(); }, 2.5, true,
       [] { return GiftBoxPopUp::instance->IsOpen(); }},
      {"rubies added: claims only", screens::kHome,
       [] { CoinsAddedPopUp::instance->Open(5, retention::RewardDescType::Gift); }, 3.0, false,
       [] { return CoinsAddedPopUp::instance->IsOpen(); }},
      {"watch to unlock: no thanks", screens::kHome, [] { WatchToUnlockPopUp::instance->Open(); }, 1.5, true,
       [] { return WatchToUnlockPopUp::instance->IsOpen(); }},
      {"rating: close", screens::kHome, [] { RatePage::instance->Open(); }, 0.5, true,
       [] { return RatePage::instance->IsOpen(); }},
      {"share: close", screens::kHome, [] { SharePage::instance->Open(); }, 3.2, true,
       [] { return SharePage::instance->IsOpen(); }},
      {"menu ad: close", screens::kHome, [] { MenuAdPage::instance->Open(); }, 4.5, true,
       [] { return MenuAdPage::instance->IsOpen(); }},
      {"menu ad, close not in yet", screens::kHome, [] { MenuAdPage::instance->Open(); }, 1.5, false,
       [] { return MenuAdPage::instance->IsOpen(); }},
      {"exit pop-up: stay", screens::kHome, [] { ExitPopUp::instance->Toggle(); }, 0.6, true,
       [] { return ExitPopUp::instance->isNativeExtiOpened; }},
  };
  // Both time rewards claimed just now: no page offers itself when home loads.
  for (const char* key : {DateController::kDailyGiftKey, DateController::kOfflineEarningsKey})
    tp::PlayerPrefs::SetString(key, std::to_string(retention::ToBinary(kNow, [](std::int64_t) { return 0; })));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game_->engine().scenes().LoadScene(c.screen);
    harness_->Wait(1.5);
    ASSERT_EQ(game_->engine().scenes().activeSceneIndex(), c.screen);
    // Read before the pop-up opens, so that a payment at any point from opening to a second after
    // the press shows as a difference.
    const int rubies = CurrencyController::GetBalance();
    tp::services::Os::Reset();
    tp::services::Os::SetHeadless(true);
    c.open();
    harness_->Wait(c.wait);
    // Without this, a pop-up that failed to open would pass as one that back had closed.
    ASSERT_TRUE(c.isOpen());
    ASSERT_EQ(harness_->Key("back"), "");
    EXPECT_EQ(c.isOpen(), !c.closes);
    // The press was the pop-up's alone: nothing paid, opened or rated, no exit pop-up, the screen stays.
    harness_->Wait(1.0);
    EXPECT_EQ(CurrencyController::GetBalance(), rubies);
    EXPECT_TRUE(tp::services::Os::OpenedUrls().empty());
    EXPECT_FALSE(RatePage::IsRated());
    // The pointer may be null on a screen without this pop-up. In the exit case the press must
    // close it, not close and reopen it.
    if (ExitPopUp* exit = ExitPopUp::instance.get()) {
      EXPECT_FALSE(exit->isNativeExtiOpened);
    }
    EXPECT_EQ(game_->engine().scenes().activeSceneIndex(), c.screen);
    // What stays open is closed by hand for the next case.
    if (c.isOpen()) {
      // Hidden directly rather than through a claim, which would pay out.
      for (const char* path : {"Canvas/DailyGiftPage", "Canvas/OfflineEarningsPage"})
        if (tp::GameObject* o = harness_->Find(path)) o->SetActive(false);
      for (const char* path : {"AdManager/Canvas/WelcomeGiftPage", "AdManager/Canvas/CoinsAddedPopUp"})
        if (tp::GameObject* o = harness_->Find(path)) o->SetActive(false);
      if (MenuAdPage::instance->IsOpen()) {
        // The 1.5 s before the key, the 1.0 s after it and these 2.0 s make 4.5 s, the wait after
        // which the other menu ad case expects the close button.
        harness_->Wait(2.0);
        MenuAdPage::instance->Close();
      }
    }
  }
}

}  // namespace
}  // namespace retention_test
