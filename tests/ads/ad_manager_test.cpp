// AdManager: full-screen pacing and rotation, the launch ad, the menu page and the banner, level pop-ups, links
// and coin grants, against a recording controller.
#include "ad_manager_fixture.h"
#include "platform/ui/resources.h"

namespace {

using Page = AdManager::PageType;
using Action = AdManager::Actiontype;

TEST_F(AdManagerTest, FirstAdPassesTheDelayAtOnceAndASecondWinInsideItShowsNothing) {
  AdManager* m = Start();
  tp::LogCapture log;
  m->RunActions(Action::Lvl_Win, 3, 0);
  EXPECT_EQ(controller_->interstitialShows, 1);
  engine_->StepSeconds(30);
  m->RunActions(Action::Lvl_Win, 4, 0);
  EXPECT_EQ(controller_->interstitialShows, 1);
  EXPECT_TRUE(log.Contains("------- Wait for addelay or Ads Not Activated"));
  engine_->StepSeconds(61);
  m->RunActions(Action::Lvl_Win, 5, 0);
  EXPECT_EQ(controller_->interstitialShows, 2);
  // Actions that are not configured to show an ad never do.
  m->RunActions(Action::Menu_Play, 1, 0);
  engine_->StepSeconds(100);
  m->RunActions(Action::LvlSelection_Play, 1, 0);
  EXPECT_EQ(controller_->interstitialShows, 2);
}

TEST_F(AdManagerTest, RotationOverThreeCodesShowsEveryThirdAttemptAndEachSpendsTheDelay) {
  config_["RotationAdsList"] = {1, 2, 3};
  config_["AdPriorityList"] = {0, 1, 1};
  config_["AdDelay"] = 10;
  AdManager* m = Start();
  std::vector<int> positions, shows;
  for (int attempt = 0; attempt < 5; ++attempt) {
    positions.push_back(m->AdIndexAtRAdsList);
    m->RunActions(Action::Lvl_Win, 1, 0);
    shows.push_back(controller_->interstitialShows);
    m->RunActions(Action::Lvl_Win, 1, 0);  // at once: the attempt before spent the delay, shown or not
    EXPECT_EQ(controller_->interstitialShows, shows.back());
    engine_->StepSeconds(10.5);
  }
  EXPECT_EQ(positions, (std::vector<int>{0, 1, 2, 0, 1}));
  EXPECT_EQ(shows, (std::vector<int>{1, 1, 1, 2, 2}));
  // Priority element 0 = 1 pins the rotation to its first network.
  EXPECT_EQ(controller_->Interstital_Pref_Order.size(), 2u);  // codes 1 and 3; 2 is no network
  EXPECT_EQ(controller_->possibleInterstitialRequestTypeCount, 2);
}

TEST_F(AdManagerTest, LaunchAdComesThreeSecondsAfterTheFirstGameSceneAndAtMostOncePerRun) {
  config_["M_Ad_ButtonAction"][0]["IsActive"] = true;
  struct Case {
    std::vector<int> loadedScenes;
    int launchAds;
  };
  for (const Case& c : {Case{{0}, 0}, Case{{0, 0}, 0}, Case{{1}, 1}, Case{{0, 1}, 1}, Case{{1, 2, 1, 0}, 1}}) {
    TearDown();
    SetUp();
    config_["M_Ad_ButtonAction"][0]["IsActive"] = true;
    AdManager* m = Start();
    for (int scene : c.loadedScenes) {
      const int before = controller_->interstitialShows;
      m->OnSceneLoaded(scene);
      engine_->StepSeconds(2.9);
      EXPECT_EQ(controller_->interstitialShows, before);
      engine_->StepSeconds(0.2);
    }
    engine_->StepSeconds(5);
    if (c.launchAds > 0) m->CallForLaunchAd();  // triggered again: the first attempt switched the entry off
    EXPECT_EQ(controller_->interstitialShows, c.launchAds) << ::testing::PrintToString(c.loadedScenes);
  }
}

TEST_F(AdManagerTest, MenuPageOpensOncePerSessionAndKeepsTheBannerHiddenWhileOpen) {
  config_["IsMenuAdOn"] = 1;
  int opened = 0;
  AddPage(support::PageName::MenuAd, [&] { ++opened; });
  AdManager* m = Start();
  tp::Resources::SetAssetsDir(TILEPATH_ASSETS_DIR);
  m->MenuAdTexture = tp::Resources::LoadSprite("ui/promo_sample");
  ASSERT_TRUE(m->MenuAdTexture);
  m->OnSceneLoaded(1);
  controller_->IsAdmobBannerAdLoaded = true;
  m->RunActions(Page::Menu, 1, 0);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(controller_->bannerShows, 0);
  EXPECT_TRUE(m->IsForceHideBannerAd);
  m->RunActions(Page::Menu, 1, 0);  // the page closed and ran the menu actions again
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(controller_->bannerShows, 1);
  // A page without a banner hides the visible one; a banner not yet loaded is requested instead.
  const int hides = controller_->bannerHides;
  m->RunActions(Page::InGame, 1, 0);
  EXPECT_EQ(controller_->bannerHides, hides + 1);
  controller_->IsAdmobBannerAdLoaded = false;
  m->RunActions(Page::LvlSelection, 1, 0);
  EXPECT_EQ(controller_->bannerRequests, 1);
}

TEST_F(AdManagerTest, WithoutItsPictureTheMenuPageNeverOpens) {
  config_["IsMenuAdOn"] = 1;
  int opened = 0;
  AddPage(support::PageName::MenuAd, [&] { ++opened; });
  AdManager* m = Start();
  m->RunActions(Page::Menu, 1, 0);
  EXPECT_EQ(opened, 0);
  EXPECT_FALSE(m->IsForceHideBannerAd);
}

TEST_F(AdManagerTest, LevelCompleteOpensTheConfiguredPopUpsForThatLevelOnly) {
  config_["RatingPopInLevels"] = {2};
  config_["SharingPopInLevels"] = {2, 3};
  config_["GiftPopInLevels"] = {3};
  std::vector<std::string> opened;
  AddPage(support::PageName::Rate, [&] { opened.push_back("rate"); });
  AddPage(support::PageName::Share, [&] { opened.push_back("share"); });
  AdManager* m = Start();
  tp::LogCapture log;
  for (int level : {1, 2, 3}) m->RunActions(Page::LCPage, level, 0);
  // Level 3's gift box is not on this screen: that is logged, nothing opens.
  EXPECT_EQ(opened, (std::vector<std::string>{"rate", "share"}));
  EXPECT_TRUE(log.Contains("the gift box page is not on this screen"));
  tp::PlayerPrefs::SetString("IsRated", "true");
  m->RunActions(Page::LCPage, 2, 0);
  EXPECT_EQ(opened.back(), "share");
  tp::services::Os::SetNetworkOverride(false);
  m->RunActions(Page::LCPage, 3, 0);
  EXPECT_EQ(opened.size(), 3u);
}

TEST_F(AdManagerTest, FollowRewardsArePaidAndAnnouncedOnceAndLinksGoThroughTheOs) {
  AdManager* m = Start();
  m->FBLike(3);
  m->FBLike(3);
  m->YoutubeSubscribe(0);
  engine_->StepSeconds(1.9);
  EXPECT_EQ(credited_, 0);
  engine_->StepSeconds(0.2);
  EXPECT_EQ(credited_, 3);
  // The credit is announced, once: the second press paid nothing and says nothing.
  EXPECT_EQ(toast_->lastMessage(), "3 rubies added successfully");
  toast_->ShowToast("");
  engine_->StepSeconds(2.5);
  EXPECT_EQ(toast_->lastMessage(), "");
  m->PrivayPolicyClick();
  const auto urls = tp::services::Os::OpenedUrls();
  ASSERT_EQ(urls.size(), 4u);
  EXPECT_EQ(urls[0], ads::InfoOf(ads::SocialNetwork::Facebook).address);
  EXPECT_EQ(urls[3], AdManager::kPrivacyPolicyUrl);
  EXPECT_EQ(tp::PlayerPrefs::GetString("FacebookUsed"), "true");
  // The welcome gift is credited once per install.
  callbacks_->AddCoins(5, ads::RewardDescType::WelcomeGift, ads::RewardType::WelcomeGift);
  callbacks_->AddCoins(5, ads::RewardDescType::WelcomeGift, ads::RewardType::WelcomeGift);
  EXPECT_EQ(credited_, 8);
}

TEST_F(AdManagerTest, ABrokenConfigFileIsReportedInOneLineAndTheDefaultsRun) {
  config_["AdDelay"] = "soon";
  tp::LogCapture log;
  AdManager* m = Start();
  size_t faults = 0;
  for (const tp::LogLine& line : log.Lines())
    if (line.text.find("ad_configs.json") != std::string::npos) {
      ++faults;
      EXPECT_NE(line.text.find("AdDelay"), std::string::npos) << line.text;
    }
  EXPECT_EQ(faults, 1u);
  EXPECT_EQ(m->M_Ad_Configs.AdDelay, 90);
  EXPECT_EQ(m->M_Ad_Configs.IsAdsOn, 0);
  EXPECT_TRUE(m->M_Ad_Configs.M_Ad_ButtonAction.empty());
  // Nothing half-applies, and every action meets the missing entries without harm.
  m->RunActions(Action::Lvl_Win, 1, 0);
  m->RunActions(Page::Menu, 1, 0);
  EXPECT_EQ(controller_->interstitialShows + controller_->bannerShows, 0);
}

}  // namespace
