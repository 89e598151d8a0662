// The welcome gift, gift box, coins-added and watch-to-unlock pop-ups: what each pays, when, and the rotation
// through the locked items.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "fake_ad_manager.h"
#include "flow/currency/currency_controller.h"
#include "platform/engine/engine.h"
#include "platform/store/player_prefs.h"
#include "retention/coins_added_popup.h"
#include "retention/framework_link.h"
#include "retention/gift_box_popup.h"
#include "retention/watch_to_unlock_popup.h"
#include "retention/welcome_gift_page.h"
#include "scenes/retention_prefabs.h"

namespace retention_test {
namespace {

// Runs the gift pop-ups by calling their button methods directly, in a bare engine with no scene
// loaded. The pages are reached through their static instances, while the fake manager and the
// coin hook sit beside them under the persistent root. A button that asks for a video only queues
// a callback in ads, so nothing is paid until the test calls FinishVideo. Payment then shows up in
// three places the tests compare: the amounts in hook->granted, the toasts, and, where creditCoins
// is set, the stored balance.
class GiftsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tp::PlayerPrefs::Install(nullptr);
    ads = engine.persistentRoot().CreateChild("AdManager")->AddComponent<FakeAdManager>();
    // The fake's Awake puts the settings and M_Ad_Configs back to their defaults, so test values
    // have to be written after the component is added.
    ads->WelcomeGiftReward = 5;
    ads->M_Ad_Configs.GiftBoxCoinsList = {50, 100, 150};
    hook = engine.persistentRoot().CreateChild("Callbacks")->AddComponent<RecordingCallbacks>();
    prefabs::AddFrameworkPages(engine.persistentRoot().CreateChild("Canvas"));
    engine.StepFrames(1);
  }

  tp::Engine engine;
  FakeAdManager* ads = nullptr;
  RecordingCallbacks* hook = nullptr;
};

TEST_F(GiftsTest, TheWelcomeGiftIsOfferedOncePaysOnceAndContinuesTheStartUp) {
  WelcomeGiftPage& page = *WelcomeGiftPage::instance.get();
  EXPECT_TRUE(WelcomeGiftPage::IsDue());
  page.Open();
  // Opening the page does not settle the offer; IsDue turns false only after the claim below.
  EXPECT_TRUE(WelcomeGiftPage::IsDue()) << "a start killed now offers it again";
  page.claimBtnClick();
  page.claimBtnClick();
  EXPECT_FALSE(WelcomeGiftPage::IsDue()) << "a later launch does not offer it again";
  EXPECT_EQ(hook->granted, (std::vector<int>{5}));
  EXPECT_EQ(ads->firstSceneLoads, 1);
  EXPECT_FALSE(page.IsOpen());
  // The claim has already closed the page and loaded the first scene, so this extra Close must not
  // load it a second time.
  page.Close();
  EXPECT_EQ(ads->firstSceneLoads, 1) << "closing a closed page continues nothing";
}

TEST_F(GiftsTest, TheWelcomeGiftShowsItsRubiesAndAnnouncesWhatReachedTheBalanceOnce) {
  // The game's hook: framework coins are rubies; a gift credited before is not credited again.
  hook->creditCoins = [](int credit) { CurrencyController::CreditBalance(credit); };
  WelcomeGiftPage& page = *WelcomeGiftPage::instance.get();
  page.Open();
  EXPECT_EQ(page.RewardTxt->text(), "5") << "the page says what it gives";
  page.claimBtnClick();
  page.claimBtnClick();
  EXPECT_EQ(CurrencyController::GetBalance(), CurrencyController::DEFAULT_CURRENCY + 5);
  EXPECT_EQ(ads->toasts, (std::vector<std::string>{"5 rubies added successfully"}));
  // Offered again (a start killed before the page was marked offered): nothing is paid, nothing is said.
  page.Open();
  // The page pays and speaks only on the first credit: the balance stays at the default plus 5 and
  // the toast list keeps its single entry, although the button was pressed again on a freshly
  // opened page.
  page.claimBtnClick();
  EXPECT_EQ(CurrencyController::GetBalance(), CurrencyController::DEFAULT_CURRENCY + 5);
  EXPECT_EQ(ads->toasts.size(), 1u);
}

