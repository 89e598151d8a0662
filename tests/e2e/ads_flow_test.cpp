// What a player meets of the ad framework, through the real game: the start-up to the home screen and a video
// button pressed while no video is loaded.
#include "ads/ad_manager.h"
#include "ads/toast_handler.h"
#include "common/app_fixture.h"
#include "flow/currency/currency_controller.h"
#include "flow/dialogs/skip_level_dialog.h"
#include "flow/main_controller.h"
#include "flow/prefs.h"
#include "puzzle/board.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/services/ad_overlay.h"
#include "platform/store/player_prefs.h"
#include "platform/ui/button.h"
#include "support/scene_index.h"

using puzzle::Board;
using ads::AdManager;
using ads::ToastHandler;
using flow::CurrencyController;
using flow::MainController;
using flow::Prefs;
namespace screens = support::screens;

namespace {

class AdsFlowTest : public test_common::AppTest {
 protected:
  AdsFlowTest() : AppTest("ads") {}
  static constexpr const char* kPaySkip = "Canvas/Dialogs/SkipLevelDialog/Card/SkipButton";
  static constexpr const char* kVideoSkip = "Canvas/Dialogs/SkipLevelDialog/Card/VideoButton";
  static constexpr const char* kNext = "Canvas/Dialogs/WinDialog/Card/NextButton";
  int ActiveScene() { return game_->engine().scenes().activeSceneIndex(); }
  // The path from the active scene's root to the first object called `name` (a shown dialog's button).
  std::string PathTo(const std::string& name) {
    for (tp::Button* b : game_->engine().scenes().activeRoot()->GetComponentsInChildren<tp::Button>())
      if (b->gameObject()->name() == name) return b->gameObject()->Path();
    return "<no " + name + ">";
  }
};

TEST_F(AdsFlowTest, LaunchShowsTheLoadingScreenThenTheHomeScreenAsSoonAsItHasLoaded) {
  EXPECT_EQ(ActiveScene(), screens::kStartup);
  ASSERT_TRUE(AdManager::instance);
  EXPECT_TRUE(AdManager::instance->Loading->activeInHierarchy());
  int frames = 0;
  while (ActiveScene() != screens::kHome && frames < 60) {
    game_->engine().StepFrames(1);
    ++frames;
  }
  EXPECT_LT(frames, 10) << "no fixed hold before the home screen";
  EXPECT_FALSE(AdManager::instance->Loading->activeInHierarchy());
  EXPECT_EQ(tp::PlayerPrefs::GetInt("SessionCount"), 1);
  EXPECT_EQ(harness_->Tap("Canvas/Home/PlayButton"), "");
  harness_->Wait(1.0);
  EXPECT_EQ(ActiveScene(), screens::kGame);
  EXPECT_TRUE(AdManager::instance) << "the manager outlives the start-up scene";
}

TEST_F(AdsFlowTest, SkipByVideoWithNoVideoLoadedSaysSoAndTheDialogStaysUsable) {
  ASSERT_EQ(harness_->RunScript("ads fail rewarded"), "");  // the network has no video to give
  harness_->Wait(0.5);
  ASSERT_EQ(harness_->Tap("Canvas/Home/PlayButton"), "");
  harness_->Wait(1.0);
  ASSERT_EQ(ActiveScene(), screens::kGame);
  const int world = Prefs::currentWorld(), level = Prefs::currentLevel();
  ASSERT_EQ(harness_->Tap("Canvas/Game/SkipButton"), "");
  harness_->Wait(0.6);
  const std::string video = PathTo("VideoButton");
  ASSERT_EQ(harness_->Tap(video), "");
  harness_->Wait(0.2);
  ASSERT_TRUE(ToastHandler::Instance);
  EXPECT_TRUE(ToastHandler::Instance->IsShowing());
  EXPECT_EQ(ToastHandler::Instance->lastMessage(), AdManager::kNoVideoToast);
  EXPECT_FALSE(MainController::instance->isComplete) << "nothing was skipped";
  EXPECT_EQ(Prefs::GetUnlockedLevel(Prefs::currentMode(), world), level);
  // The dialog is still there and its other buttons still work.
  EXPECT_EQ(PathTo("VideoButton"), video);
  const std::string pay = video.substr(0, video.rfind('/')) + "/SkipButton";
  EXPECT_EQ(harness_->Tap(pay), "");
  harness_->Wait(0.6);
  EXPECT_TRUE(MainController::instance->isComplete) << "paid with rubies instead";
}

TEST_F(AdsFlowTest, AWinAsksForTheFullScreenAdWithTheLevelsNumberAndTheNextWinWaitsForTheDelay) {
  // A player past the first few levels (of the other mode), so full-screen ads may come.
  Prefs::SetUnlockedLevel("Star", 0, 3);
  harness_->Wait(0.5);
  tp::LogCapture log;
  // Classic, world 1, level 1: one slide completes the path (see scripts/first_level.txt).
  ASSERT_EQ(harness_->RunScript("tap Canvas/Home/ClassicButton\nwait 1.0\ntap Canvas/Worlds/World_0\nwait 1.0\n"
                                "tap Canvas/Levels/Scroll/Viewport/Content/Level_0\nwait 1.0\n"
                                "drag -82 -100 83 -100 0.2\nwait 4\n"),
            "");
  harness_->Wait(2.0);  // the win dialog runs its page actions 1.4 s after it opened
  EXPECT_TRUE(log.Contains("------- RunActions pageType=InGame Currentlevelnumber1"));
  EXPECT_TRUE(log.Contains("------- RunActions ActionType=Lvl_Win Currentlevelnumber1::currentActionindex=4"));
  EXPECT_TRUE(log.Contains("----- Show Admob Interstitial Ad"));
  EXPECT_FALSE(log.Contains("------- Wait for addelay or Ads Not Activated"));
  // The same win again at once: the delay holds the next ad back.
  AdManager::instance->RunActions(AdManager::Actiontype::Lvl_Win, 2, 0);
  EXPECT_TRUE(log.Contains("------- Wait for addelay or Ads Not Activated"));
}

TEST_F(AdsFlowTest, ANewPlayersFirstTwoLevelsOpenNoFullScreenAdAndTheThirdMay) {
  CurrencyController::SetBalance(15);  // three skips' worth
  harness_->Wait(0.5);
  ASSERT_EQ(harness_->Tap("Canvas/Home/PlayButton"), "");
  harness_->Wait(1.0);
  for (int level = 1; level <= 3; ++level) {
    SCOPED_TRACE(level);
    tp::LogCapture log;
    ASSERT_EQ(harness_->Tap("Canvas/Game/SkipButton"), "");
    harness_->Wait(0.5);
    ASSERT_EQ(harness_->Tap(kPaySkip), "");
    harness_->Wait(2.5);  // the win card and, 1.4 s after it, its page actions
    EXPECT_EQ(tp::services::AdOverlay::FullScreenShowing(), level == 3);
    if (level == 3) {
      EXPECT_EQ(harness_->RunScript("ads close"), "");
    }
    if (level < 3) {
      EXPECT_TRUE(log.Contains(std::to_string(level) + " of the 3 levels before the first ad finished"));
      ASSERT_EQ(harness_->Tap(kNext), "");
      harness_->Wait(1.5);
    }
  }
}

TEST_F(AdsFlowTest, ASkipByVideoHoldsTheNextFullScreenAdForTheAdDelay) {
  ASSERT_EQ(harness_->RunScript("ads fill rewarded"), "");
  Prefs::SetUnlockedLevel("Star", 0, 5);  // past the first levels
  CurrencyController::SetBalance(10);
  harness_->Wait(0.5);
  ASSERT_EQ(harness_->Tap("Canvas/Home/PlayButton"), "");
  harness_->Wait(1.0);
  tp::LogCapture log;
  ASSERT_EQ(harness_->Tap("Canvas/Game/SkipButton"), "");
  harness_->Wait(0.5);
  ASSERT_EQ(harness_->Tap(kVideoSkip), "");
  harness_->Wait(0.3);
  ASSERT_EQ(harness_->RunScript("ads earn\nads close"), "");
  harness_->Wait(2.5);
  ASSERT_TRUE(MainController::instance->isComplete) << "skipped by the video";
  EXPECT_FALSE(tp::services::AdOverlay::FullScreenShowing()) << "no full-screen ad right after the video";
  EXPECT_TRUE(log.Contains("------- Full-screen ad held back: a rewarded video ended"));
  // The next level, skipped with rubies a minute later: still inside the delay.
  ASSERT_EQ(harness_->Tap(kNext), "");
  harness_->Wait(60);
  ASSERT_EQ(harness_->Tap("Canvas/Game/SkipButton"), "");
  harness_->Wait(0.5);
  ASSERT_EQ(harness_->Tap(kPaySkip), "");
  harness_->Wait(2.5);
  EXPECT_FALSE(tp::services::AdOverlay::FullScreenShowing());
  // Past the delay the next win may show one.
  ASSERT_EQ(harness_->Tap(kNext), "");
  harness_->Wait(30);
  ASSERT_EQ(harness_->Tap("Canvas/Game/SkipButton"), "");
  harness_->Wait(0.5);
  ASSERT_EQ(harness_->Tap(kPaySkip), "");
  harness_->Wait(2.5);
  EXPECT_TRUE(tp::services::AdOverlay::FullScreenShowing());
  EXPECT_EQ(harness_->RunScript("ads close"), "");
}

TEST_F(AdsFlowTest, HintByVideoWithNoVideoLoadedSaysSoAndKeepsTheStock) {
  ASSERT_EQ(harness_->RunScript("ads fail rewarded"), "");  // the network has no video to give
  harness_->Wait(0.5);
  tp::PlayerPrefs::SetInt(Board::kHintsKey, 0);  // the stock is spent: the hint button asks for a video
  ASSERT_EQ(harness_->Tap("Canvas/Home/PlayButton"), "");
  harness_->Wait(1.0);
  ASSERT_EQ(ActiveScene(), screens::kGame);
  ASSERT_EQ(harness_->Tap("Canvas/Game/HintButton"), "");
  harness_->Wait(0.2);
  ASSERT_TRUE(ToastHandler::Instance);
  EXPECT_TRUE(ToastHandler::Instance->IsShowing());
  EXPECT_EQ(ToastHandler::Instance->lastMessage(), AdManager::kNoVideoToast);
  EXPECT_EQ(tp::PlayerPrefs::GetInt(Board::kHintsKey, -1), 0) << "no video, no refill";
  // The board still plays: the same button asks again.
  harness_->Wait(ToastHandler::kShowSeconds);
  ASSERT_EQ(harness_->Tap("Canvas/Game/HintButton"), "");
  harness_->Wait(0.2);
  EXPECT_TRUE(ToastHandler::Instance->IsShowing());
}

}  // namespace
