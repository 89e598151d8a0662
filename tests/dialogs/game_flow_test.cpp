// The game screen's flow: unlocks and the continue point at the ends of worlds, the playable continue point,
// the win dialog and its star sequence under the fixed-step clock, the next button, and both skips.
#include "dialog_fixture.h"

#include "flow/currency/currency_controller.h"
#include "flow/game_config.h"
#include "flow/dialogs/skip_level_dialog.h"
#include "flow/dialogs/win_dialog.h"
#include "flow/main_controller.h"
#include "flow/prefs.h"
#include "puzzle/board_fixture.h"
#include "puzzle/temp_assets.h"
#include "common/param_names.h"
#include "support/scene_index.h"

using rules::LevelMode;
using puzzle::Board;
using flow::ConfigController;
using flow::CurrencyController;
using flow::Dialog;
using flow::DialogShow;
using flow::DialogType;
using flow::MainController;
using flow::Prefs;
using flow::SkipLevelDialog;
using flow::WinDialog;
namespace prefabs = scenes::prefabs;
namespace screens = support::screens;

namespace dialogs_test {
namespace {

// Follows a level from its ending, solved or skipped, to what comes after: the unlocks, the
// continue point, the Win dialog and the next scene. Progress, stars and balance are stored values
// that a test sets before acting and reads back afterwards. GameFlowTest puts the game and config
// controllers on the dialog fixture's canvas without a board, while ContinueStartTest uses the
// board fixture where a level has to load. Game time moves only when the engine is stepped, so
// delays can be checked to within half a frame.
constexpr double kFrame = 1.0 / 60;

class GameFlowTest : public DialogTest {
 protected:
  // SetUp writes this price into the config; the balances in SkipCase and the 5 in the dialog's
  // message depend on it.
  static constexpr int kPrice = 5;

  // The base fixture comes first because it creates the engine and canvas_. The object stays
  // inactive until both components and the price are in place, and one frame is then stepped to
  // let the controllers start.
  void SetUp() override {
    DialogTest::SetUp();
    Prefs::SetCurrentMode("Classic");
    tp::GameObject* o = canvas_->CreateChild("Controllers");
    o->SetActive(false);
    game_ = o->AddComponent<MainController>();
    o->AddComponent<ConfigController>()->config.skipLevelCost = kPrice;
    {
      tp::LogCapture quiet;  // no board here: the start only logs
      o->SetActive(true);
      engine_->StepFrames(1);
    }
  }

  // Game scene and home screen stand-ins behind the screen fade.
  void AddScreens() {
    canvas_->AddChild(prefabs::MakeScreenFader());
    for (int index : {screens::kHome, screens::kGame})
      engine_->scenes().Register(index, "Screen" + std::to_string(index), [](tp::GameObject&) {});
  }

