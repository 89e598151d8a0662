// Hints: the stock in the settings store (2 when absent, "AD" at 0, refilled to 2 by a watched video), the
// reveal one cell per 0.1 s, hiding without cost, presses ignored during a reveal and after completion.
#include "board_fixture.h"

#include "flow/main_controller.h"
#include "temp_assets.h"

using puzzle::Board;
using flow::MainController;

namespace puzzle_test {
namespace {

class HintTest : public BoardTest {
 protected:
  void LoadWithRoute() {
    auto level = LineLevel();
    level->hintPath = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    Load(level);
  }
  int Shown() const {
    int n = 0;
    for (const auto& c : board_->hintRegion->children()) n += c->activeSelf() ? 1 : 0;
    return n;
  }
};

TEST_F(HintTest, StockStartsAtTwoAndEndsInAD) {
  LoadWithRoute();
  EXPECT_EQ(board_->Text_Hint->text(), "2");
  board_->ShowHint();
  EXPECT_EQ(board_->Text_Hint->text(), "1");
  EXPECT_EQ(tp::PlayerPrefs::GetInt("Hints", -5), 1);
  engine_->StepSeconds(0.5);
  board_->ShowHint();  // hides: free
  EXPECT_EQ(Board::HintCount(), 1);
  board_->ShowHint();  // shows again: the last hint
  EXPECT_EQ(board_->Text_Hint->text(), "AD");
  engine_->StepSeconds(0.5);
  board_->ShowHint();
  board_->ShowHint();  // the stock is empty: asks for a video, shows nothing
  engine_->StepSeconds(0.5);
  EXPECT_EQ(Shown(), 0);
  EXPECT_EQ(Board::HintCount(), 0);

  board_->OnHintVideoResult(false);
  EXPECT_EQ(board_->Text_Hint->text(), "AD") << "a video closed early earns nothing";
  Board::SetHintCount(1);
  board_->OnHintVideoResult(true);
  EXPECT_EQ(Board::HintCount(), 2) << "the video sets the stock to two, it does not add";
  EXPECT_EQ(board_->Text_Hint->text(), "2");
}

TEST_F(HintTest, RevealShowsOneCellPerTenthOfASecond) {
  LoadWithRoute();
  board_->ShowHint();
  EXPECT_TRUE(board_->hintBeginShowing);
  EXPECT_EQ(Shown(), 1) << "the first cell shows at once";
  board_->ShowHint();  // ignored during the reveal
  EXPECT_EQ(Board::HintCount(), 1);
  engine_->StepSeconds(0.1);
  EXPECT_EQ(Shown(), 2);
  engine_->StepSeconds(0.1);
  EXPECT_EQ(Shown(), 3);
  EXPECT_FALSE(board_->hintShowing);
  engine_->StepSeconds(0.1);
  EXPECT_FALSE(board_->hintBeginShowing);
  EXPECT_TRUE(board_->hintShowing) << "three cells take 0.3 s";
  EXPECT_EQ(board_->hintRegion->GetChild(1)->size(), (tp::Vec2{W() + 1, W() + 1}));
}

TEST_F(HintTest, DragHidesAShownRouteButNotARunningReveal) {
  LoadWithRoute();
  board_->ShowHint();
  BeginDrag(At(1, 1));
  EndDrag(At(1, 1), {0, 0});
  engine_->StepSeconds(0.35);
  EXPECT_EQ(Shown(), 3) << "the reveal runs to its end";
  BeginDrag(At(1, 1));
  EXPECT_EQ(Shown(), 0);
  EXPECT_FALSE(board_->hintShowing);
}

TEST_F(HintTest, EmptyRouteStillSpendsAHint) {
  Load(LineLevel());
  board_->ShowHint();
  EXPECT_EQ(Board::HintCount(), 1);
  EXPECT_TRUE(board_->hintShowing);
}

TEST_F(HintTest, CompletedLevelRefusesHintsDragsAndHistory) {
  TempAssets noLevels;
  tp::Resources::SetAssetsDir(noLevels.path());
  auto* controller = root_->CreateChild("Controller")->AddComponent<MainController>();
  engine_->StepFrames(1);  // the controller finds no level file here and stays idle
  LoadWithRoute();
  Swipe(1, 1, U);
  controller->OnComplete();  // a skip: the screen locks the board
  board_->ShowHint();
  EXPECT_EQ(Board::HintCount(), 2);
  board_->UndoMove();
  EXPECT_EQ(board_->currentMove(), 1);
  const tp::Vec3 home = At(1, 2)->gameObject()->localPosition();
  BeginDrag(At(1, 2));
  DragTo(At(1, 2), {0, -0.5f});
  EXPECT_EQ(At(1, 2)->gameObject()->localPosition(), home);
  EXPECT_FALSE(At(1, 2)->dragging);
}

}  // namespace
}  // namespace puzzle_test
