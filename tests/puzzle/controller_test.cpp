// MainController: the level start (and its refusal when the level is missing), the unlock and continue-point
// rules at completion, and the win line when the ball reaches the goal.
#include "board_fixture.h"

#include "flow/main_controller.h"
#include "temp_assets.h"
#include "common/param_names.h"

using rules::LevelMode;
using puzzle::Board;
using flow::MainController;
using flow::Prefs;

namespace puzzle_test {
namespace {

// Adds a controller to the board scene, with levels read from a temporary folder that starts
// empty. A test that writes no level therefore runs its controller without one.
class ControllerTest : public BoardTest {
 protected:
  // Prefs and level files must be in place before this call, because the single frame it steps is
  // where the controller starts and reads them.
  MainController* AddController() {
    tp::Resources::SetAssetsDir(assets_.path());
    auto* c = root_->CreateChild("Controller")->AddComponent<MainController>();
    engine_->StepFrames(1);
    return c;
  }
  // As a fixture member this outlives TearDown, so the folder is still there while the engine is
  // being destroyed.
  TempAssets assets_;
};

TEST_F(ControllerTest, StartLoadsTheCurrentLevelAndSetsTheContinuePoint) {
  Prefs::SetCurrentMode("Star");
  Prefs::SetCurrentWorld(1);
  Prefs::SetCurrentLevel(4);
  assets_.WriteLevel(*LineLevel(0, LevelMode::Star), LevelMode::Star, 1, 4);
  tp::LogCapture log;
  AddController();
  ASSERT_TRUE(board_->loaded());
  EXPECT_EQ(board_->tiles.size(), 4u);
  EXPECT_EQ(Prefs::continuePlayMode(), "Star");
  EXPECT_EQ(Prefs::continuePlayWorld(), 1);
  EXPECT_EQ(Prefs::continuePlayLevel(), 4);
  EXPECT_TRUE(log.Contains("---- InGame"));
}

TEST_F(ControllerTest, MissingLevelIsRefusedAndNothingCanBeSkippedOrHinted) {
  Prefs::SetCurrentLevel(9);
  tp::LogCapture log;
  MainController* controller = AddController();
  EXPECT_FALSE(board_->loaded());
  EXPECT_FALSE(controller->HasLevel());
  EXPECT_TRUE(log.Contains("Classic/World_0/Level_9"));
  // The lookup above ran in Classic, so a continue point written by the refused start would read
  // "Classic". "Star" is just the default, and the missing key below confirms that nothing was
  // stored.
  EXPECT_EQ(Prefs::continuePlayMode(), "Star") << "the continue point is untouched";
  EXPECT_FALSE(tp::PlayerPrefs::HasKey("continue_play_level"));

  board_->ShowHint();
  EXPECT_EQ(Board::HintCount(), Board::kDefaultHints) << "no hint is spent on an empty board";
  EXPECT_FALSE(board_->hintBeginShowing);
  controller->SkipLevel();
  EXPECT_FALSE(controller->isComplete);
  EXPECT_TRUE(log.Contains("nothing to skip"));
  EXPECT_EQ(Prefs::GetUnlockedLevel("Classic", 0), 0);
}

// World and level count from zero. unlocked is the highest level index open before completion, and
// the remaining fields are the prefs expected afterwards.
struct CompleteCase {
  int world, level, unlocked;
  int unlockedAfter;
  bool nextWorldUnlocked;
  int continueWorld, continueLevel;
};

class CompletionRuleTest : public ControllerTest, public ::testing::WithParamInterface<CompleteCase> {};

// No level file is written, so OnComplete is called directly and works from the prefs alone.
TEST_P(CompletionRuleTest, UnlocksFrontierAndMovesContinuePoint) {
  const CompleteCase c = GetParam();
  Prefs::SetCurrentMode("Classic");
  Prefs::SetCurrentWorld(c.world);
  Prefs::SetCurrentLevel(c.level);
  Prefs::SetUnlockedLevel("Classic", c.world, c.unlocked);
  MainController* controller = AddController();
  controller->OnComplete();
  EXPECT_TRUE(controller->isComplete);
  EXPECT_EQ(Prefs::GetUnlockedLevel("Classic", c.world), c.unlockedAfter);
  EXPECT_EQ(Prefs::IsWorldUnlocked("Classic", c.world + 1), c.nextWorldUnlocked);
  EXPECT_FALSE(Prefs::IsWorldUnlocked("Star", c.world + 1)) << "only the current mode";
  EXPECT_EQ(Prefs::continuePlayMode(), "Classic");
  EXPECT_EQ(Prefs::continuePlayWorld(), c.continueWorld);
  EXPECT_EQ(Prefs::continuePlayLevel(), c.continueLevel);
}

// Winning level 5 with 5 unlocked raises it to 6, but winning level 3 with 10 unlocked leaves 10.
// Level 59 ends a world: from 59 the count becomes 60 and the next world opens. A replay at 60
// opens nothing, yet the continue point still moves to world 3, level 0.
INSTANTIATE_TEST_SUITE_P(Rules, CompletionRuleTest,
                         ::testing::Values(CompleteCase{0, 5, 5, 6, false, 0, 6},     // the frontier
                                           CompleteCase{1, 3, 10, 10, false, 1, 4},   // a passed level
                                           CompleteCase{2, 59, 59, 60, true, 3, 0},   // the world's last
                                           CompleteCase{2, 59, 60, 60, false, 3, 0}),  // replayed
    [](const auto& info) {
      const CompleteCase& c = info.param;
      return "world_" + std::to_string(c.world) + "_level_" + std::to_string(c.level) + "_unlocked_" +
             std::to_string(c.unlocked);
    });

TEST_F(ControllerTest, BallAtGoalLogsTheWinAndTheDialogMoment) {
  MainController* controller = AddController();
  tp::LogCapture log;
  controller->OnBallToGoal();
  // This text is also the start of the dialog line, so it would match either one. The negative
  // check that follows shows that only the win itself has been logged so far.
  EXPECT_TRUE(log.Contains("----- Win"));
  EXPECT_FALSE(log.Contains("----- Win dialog"));
  // The dialog line depends on engine time, so it appears only once frames are stepped.
  engine_->StepSeconds(0.5);
  EXPECT_TRUE(log.Contains("----- Win dialog")) << "half a second later";
}

}  // namespace
}  // namespace puzzle_test