TEST_F(GiftsTest, TheGiftBoxOpensIntoOneConfiguredAmountAfterAWatchedVideo) {
  GiftBoxPopUp& box = *GiftBoxPopUp::instance.get();
  CoinsAddedPopUp& added = *CoinsAddedPopUp::instance.get();
  box.Open();
  box.ContinueBtnClick();
  ads->FinishVideo(false);
  EXPECT_TRUE(box.IsOpen()) << "no reward: the box stays";
  // Each press queues its own video while the box is open, so two presses leave two callbacks
  // waiting. FinishVideo asserts that one is waiting, so both presses are needed for the two calls
  // below.
  box.ContinueBtnClick();
  box.ContinueBtnClick();
  ads->FinishVideo(true);
  ads->FinishVideo(true);  // the second video finds the box already opened
  EXPECT_FALSE(box.IsOpen());
  ASSERT_TRUE(added.IsOpen());
  EXPECT_TRUE(added.gotCoins == 50 || added.gotCoins == 100 || added.gotCoins == 150) << added.gotCoins;
  EXPECT_EQ(added.Desc->text(), "Claim your gift.");

  // The plain claim closes at once; the doubled one half a second after its video; each pays once.
  const int coins = added.gotCoins;
  added.ClaimBtnClick();
  added.ClaimBtnClick();
  EXPECT_FALSE(added.IsOpen());
  added.Open(coins, retention::RewardDescType::WatchVideo);
  EXPECT_EQ(added.Desc->text(), "Thank you for Watching!");
  added.Claim2XBtnClick();
  ads->FinishVideo(false);
  EXPECT_TRUE(added.IsOpen());
  added.Claim2XBtnClick();
  ads->FinishVideo(true);
  // Steps past the half-second delay, so the close that follows the video claim has happened.
  engine.StepSeconds(0.6);
  EXPECT_FALSE(added.IsOpen());
  // Two entries only: the repeated plain claim and the refused video added none.
  EXPECT_EQ(hook->granted, (std::vector<int>{coins, 2 * coins}));
  EXPECT_EQ(ads->toasts, (std::vector<std::string>{std::to_string(coins) + " rubies added successfully",
                                                   std::to_string(2 * coins) + " rubies added successfully"}));

  // The bonus for watching another video belongs to the video claim here, and the page says what it pays.
  EXPECT_FALSE(added.VideoBonusTxt->gameObject()->activeSelf()) << "no bonus, no line";
  // With a bonus of 2 and a gift of 3, the video claim pays 2 * 3 + 2 = 8 and the plain claim
  // still pays 3. The bonus is added after doubling, not doubled itself.
  ads->RewardToWatchAnotherVideo = 2;
  for (bool video : {false, true}) {
    added.Open(3, retention::RewardDescType::Gift);
    ASSERT_TRUE(added.VideoBonusTxt->gameObject()->activeSelf());
    EXPECT_EQ(added.VideoBonusTxt->text(), "Another video: 2x + 2 = 8");
    if (video) {
      added.Claim2XBtnClick();
      ads->FinishVideo(true);
    } else {
      added.ClaimBtnClick();
    }
    EXPECT_EQ(hook->granted.back(), video ? 8 : 3);
    EXPECT_EQ(ads->toasts.back(), std::to_string(hook->granted.back()) + " rubies added successfully");
    engine.StepSeconds(0.6);
  }

  std::set<int> drawn;
  // If the three amounts are equally likely, the chance that 200 draws miss a given one is
  // (2/3)^200, so this does not fail by bad luck in practice. The empty list below must yield 0
  // instead of being indexed.
  for (int i = 0; i < 200; ++i) drawn.insert(GiftBoxPopUp::Draw({50, 100, 150}));
  EXPECT_EQ(drawn, (std::set<int>{50, 100, 150}));
  EXPECT_EQ(GiftBoxPopUp::Draw({}), 0);
}

TEST_F(GiftsTest, WatchToUnlockRotatesPastUnlockedItemsAndShowsNothingOnceAllAre) {
  WatchToUnlockPopUp& pop = *WatchToUnlockPopUp::instance.get();
  ASSERT_EQ(pop.UnlockUpgradeIndexs, (std::vector<int>{3, 5, 8}));
  tp::PlayerPrefs::SetInt("Devareved_5", 1);
  // The stored value is a position in UnlockUpgradeIndexs, not an item number. The search starts
  // after it: position 1 is item 5, already unlocked, so it moves on to position 2, item 8.
  tp::PlayerPrefs::SetInt("CurrentUpgradeIndex", 0);
  pop.Open();
  EXPECT_EQ(pop.SelectedUpgradeIndex, 2) << "item 5 is skipped, item 8 offered";
  EXPECT_EQ(tp::PlayerPrefs::GetInt("CurrentUpgradeIndex"), 2);
  EXPECT_TRUE(pop.WatchTounlockPop->activeSelf());
  EXPECT_TRUE(pop.AllUpgrades[2]->activeSelf());
  EXPECT_FALSE(pop.AllUpgrades[0]->activeSelf());

  pop.WatchToUnlockBtnClick();
  ads->FinishVideo(true);
  // The key is built from the item number 8, not from its position 2.
  EXPECT_EQ(tp::PlayerPrefs::GetInt("Devareved_8"), 1);
  EXPECT_TRUE(pop.CongratulationsPop->activeSelf());
  EXPECT_EQ(tp::PlayerPrefs::GetInt("UpgradeSingleItemWatch"), 1);
  pop.ContinueBtnClick();

  pop.IsShowUnlockedPop = false;
  pop.Open();
  // The last offer was position 2, the end of the list, so the search continues at position 0,
  // where item 3 is still locked.
  EXPECT_EQ(pop.SelectedUpgradeIndex, 0) << "wraps round to item 3";
  pop.Close();
  // Items 5 and 8 are already marked, so this completes the set and Open has to leave the page
  // closed.
  tp::PlayerPrefs::SetInt("Devareved_3", 1);
  EXPECT_TRUE(pop.IsAllUpgradesUnLocked());
  pop.Open();
  EXPECT_FALSE(pop.IsOpen()) << "nothing left to offer";
}

}  // namespace
}  // namespace retention_test