  MainController* game_ = nullptr;
};

// ---- unlocks and the continue point ---------------------------------------------------------------------

struct EndCase {
  // World and level count from 0, with 60 levels to a world. The third number is the frontier
  // before the ending: 58 means level 58 is the furthest one open, 60 that the world is finished.
  int world, level, unlocked;
  int unlockedAfter;
  // True where completing level 59 moves the frontier from 59 to 60. A replay at 60 unlocks
  // nothing, so with no other progress stored the next world still reads locked.
  bool nextWorldUnlocked;
  // The stored point, which a replay moves too. After level 59 it is level 0 of the next world,
  // even when that is world 4, which has no levels.
  int continueWorld, continueLevel;
  int playWorld, playLevel;  // what the home screen's play button then opens
};

// Names the case in test listings (the struct has padding, which the default printer would show as bytes).
void PrintTo(const EndCase& c, std::ostream* os) {
  *os << "world " << c.world << " level " << c.level << " unlocked " << c.unlocked;
}

class WorldEndTest : public GameFlowTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(WorldEndTest, UnlocksAndContinuePoint) {
  const EndCase c = GetParam();
  Prefs::SetCurrentWorld(c.world);
  Prefs::SetCurrentLevel(c.level);
  Prefs::SetUnlockedLevel("Classic", c.world, c.unlocked);
  game_->OnComplete();
  EXPECT_EQ(Prefs::GetUnlockedLevel("Classic", c.world), c.unlockedAfter);
  EXPECT_EQ(Prefs::IsWorldUnlocked("Classic", c.world + 1), c.nextWorldUnlocked);
  EXPECT_EQ(Prefs::continuePlayWorld(), c.continueWorld);
  EXPECT_EQ(Prefs::continuePlayLevel(), c.continueLevel);
  const MainController::LevelRef play = MainController::PlayableContinuePoint();
  EXPECT_EQ(play.mode, "Classic");
  EXPECT_EQ(play.world, c.playWorld);
  EXPECT_EQ(play.level, c.playLevel);
}

INSTANTIATE_TEST_SUITE_P(Ends, WorldEndTest,
                         ::testing::Values(EndCase{0, 58, 58, 59, false, 0, 59, 0, 59},   // frontier 58
                                           EndCase{1, 58, 60, 60, false, 1, 59, 1, 59},   // 58 replayed
                                           EndCase{0, 59, 59, 60, true, 1, 0, 1, 0},      // frontier 59
                                           EndCase{2, 59, 60, 60, false, 3, 0, 3, 0},     // 59 replayed
                                           EndCase{3, 59, 59, 60, true, 4, 0, 3, 59},     // the very last
                                           EndCase{3, 59, 60, 60, false, 4, 0, 3, 59}),  // ... replayed
    test_common::ByPrinted());

class ContinueStartTest : public puzzle_test::BoardTest {
 protected:
  puzzle_test::TempAssets assets_;
};

// Starting at 4/0 must load 3/59 and write it back as both the current level and the continue
// point. The reported 240 counts through all worlds: 3 * 60 + 59 + 1.
TEST_F(ContinueStartTest, PastTheLastWorldTheLastLevelIsPlayed) {
  tp::Resources::SetAssetsDir(assets_.path());
  // The home button resumes world 4 level 0, which has no levels: the game screen plays 3/59 instead.
  assets_.WriteLevel(*puzzle_test::LineLevel(), LevelMode::Classic, 3, 59);
  Prefs::SetCurrentMode("Classic");
  Prefs::SetCurrentWorld(4);
  Prefs::SetCurrentLevel(0);
  // Added before the controller, so that the page report sent during start-up has a receiver.
  auto* ads = root_->CreateChild("Ads")->AddComponent<FakeAdManager>();
  root_->CreateChild("Controller")->AddComponent<MainController>();
  engine_->StepFrames(1);
  EXPECT_TRUE(board_->loaded());
  EXPECT_EQ(ads->reports, std::vector<std::string>{"page 3 240 0"}) << "the in-game page is reported with the last level's number";
  EXPECT_EQ(Prefs::currentWorld(), 3);
  EXPECT_EQ(Prefs::currentLevel(), 59);
  EXPECT_EQ(Prefs::continuePlayWorld(), 3);
  EXPECT_EQ(Prefs::continuePlayLevel(), 59);
}

TEST_F(ContinueStartTest, AnEmptyHintStockAsksTheAdManagerForAVideo) {
  tp::Resources::SetAssetsDir(assets_.path());
  assets_.WriteLevel(*puzzle_test::LineLevel(), LevelMode::Classic, 0, 0);
  Prefs::SetCurrentMode("Classic");
  Board::SetHintCount(0);
  root_->CreateChild("Controller")->AddComponent<MainController>();
  engine_->StepFrames(1);
  ASSERT_TRUE(board_->loaded());
  {
    tp::LogCapture log;
    board_->ShowHint();
    EXPECT_TRUE(log.Contains("---- Hint video: no rewarded video available")) << "no manager, no video";
  }
  // Added in the middle of the test, so the press has to find a manager that was not there when
  // the controller started.
  auto* ads = root_->CreateChild("Ads")->AddComponent<FakeAdManager>();
  ads->videoAnswer = false;
  board_->ShowHint();
  EXPECT_EQ(ads->videosAsked, 1);
  EXPECT_EQ(Board::HintCount(), 0) << "a video closed early earns nothing";
  ads->videoAnswer = true;
  board_->ShowHint();
  EXPECT_EQ(Board::HintCount(), Board::kDefaultHints);
  EXPECT_EQ(board_->Text_Hint->text(), "2");
  EXPECT_FALSE(board_->hintShowing) << "the route waits for the next press";
}

// ---- the win dialog ----------------------------------------------------------------------------------------

class StarSequenceTest : public GameFlowTest, public ::testing::WithParamInterface<int> {};

// With 3 stars the notes fall 0.5, 0.8 and 1.1 s after the start and the move count is logged at
// 1.4 s; with 0 stars no note plays and the log comes at 0.5 s.
TEST_P(StarSequenceTest, StarsOneByOneWithRisingNotes) {
  const int stars = GetParam();
  Prefs::SetCurrentWorld(2);
  Prefs::SetCurrentLevel(12);
  // Stars are stored by world and level, so they must be those of the current level. Levels count
  // from 0, hence the name "level 13" for 12.
  Prefs::SetNumStar(2, 12, stars);
  tp::LogCapture log;
  controller_->ShowDialog(DialogType::Win, DialogShow::REPLACE_CURRENT);
  auto* win = dynamic_cast<WinDialog*>(controller_->current.get());
  ASSERT_NE(win, nullptr);
  plays_.clear();
  engine_->Step();  // the dialog starts in this frame
  const double start = tp::Time::time();
  EXPECT_EQ(win->levelName->text(), "level 13");

  double loggedAt = -1;
  // Two seconds reach past the latest moment checked, 1.4 s, and give the stars time to come to
  // rest. Stepping single frames dates the log line to the frame where it first appears; loggedAt
  // stays -1 until then.
  while (tp::Time::time() < start + 2) {
    engine_->Step();
    if (loggedAt < 0 && log.Contains("---- Moves = 0")) loggedAt = tp::Time::time();
  }
  static const char* kNotes[] = {"star1", "star2", "star3"};
  ASSERT_EQ(plays_.size(), static_cast<size_t>(stars));
  for (int i = 0; i < stars; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(plays_[static_cast<size_t>(i)].clip, kNotes[i]);
    EXPECT_FLOAT_EQ(plays_[static_cast<size_t>(i)].volume, 1);
    // Half a frame is about 8 ms, less than one step, so a note played a frame early or late
    // fails.
    EXPECT_NEAR(plays_[static_cast<size_t>(i)].time - start, 0.5 + 0.3 * i, kFrame / 2);
  }
  EXPECT_NEAR(loggedAt - start, 0.5 + 0.3 * stars, kFrame / 2) << "the move count follows the last star";
  for (int i = 0; i < 3; ++i) {
    tp::GameObject* star = win->stars[static_cast<size_t>(i)].get();
    EXPECT_EQ(star->activeSelf(), i < stars) << i;
    if (i < stars) {
      EXPECT_NEAR(star->localScale().x, 1, 1e-4);
      EXPECT_NEAR(star->localPosition().y, 0, 1e-3) << "back in its slot";
      EXPECT_NEAR(star->GetComponent<tp::Image>()->opacity(), 1, 1e-4);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Stars, StarSequenceTest, ::testing::Values(0, 1, 3),
    [](const auto& info) { return std::to_string(info.param) + "_stars"; });

// The delay is checked from both sides: one frame short of 0.5 s the old dialog is still up, and
// one frame later the Win dialog has taken its place.
TEST_F(GameFlowTest, BallAtGoalOpensTheWinDialogHalfASecondLaterInPlaceOfAnyDialog) {
  Show(DialogType::SkipLevel);
  Settle();
  plays_.clear();
  game_->OnBallToGoal();
  const double at = tp::Time::time();
  engine_->StepSeconds(0.5 - kFrame);
  EXPECT_TRUE(controller_->IsDialogShowing(DialogType::SkipLevel));
  engine_->StepSeconds(kFrame);
  EXPECT_TRUE(controller_->IsDialogShowing(DialogType::Win));
  ASSERT_FALSE(plays_.empty());
  EXPECT_EQ(plays_[0].clip, "win");
  EXPECT_FLOAT_EQ(plays_[0].volume, 1);
  EXPECT_NEAR(plays_[0].time - at, 0.5, kFrame / 2);
  Settle();
  EXPECT_EQ(Stack().size(), 1u) << "the pause dialog was replaced";
}

// Level 59 is the last of its world, so next leads home and the current level stays 59; from 58
// the game scene opens again with 59.
struct NextCase {
  int level;
  int sceneAfter;
  int levelAfter;
};

class NextTest : public GameFlowTest, public ::testing::WithParamInterface<NextCase> {};

TEST_P(NextTest, NextLevelOrHome) {
  AddScreens();
  Prefs::SetCurrentLevel(GetParam().level);
  controller_->ShowDialog(DialogType::Win, DialogShow::REPLACE_CURRENT);
  auto* win = dynamic_cast<WinDialog*>(controller_->current.get());
  ASSERT_NE(win, nullptr);
  Settle();
  // Both presses come before any time passes: from level 0 the result must be 1, not 2. The second
  // stepped afterwards covers the fade and the scene change.
  win->OnNextClick();
  win->OnNextClick();  // a second tap while the screen fades moves nothing further
  engine_->StepSeconds(1);
  EXPECT_EQ(engine_->scenes().activeSceneIndex(), GetParam().sceneAfter);
  EXPECT_EQ(Prefs::currentLevel(), GetParam().levelAfter);
}

INSTANTIATE_TEST_SUITE_P(Levels, NextTest,
                         ::testing::Values(NextCase{0, screens::kGame, 1},
                                           NextCase{58, screens::kGame, 59},
                                           NextCase{59, screens::kHome, 59}),
    [](const auto& info) { return "level_" + std::to_string(info.param.level); });

// ---- skipping --------------------------------------------------------------------------------------------------

struct SkipCase {
  const char* name;
  int balance;
  // A level already won is not sold again: the balance stays and no Win dialog opens, yet the skip
  // dialog closes.
  bool alreadyComplete;
  bool skips;
  int balanceAfter;
  const char* toast;
  friend void PrintTo(const SkipCase& c, std::ostream* os) { *os << c.name; }
};

class SkipTest : public GameFlowTest, public ::testing::WithParamInterface<SkipCase> {};

// Against the price of 5, a balance of 5 is just enough and leaves 0, 4 pays nothing and brings up
// the toast, and 12 leaves 7.
TEST_P(SkipTest, PaysExactlyThePrice) {
  const SkipCase c = GetParam();
  CurrencyController::SetBalance(c.balance);
  Prefs::SetCurrentLevel(6);
  game_->isComplete = c.alreadyComplete;
  tp::Handle<Dialog> d = Show(DialogType::SkipLevel, DialogShow::REPLACE_CURRENT);
  Settle();
  auto* skip = dynamic_cast<SkipLevelDialog*>(d.get());
  ASSERT_NE(skip, nullptr);
  EXPECT_EQ(skip->message->text(), "Skip this level for 5 rubies?");

  skip->OnYes();
  EXPECT_EQ(CurrencyController::GetBalance(), c.balanceAfter);
  EXPECT_EQ(ToastText(), c.toast);
  EXPECT_EQ(game_->isComplete, c.skips || c.alreadyComplete);
  // Skipping level 6 moves the continue point to 7. Otherwise it still reads 0, since isComplete
  // was set by hand and not through OnComplete.
  EXPECT_EQ(Prefs::continuePlayLevel(), c.skips ? 7 : 0);
  Settle();
  EXPECT_EQ(static_cast<bool>(d), !c.skips && !c.alreadyComplete) << "too poor: the dialog stays open";
  EXPECT_EQ(controller_->IsDialogShowing(DialogType::Win), c.skips) << "the win dialog follows the skip";
}

INSTANTIATE_TEST_SUITE_P(
    Balances, SkipTest,
    ::testing::Values(SkipCase{"ExactlyThePrice", 5, false, true, 0, ""},
                      SkipCase{"OneShort", 4, false, false, 4, SkipLevelDialog::kNotEnoughRubies},
                      SkipCase{"Plenty", 12, false, true, 7, ""},
                      SkipCase{"LevelAlreadyWon", 12, true, false, 12, ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct WinCaptionCase {
  const char* name;
  bool bySkip;
  int storedStars;
  const char* caption;
  bool starRow, skippedMark;
};

class WinCaptionTest : public GameFlowTest, public ::testing::WithParamInterface<WinCaptionCase> {};

// The caption follows how the level ended this time, the row follows the stored stars: a skip with
// 2 stored keeps the star row, while one with 0 shows the skipped mark instead.
TEST_P(WinCaptionTest, SaysWhetherTheLevelWasSolvedOrSkipped) {
  const WinCaptionCase& c = GetParam();
  CurrencyController::SetBalance(20);
  Prefs::SetCurrentLevel(6);
  if (c.storedStars > 0) Prefs::SetNumStar(0, 6, c.storedStars);
  if (c.bySkip) {
    tp::Handle<Dialog> skip = Show(DialogType::SkipLevel, DialogShow::REPLACE_CURRENT);
    Settle();
    dynamic_cast<SkipLevelDialog*>(skip.get())->OnYes();
  } else {
    game_->OnComplete();
    game_->OnBallToGoal();
  }
  engine_->StepSeconds(1.0);
  auto* win = dynamic_cast<WinDialog*>(controller_->current.get());
  ASSERT_NE(win, nullptr);
  EXPECT_EQ(win->caption->text(), c.caption);
  EXPECT_EQ(win->starRow->activeSelf(), c.starRow);
  EXPECT_EQ(win->skippedMark->activeSelf(), c.skippedMark);
  // This makes 2.5 s in all. On the solved path the Win dialog opened at 0.5 s and its third star
  // is due 1.1 s later, at 1.6 s, so the sequence is over before the count.
  engine_->StepSeconds(1.5);
  int shown = 0;
  for (const auto& star : win->stars) shown += star->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, c.storedStars) << "a skip earns none, and keeps those stored before";
}

INSTANTIATE_TEST_SUITE_P(
    Endings, WinCaptionTest,
    ::testing::Values(WinCaptionCase{"Solved", false, 3, WinDialog::kCompleteCaption, true, false},
                      WinCaptionCase{"SkippedNeverSolved", true, 0, WinDialog::kSkippedCaption, false, true},
                      WinCaptionCase{"SkippedAfterTwoStars", true, 2, WinDialog::kSkippedCaption, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Tries no manager, a video cut short and an earned one; completion may come only with the last.
// The cut-short video must leave the dialog usable, as the same copy is pressed again.
TEST_F(GameFlowTest, VideoSkipCompletesOnlyWhenTheRewardWasEarned) {
  tp::Handle<Dialog> d = Show(DialogType::SkipLevel);
  Settle();
  auto* skip = dynamic_cast<SkipLevelDialog*>(d.get());
  EXPECT_FALSE(skip->videoButton->interactable()) << "no videos without an ad manager";
  skip->OnWatchVideo();
  EXPECT_FALSE(game_->isComplete);
  skip->Close();
  Settle();

  auto* ads = canvas_->CreateChild("Ads")->AddComponent<FakeAdManager>();
  d = Show(DialogType::SkipLevel);
  Settle();
  skip = dynamic_cast<SkipLevelDialog*>(d.get());
  EXPECT_TRUE(skip->videoButton->interactable());
  ads->videoAnswer = false;
  skip->OnWatchVideo();
  EXPECT_FALSE(game_->isComplete);
  ads->videoAnswer = true;
  skip->OnWatchVideo();
  EXPECT_TRUE(game_->isComplete);
  EXPECT_TRUE(game_->skipped) << "the win dialog will say so";
  EXPECT_EQ(CurrencyController::GetBalance(), CurrencyController::DEFAULT_CURRENCY) << "a video costs no rubies";
  engine_->StepSeconds(0.5);
  EXPECT_TRUE(controller_->IsDialogShowing(DialogType::Win));
  skip = nullptr;
  game_->SkipLevel();
  // The 2 are the unearned and the earned video, so a request from the direct SkipLevel call would
  // make it 3.
  EXPECT_EQ(ads->videosAsked, 2) << "a won level asks for no more videos";
}

// Built on DialogTest because GameFlowTest starts its controller with the game's own assets, where
// a skip goes through. Here an empty folder is set first, so the controller starts without a level
// and both ways of skipping must refuse.
TEST_F(DialogTest, WithoutALevelNeitherRubiesNorAVideoSkip) {
  puzzle_test::TempAssets noLevels;
  tp::Resources::SetAssetsDir(noLevels.path());
  Prefs::SetCurrentMode("Classic");
  tp::GameObject* o = canvas_->CreateChild("Controllers");
  o->SetActive(false);
  auto* game = o->AddComponent<MainController>();
  o->AddComponent<ConfigController>()->config.skipLevelCost = 5;
  auto* ads = canvas_->CreateChild("Ads")->AddComponent<FakeAdManager>();
  ads->videoAnswer = true;
  tp::LogCapture log;
  o->SetActive(true);
  engine_->StepFrames(1);
  ASSERT_FALSE(game->HasLevel());
  CurrencyController::SetBalance(12);

  tp::Handle<Dialog> d = Show(DialogType::SkipLevel);
  Settle();
  auto* skip = dynamic_cast<SkipLevelDialog*>(d.get());
  ASSERT_NE(skip, nullptr);
  skip->OnYes();
  EXPECT_EQ(CurrencyController::GetBalance(), 12) << "nobody pays for nothing";
  EXPECT_FALSE(game->isComplete);
  skip->OnWatchVideo();
  EXPECT_EQ(ads->videosAsked, 0);
  EXPECT_FALSE(game->isComplete);
  engine_->StepSeconds(1);
  EXPECT_FALSE(controller_->IsDialogShowing(DialogType::Win));
  EXPECT_EQ(Prefs::GetUnlockedLevel("Classic", 0), 0);
  EXPECT_TRUE(log.Contains("nothing to skip"));
  // noLevels is a local that ends with this test, so Resources is pointed back at the usual folder
  // before it goes.
  tp::Resources::SetAssetsDir(TILEPATH_ASSETS_DIR);
}

}  // namespace
}  // namespace dialogs_test
