// One real win through the whole game: a shipped level solved by the solver and played by dragging its tiles
// through the harness, the win dialog with its stars, the next level, the pause dialog and the back key, and a
// skip paid in rubies. Under the docs label the same run saves the three dialogs into docs/screenshots.
#include <gtest/gtest.h>

#include <functional>

#include "common/app_fixture.h"
#include "flow/currency/currency_controller.h"
#include "flow/dialogs/dialog_controller.h"
#include "flow/main_controller.h"
#include "flow/prefs.h"
#include "platform/engine/time.h"
#include "platform/services/ad_overlay.h"
#include "puzzle/board.h"
#include "puzzle/rules/solver.h"
#include "support/c_utils.h"
#include "support/scene_index.h"

using puzzle::Board;
using support::CUtils;
using flow::CurrencyController;
using flow::DialogController;
using flow::DialogType;
using flow::MainController;
using flow::Prefs;
namespace screens = support::screens;

namespace dialogs_test {
namespace {

class WinEndToEndTest : public test_common::AppTest {
 protected:
  WinEndToEndTest() : AppTest("dialogs-e2e") {}

  // Runs frames until `ready`; false after `seconds` of game time.
  // A new game screen (not `previous`) has loaded `level` and faded in.
  bool LevelReady(int level, const tp::Handle<Board>& previous = {}) {
    return WaitFor(
        [&] {
          return game_->engine().scenes().activeSceneIndex() == screens::kGame && Board::instance &&
                 Board::instance.get() != previous.get() && Board::instance->loaded() && Prefs::currentLevel() == level;
        },
        5);
  }
  bool Showing(DialogType type) { return DialogController::instance && DialogController::instance->IsDialogShowing(type); }
  std::string Shot(const char* name) {
    return harness_->Shot(std::string(shotDir_) + "/" + name);
  }
  void PlayWinPauseBackAndSkip();

  std::string shotDir_ = std::string(TILEPATH_BINARY_DIR) + "/test-screens";
};

void WinEndToEndTest::PlayWinPauseBackAndSkip() {
  ASSERT_TRUE(WaitFor([&] { return game_->engine().scenes().activeSceneIndex() == 1; }, 6)) << "no home screen";
  Prefs::SetCurrentMode("Classic");
  Prefs::SetCurrentWorld(0);
  Prefs::SetCurrentLevel(0);
  ASSERT_TRUE(CUtils::LoadScene(screens::kGame, true));
  ASSERT_TRUE(LevelReady(0));
  harness_->Wait(0.5);  // the fade-in ends before the first touch (also after each load below)

  Board* board = Board::instance.get();
  const tp::Handle<Board> firstBoard(board);
  DragSolution();
  ASSERT_TRUE(WaitFor([&] { return Showing(DialogType::Win); }, 30)) << "no win dialog";
  harness_->Wait(1.6);  // the stars have all landed
  // A new player's first win: no full-screen ad cuts the stars short (the first comes after a few levels).
  EXPECT_FALSE(tp::services::AdOverlay::FullScreenShowing());
  const int stars = Prefs::GetNumStar(0, 0);
  EXPECT_GE(stars, 1);
  int shown = 0;
  for (int i = 0; i < 3; ++i)
    if (harness_->Find("Canvas/Dialogs/WinDialog/Card/Stars/Slot" + std::to_string(i) + "/Star")->activeSelf()) ++shown;
  EXPECT_EQ(shown, stars);
  EXPECT_EQ(Prefs::GetUnlockedLevel("Classic", 0), 1);
  EXPECT_EQ(Shot("win.png"), "");

  EXPECT_EQ(harness_->Tap("Canvas/Dialogs/WinDialog/Card/NextButton"), "");
  ASSERT_TRUE(LevelReady(1, firstBoard)) << "the next level";
  harness_->Wait(0.5);

  EXPECT_EQ(harness_->Tap("Canvas/Game/PauseButton"), "");
  harness_->Wait(0.5);
  ASSERT_TRUE(Showing(DialogType::Pause));
  EXPECT_EQ(Shot("pause.png"), "");
  EXPECT_EQ(harness_->Key("back"), "");
  harness_->Wait(0.5);
  EXPECT_FALSE(DialogController::instance->IsDialogShowing()) << "back closed the pause dialog";
  EXPECT_EQ(game_->engine().scenes().activeSceneIndex(), screens::kGame) << "and stayed on the screen";

  EXPECT_EQ(harness_->Tap("Canvas/Game/SkipButton"), "");
  harness_->Wait(0.5);
  ASSERT_TRUE(Showing(DialogType::SkipLevel));
  EXPECT_EQ(Shot("skip.png"), "");
  EXPECT_EQ(harness_->Tap("Canvas/Dialogs/SkipLevelDialog/Card/SkipButton"), "");
  EXPECT_EQ(CurrencyController::GetBalance(), CurrencyController::DEFAULT_CURRENCY - 5);
  EXPECT_TRUE(WaitFor([&] { return Showing(DialogType::Win); }, 1));
  EXPECT_EQ(Prefs::GetUnlockedLevel("Classic", 0), 2);
}

TEST_F(WinEndToEndTest, SolvedLevelWinsThenPauseBackAndSkip) { PlayWinPauseBackAndSkip(); }

// Writes into docs/screenshots, so it runs with the docs label only.
class DialogScreenshots : public WinEndToEndTest {};

TEST_F(DialogScreenshots, WinPauseAndSkip) {
  shotDir_ = std::string(TILEPATH_SOURCE_DIR) + "/docs/screenshots";
  PlayWinPauseBackAndSkip();
}

TEST_F(WinEndToEndTest, PauseRightAfterTheWinningMoveHoldsTheBallUntilResume) {
  ASSERT_TRUE(WaitFor([&] { return game_->engine().scenes().activeSceneIndex() == 1; }, 6)) << "no home screen";
  Prefs::SetCurrentMode("Classic");
  Prefs::SetCurrentWorld(0);
  Prefs::SetCurrentLevel(0);
  ASSERT_TRUE(CUtils::LoadScene(screens::kGame, true));
  ASSERT_TRUE(LevelReady(0));
  harness_->Wait(0.5);
  DragSolution();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(MainController::instance->isComplete);
  EXPECT_EQ(harness_->Tap("Canvas/Game/PauseButton"), "");
  harness_->Wait(0.1);
  ASSERT_TRUE(Showing(DialogType::Pause));
  Board* board = Board::instance.get();
  const tp::Vec3 ball = board->ball->localPosition();
  const int step = board->moveBallIndex;
  harness_->Wait(3);
  EXPECT_TRUE(Showing(DialogType::Pause)) << "the win dialog does not replace the pause card";
  EXPECT_EQ(board->ball->localPosition(), ball) << "the ball stands still behind the card";
  EXPECT_EQ(board->moveBallIndex, step);

  EXPECT_EQ(harness_->Tap("Canvas/Dialogs/PauseDialog/Card/ResumeButton"), "");
  EXPECT_TRUE(WaitFor([&] { return Showing(DialogType::Win); }, 5)) << "the run goes on and wins";
  EXPECT_EQ(board->ball->localPosition(), board->goalTile->localPosition());
}

}  // namespace
}  // namespace dialogs_test
