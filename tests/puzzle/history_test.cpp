// The board over its session's history: undo and redo move the pieces and set the counters and buttons, the
// dropped redo branch, only a drag completes, a slide that ends after a skip, and the best move shown at
// completion.
#include "board_fixture.h"
#include "common/param_names.h"

namespace puzzle_test {
namespace {

// A level that never completes: the Start opens into a wall of empty cells.
LevelDraft OpenLevel() {
  return MakeLevel(3, {{Empty(), Empty(), T(Goal, {D})},
                       {Empty(), T(Normal, {U, D}), Empty()},
                       {T(Start, {U}), Empty(), Empty()}});
}

TEST_F(BoardTest, ThreeMovesTwoUndosOneNewMove) {
  Load(OpenLevel());
  Tile* t = At(1, 1);
  Swipe(1, 1, D);  // (1,0)
  Swipe(1, 0, R);  // (2,0)
  Swipe(2, 0, U);  // (2,1)
  ASSERT_EQ(board_->session()->Moves().size(), 3u);
  EXPECT_EQ(board_->session()->Cursor(), 2);
  EXPECT_TRUE(board_->undoButton->interactable());
  EXPECT_FALSE(board_->redoButton->interactable());

  board_->UndoMove();
  board_->UndoMove();
  EXPECT_EQ(At(1, 0), t) << "undo puts the tile back at once";
  EXPECT_EQ(board_->currentMove(), 1);
  EXPECT_EQ(board_->session()->Cursor(), 0);
  EXPECT_TRUE(board_->redoButton->interactable());
  engine_->StepFrames(6);  // the 0.08 s tween
  EXPECT_EQ(t->gameObject()->localPosition(), t->GetLocalPosition({1, 0, 0}));

  Swipe(1, 0, U);  // a new move drops the two undone ones
  ASSERT_EQ(board_->session()->Moves().size(), 2u);
  EXPECT_EQ(board_->session()->Moves()[1], (rules::Move{{1, 0}, {1, 1}}));
  EXPECT_EQ(board_->session()->Cursor(), 1);
  EXPECT_EQ(board_->currentMove(), 2);
  EXPECT_EQ(board_->currentMoveText->text(), "2");
  EXPECT_TRUE(board_->undoButton->interactable());
  EXPECT_FALSE(board_->redoButton->interactable());
}

TEST_F(BoardTest, UndoEverythingThenRedo) {
  Load(OpenLevel());
  Tile* t = At(1, 1);
  Swipe(1, 1, D);
  Swipe(1, 0, R);
  board_->UndoMove();
  board_->UndoMove();
  board_->UndoMove();  // nothing left: ignored
  EXPECT_EQ(board_->currentMove(), 0);
  EXPECT_EQ(board_->session()->Cursor(), -1);
  EXPECT_FALSE(board_->undoButton->interactable());
  EXPECT_TRUE(board_->redoButton->interactable());
  EXPECT_EQ(At(1, 1), t);

  board_->RedoMove();
  board_->RedoMove();
  board_->RedoMove();  // nothing left: ignored
  EXPECT_EQ(At(2, 0), t);
  EXPECT_EQ(board_->currentMove(), 2);
  EXPECT_FALSE(board_->redoButton->interactable());
  engine_->StepFrames(6);
  EXPECT_EQ(t->gameObject()->localPosition(), t->GetLocalPosition({2, 0, 0}));
}

TEST_F(BoardTest, OnlyADragCompletes) {
  // The straight piece starts in the gap: the path is connected, but nothing checks it until a drag.
  Load(MakeLevel(3, {{Empty(), Empty(), Empty()},
                     {Empty(), Empty(), Empty()},
                     {T(Start, {R}), T(Normal, {L, R}), T(Goal, {L})}}));
  Swipe(1, 0, U);
  board_->UndoMove();  // back into the gap
  board_->RedoMove();
  board_->UndoMove();
  std::vector<int> completed;
  board_->onPathComplete.AddListener([&](int moves, int) { completed.push_back(moves); });
  engine_->StepFrames(10);
  EXPECT_EQ(board_->moveBallIndex, 0) << "undo and redo never run the path check";
  EXPECT_TRUE(completed.empty());
  Swipe(1, 0, U);
  Swipe(1, 1, D);
  EXPECT_GT(board_->moveBallIndex, 0);
  EXPECT_EQ(completed, std::vector<int>{2});
  EXPECT_EQ(board_->bestMoveText->text(), "2");
}

TEST_F(BoardTest, ASlideEndingAfterASkipTakesNoMove) {
  Load(LineLevel());
  std::vector<int> completed;
  board_->onPathComplete.AddListener([&](int moves, int) { completed.push_back(moves); });
  Tile* piece = At(1, 1);
  const tp::Vec3 home = piece->gameObject()->localPosition();
  BeginDrag(piece);
  DragTo(piece, {0, -0.5f});  // the winning slide has begun
  board_->EndPlay();          // the screen skips the level meanwhile
  engine_->StepFrames(10);
  EXPECT_TRUE(completed.empty()) << "a skipped level is not completed again by the slide";
  EXPECT_EQ(board_->currentMove(), 0);
  EXPECT_EQ(At(1, 1), piece) << "the tile keeps its cell";
  EXPECT_EQ(piece->gameObject()->localPosition(), home) << "and goes home";
  EXPECT_EQ(board_->moveBallIndex, 0);
}

struct BestCase {
  int storedBest;  // -1: never completed
  int moves;
  int expected;
};

class BestMoveTest : public BoardTest, public ::testing::WithParamInterface<BestCase> {};

TEST_P(BestMoveTest, OnlyImprovementsAreShown) {
  const BestCase c = GetParam();
  Prefs::SetBestMove(c.storedBest);
  // A stored best above the target (the level file was remade since) stays the best until a finish beats it.
  Load(LineLevel(2));
  // One move of the spare piece, shuffles of the straight piece, and the winning slide.
  Swipe(2, 2, D);
  for (int i = 0; i < c.moves - 2; ++i) Swipe(1, i % 2 == 0 ? 1 : 2, i % 2 == 0 ? U : D);
  ASSERT_EQ(board_->currentMove(), c.moves - 1);
  ASSERT_EQ(board_->moveBallIndex, 0) << "not complete yet";
  Swipe(1, 1, D);
  ASSERT_GT(board_->moveBallIndex, 0) << "the path is complete and the ball runs";
  EXPECT_EQ(board_->bestMove(), c.expected);
  EXPECT_EQ(board_->bestMoveText->text(), std::to_string(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Best, BestMoveTest,
                         ::testing::Values(BestCase{15, 12, 12}, BestCase{15, 18, 15}, BestCase{-1, 18, 18}),
    [](const auto& info) {
      const BestCase& c = info.param;
      return (c.storedBest < 0 ? std::string("never_won") : "best_" + std::to_string(c.storedBest)) + "_moves_" +
             std::to_string(c.moves);
    });

}  // namespace
}  // namespace puzzle_test
