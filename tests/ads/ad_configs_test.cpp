// The ad configuration: the shipped file and its policies, the defaults, the reset, and every kind of broken file.
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ads/ad_configs.h"

using ads::AdConfigLoad;
using ads::Ad_Configs;
using ads::LoadAdConfigFile;
using ads::ParseAdConfig;

namespace {

using nlohmann::json;
// The tests read the real asset from the source tree, so an edit to the shipped configuration is
// checked here. The broken cases start from the same file.
const std::string kShipped = std::string(TILEPATH_SOURCE_DIR) + "/assets/config/ad_configs.json";

// Parses the file afresh on each call, so a test may change its copy without affecting another. A
// missing file leaves the text empty, and json::parse then throws, which fails the calling test.
json ShippedJson() {
  std::ifstream in(kShipped);
  std::stringstream text;
  text << in.rdbuf();
  return json::parse(text.str());
}

TEST(AdConfigs, ShippedFileFollowsThePlayerFacingPolicies) {
  AdConfigLoad load = LoadAdConfigFile(kShipped);
  // Must stop the test on failure, because the next line dereferences load.file.
  ASSERT_TRUE(load.file) << load.fault;
  const Ad_Configs& c = load.file->configs;
  EXPECT_EQ(c.AdDelay, 90);
  EXPECT_EQ(c.IsAdsOn, 1);
  EXPECT_GE(c.LevelsBeforeFullScreenAds, 3) << "a new player finishes a few levels before the first ad";
  // Full-screen ads only after a won level; none at launch.
  for (int a = 0; a < ads::kActionCount; ++a)
    EXPECT_EQ(c.M_Ad_ButtonAction[a].IsActive, a == static_cast<int>(ads::Actiontype::Lvl_Win)) << a;
  // No banner over the board or the win dialog.
  EXPECT_FALSE(c.BannerAtPage(ads::PageType::InGame)->IsActive);
  // The page lookup returns a pointer that is used here without a null check. A loaded file holds
  // its full list of pages, since the parser refuses a shorter one (see TooFewPages).
  EXPECT_FALSE(c.BannerAtPage(ads::PageType::LCPage)->IsActive);
  EXPECT_TRUE(c.BannerAtPage(ads::PageType::Menu)->IsActive);
  EXPECT_FALSE(c.RatingPopInLevels.empty());
  EXPECT_LE(c.RatingPopInLevels.size(), 4u);
  // Grants fit the ruby economy, where a skip costs 5.
  EXPECT_GT(load.file->manager.WelcomeGiftReward, 0);
  EXPECT_LE(load.file->manager.WelcomeGiftReward, 10);
  EXPECT_LE(load.file->manager.DailyBonus, 10);
}

TEST(AdConfigs, ConstructionDefaultsAndTheStandardReset) {
  Ad_Configs c;
  EXPECT_EQ(c.AdDelay, 90);
  EXPECT_EQ(c.RotationAdsList, (std::vector<int>{1, 2}));
  EXPECT_EQ(c.AdPriorityList, (std::vector<int>{1, 1, 1}));
  // One sum checks four 0/1 switches: a single one left on would make it 1.
  EXPECT_EQ(c.IsDebugOn + c.IsAdsOn + c.IsMenuAdOn + c.IsRwdAdBreakEnabled, 0);
  EXPECT_TRUE(c.M_Ad_ButtonAction.empty());
  EXPECT_EQ(c.ButtonAction(ads::Actiontype::Lvl_Win), nullptr);

  // Both lists are filled with active entries before the reset, so an inactive entry afterwards
  // proves that InitValues wrote it and did not merely leave it alone.
  c.M_Ad_ButtonAction.resize(ads::kActionCount, {ads::Actiontype::Launch_Ad, true});
  c.M_Ad_BannerAtPage.resize(ads::kPageSlots, {ads::PageType::Menu, true});
  c.GiftBoxCoinsList = {7};
  c.InitValues();
  EXPECT_EQ(c.AdDelay, 0);
  // The product is 1 only while all three 0/1 switches are on; a single 0 makes it 0.
  EXPECT_EQ(c.IsDebugOn * c.IsAdsOn * c.IsMenuAdOn, 1);
  EXPECT_EQ(c.RatingPopInLevels, (std::vector<int>{2, 5}));
  EXPECT_EQ(c.SharingPopInLevels, (std::vector<int>{50}));
  for (int a = 0; a < ads::kActionCount; ++a) EXPECT_EQ(c.M_Ad_ButtonAction[a].IsActive, a == 4 || a == 5) << a;
  for (int p = 0; p < ads::kPageSlots; ++p) EXPECT_EQ(c.M_Ad_BannerAtPage[p].IsActive, p == 6) << p;
  EXPECT_EQ(c.RotationVideoAdsList, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(c.GiftBoxCoinsList, (std::vector<int>{7}));  // left as it was
}

// One row of the table. The name becomes the test's suffix, so it must be unique and hold only
// letters, digits or underscores. breakIt edits a fresh copy of the shipped JSON, and
// faultMentions is text the fault must contain.
struct BrokenCase {
  const char* name;
  std::function<void(json&)> breakIt;
  const char* faultMentions;
};

class BrokenConfig : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenConfig, IsRefusedWholeWithAFaultThatSaysWhy) {
  json j = ShippedJson();
  GetParam().breakIt(j);
  AdConfigLoad load = ParseAdConfig(j.dump());
  // No configuration may come back at all, not even the fields that were read before the bad one.
  EXPECT_FALSE(load.file);
  EXPECT_NE(load.fault.find(GetParam().faultMentions), std::string::npos) << load.fault;
}

// Each row makes one change to a valid file, so the refusal can have no other cause. MisspeltField
// leaves the correct AdDelay in place, for example, and so tests the unknown key alone.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenConfig,
    ::testing::Values(
        BrokenCase{"TopLevelList", [](json& j) { j = json::array(); }, "top level"},
        BrokenCase{"MissingField", [](json& j) { j.erase("AdDelay"); }, "AdDelay"},
        BrokenCase{"WrongType", [](json& j) { j["IsAdsOn"] = "yes"; }, "IsAdsOn"},
        BrokenCase{"MisspeltField", [](json& j) { j["AdDealy"] = 30; }, "AdDealy"},
        BrokenCase{"NegativeDelay", [](json& j) { j["AdDelay"] = -5; }, "AdDelay"},
        BrokenCase{"NegativeLevelsBeforeAds", [](json& j) { j["LevelsBeforeFullScreenAds"] = -1; },
                   "LevelsBeforeFullScreenAds"},
        BrokenCase{"LevelZero", [](json& j) { j["RatingPopInLevels"] = {0, 3}; }, "RatingPopInLevels"},
        BrokenCase{"TooFewActions", [](json& j) { j["M_Ad_ButtonAction"].erase(8); }, "M_Ad_ButtonAction"},
        BrokenCase{"ActionsOutOfOrder",
                   [](json& j) { std::swap(j["M_Ad_ButtonAction"][1], j["M_Ad_ButtonAction"][2]); }, "entry 1"},
        BrokenCase{"TooFewPages", [](json& j) { j["M_Ad_BannerAtPage"].erase(9); }, "M_Ad_BannerAtPage"},
        BrokenCase{"UnknownPage", [](json& j) { j["M_Ad_BannerAtPage"][3]["CurrentPage"] = "Shop"; }, "Shop"},
        BrokenCase{"EmptyPriority", [](json& j) { j["AdPriorityList"] = json::array(); }, "AdPriorityList"},
        BrokenCase{"PriorityTooShortForVideos", [](json& j) { j["AdPriorityList"] = {1}; }, "at least 2"},
        BrokenCase{"ScriptLink", [](json& j) { j["MenuAdLinkTo"] = "javascript:alert(1)"; }, "MenuAdLinkTo"},
        BrokenCase{"UnknownPublisher", [](json& j) { j["AdManager"]["m_publisher"] = "Acme"; }, "Acme"},
        BrokenCase{"NegativeReward", [](json& j) { j["AdManager"]["DailyBonus"] = -1; }, "DailyBonus"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AdConfigs, UnreadableOrNonJsonFilesAreFaults) {
  EXPECT_EQ(LoadAdConfigFile("/nonexistent/ad_configs.json").fault, "missing or unreadable");
  // The object is never closed, so the text ends in the middle of it. The parser has to turn that
  // into a fault and let no exception out.
  EXPECT_EQ(ParseAdConfig("{\"AdDelay\": 9").fault, "not JSON");
  // One video network needs only element 0 of the priority list when there are no videos at all.
  json j = ShippedJson();
  j["AdPriorityList"] = {1};
  // The same one-element priority list is refused in the PriorityTooShortForVideos row; emptying
  // the video list is what makes it acceptable.
  j["RotationVideoAdsList"] = json::array();
  EXPECT_TRUE(ParseAdConfig(j.dump()).file);
}

TEST(AdConfigs, AFileFarLargerThanAConfigurationIsRefusedUnread) {
  const std::string path = testing::TempDir() + "tp_huge_ad_configs.json";
  // Adds 2 << 20 = 2097152 spaces, well over the limit of 1048576. Trailing blanks are legal JSON,
  // so only the size can cause the refusal. The temporary stream closes at the end of the
  // statement, so the file is complete before it is loaded.
  std::ofstream(path) << ShippedJson().dump() << std::string(2 << 20, ' ');
  EXPECT_NE(LoadAdConfigFile(path).fault.find("more than the 1048576"), std::string::npos);
  std::remove(path.c_str());
}

}  // namespace
