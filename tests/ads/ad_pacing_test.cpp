// The full-screen pacing table of docs/ads.md, row by row: after a won level a full-screen ad opens only when
// the player has finished the configured number of levels, the last attempt is AdDelay seconds back, and no
// rewarded video ended within AdDelay. Rows run on the shipped configuration (AdDelay 90, three levels).
#include "ad_manager_fixture.h"

using ads::AdManager;

namespace {

using Action = AdManager::Actiontype;

struct PacingRow {
  const char* situation;
  int levelsFinished;  // -1: the game tells the framework no progress
  double attemptAgo;   // seconds since the last full-screen attempt; < 0: none this run
  double videoAgo;     // seconds since a rewarded video went off the screen; < 0: none this run
  bool opens;
  const char* logs;  // a line the decision writes
};

void PrintTo(const PacingRow& row, std::ostream* out) { *out << row.situation; }

class AdPacing : public AdManagerTest, public ::testing::WithParamInterface<PacingRow> {};

TEST_P(AdPacing, AWinOpensAFullScreenAdOnlyWhenTheTableSaysSo) {
  const PacingRow& row = GetParam();
  AdManager* m = Start();
  ASSERT_EQ(m->M_Ad_Configs.AdDelay, 90);
  ASSERT_EQ(m->M_Ad_Configs.LevelsBeforeFullScreenAds, 3);
  int finished = 99;  // the earlier attempt of the row is made by a player past the first levels
  if (row.levelsFinished >= 0) m->levelsFinished = [&finished] { return finished; };
  engine_->StepSeconds(200);  // well into the run: the start-up's allowance plays no part
  // The row's earlier events, the older first.
  struct Event {
    double ago;
    bool video;
  };
  std::vector<Event> events;
  if (row.attemptAgo >= 0) events.push_back({row.attemptAgo, false});
  if (row.videoAgo >= 0) events.push_back({row.videoAgo, true});
  std::sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.ago > b.ago; });
  double ago = events.empty() ? 0 : events.front().ago;
  for (const Event& e : events) {
    engine_->StepSeconds(ago - e.ago);
    ago = e.ago;
    if (e.video) {
      controller_->RewardShown();
      controller_->CountRewardClosed();  // the video went off the screen
    } else {
      m->RunActions(Action::Lvl_Win, 1, 0);
    }
  }
  engine_->StepSeconds(ago);
  finished = row.levelsFinished;
  const int before = controller_->interstitialShows;
  tp::LogCapture log;
  m->RunActions(Action::Lvl_Win, 1, 0);
  EXPECT_EQ(controller_->interstitialShows - before, row.opens ? 1 : 0);
  EXPECT_TRUE(log.Contains(row.logs)) << row.logs;
}

INSTANTIATE_TEST_SUITE_P(
    Table, AdPacing,
    ::testing::Values(
        PacingRow{"NewPlayerFirstWin", 1, -1, -1, false, "1 of the 3 levels before the first ad finished"},
        PacingRow{"SecondLevelFinished", 2, -1, -1, false, "2 of the 3 levels before the first ad finished"},
        PacingRow{"ThirdLevelFinished", 3, -1, -1, true, "----- Show Admob Interstitial Ad"},
        PacingRow{"NoProgressKnown", -1, -1, -1, true, "----- Show Admob Interstitial Ad"},
        PacingRow{"AttemptInsideTheDelay", 10, 89, -1, false, "------- Wait for addelay or Ads Not Activated"},
        PacingRow{"AttemptPastTheDelay", 10, 91, -1, true, "----- Show Admob Interstitial Ad"},
        PacingRow{"VideoJustEnded", 10, -1, 1, false, "a rewarded video ended 1 s ago"},
        PacingRow{"VideoInsideTheDelay", 10, -1, 89, false, "a rewarded video ended 89 s ago"},
        PacingRow{"VideoPastTheDelay", 10, -1, 91, true, "----- Show Admob Interstitial Ad"},
        PacingRow{"VideoAfterAnOldAttempt", 10, 120, 30, false, "a rewarded video ended 30 s ago"},
        PacingRow{"BothPastTheDelay", 10, 200, 100, true, "----- Show Admob Interstitial Ad"}),
    [](const auto& info) { return std::string(info.param.situation); });

TEST_F(AdManagerTest, AHeldBackAdSpendsNoDelayAndLevelsBeforeAdsOfZeroHoldsNothing) {
  config_["LevelsBeforeFullScreenAds"] = 0;
  AdManager* m = Start();
  m->levelsFinished = [] { return 0; };
  m->RunActions(Action::Lvl_Win, 1, 0);
  EXPECT_EQ(controller_->interstitialShows, 1) << "no levels asked for: the first win may show one";

  TearDown();
  SetUp();
  AdManager* held = Start();
  int finished = 0;
  held->levelsFinished = [&finished] { return finished; };
  held->RunActions(Action::Lvl_Win, 1, 0);
  EXPECT_EQ(controller_->interstitialShows, 0);
  finished = 3;
  held->RunActions(Action::Lvl_Win, 1, 0);  // at once: the held attempt did not start the delay
  EXPECT_EQ(controller_->interstitialShows, 1);
}

}  // namespace
