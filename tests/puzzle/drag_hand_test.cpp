// The first level's hand: it shows the solution's first slide on level 1 of a mode, a few times with pauses and
// again after a touch that moved nothing, until a tile moves, and never again after that in that mode; a level 1
// already won skips it.
#include "board_fixture.h"

#include "flow/prefs.h"
#include "flow/screens/drag_hand.h"
#include "platform/ui/event_system.h"
#include "platform/ui/renderer.h"
#include "scenes/game_scene.h"
#include "support/scene_index.h"
#include "temp_assets.h"

using rules::LevelMode;
using puzzle::Board;
using flow::DragHand;
using flow::Prefs;
namespace screens = support::screens;

namespace puzzle_test {
namespace {

class DragHandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tp::PlayerPrefs::Install(nullptr);
    tp::Camera::main().SetWindowSize(720, 1280);
    puzzle::ClearLevelCache();
    Prefs::SetCurrentMode("Classic");
    Prefs::SetCurrentWorld(0);
    assets_.WriteLevel(*LineLevel(1), LevelMode::Classic, 0, 0);
    assets_.WriteLevel(*LineLevel(1), LevelMode::Classic, 0, 1);
    tp::Resources::SetAssetsDir(assets_.path());
  }
  void TearDown() override {
    renderer_.reset();
    engine_.reset();
    puzzle::ClearLevelCache();
    tp::Resources::SetAssetsDir(TILEPATH_ASSETS_DIR);
  }

  // Opens the game scene on `level` of Classic world 1 and lets it settle.
  void Open(int level) {
    renderer_.reset();
    engine_.reset();
    Prefs::SetCurrentLevel(level);
    engine_ = std::make_unique<tp::Engine>();
    renderer_ = tp::Renderer::CreateHeadless(720, 1280);
    ASSERT_NE(renderer_, nullptr);
    renderer_->Install(*engine_);
    tp::EventSystem::Install(*engine_);
    scenes::RegisterGameScene(engine_->scenes());
    ASSERT_TRUE(engine_->scenes().LoadScene(screens::kGame));
    engine_->StepFrames(3);
  }
  tp::GameObject* Hand() const {
    return engine_->scenes().activeRoot()->Find("Canvas/Game/BoardTray/Board/DragHand/Hand");
  }
  bool HandShown() const { return Hand() != nullptr && Hand()->activeInHierarchy(); }

  TempAssets assets_;
  std::unique_ptr<tp::Engine> engine_;
  std::unique_ptr<tp::Renderer> renderer_;
};

TEST_F(DragHandTest, ShowsTheFirstSlideUntilATileMovesThenNeverAgain) {
  Open(0);
  ASSERT_TRUE(HandShown());
  Board* board = Board::instance.get();
  ASSERT_NE(board, nullptr);
  // The fingertip starts on the straight piece at (1,1) and carries it down to the gap at (1,0).
  const tp::Vec3 tile = board->CellCentre({1, 1, 0});
  const tp::Vec3 gap = board->CellCentre({1, 0, 0});
  EXPECT_NEAR(Hand()->localPosition().x, tile.x, 0.5f);
  EXPECT_NEAR(Hand()->localPosition().y + DragHand::kTipBelowCentre, tile.y, 0.5f);
  const long long whole = renderer_->drawCount() - renderer_->areaDrawCount();
  const long long areas = renderer_->areaDrawCount();
  engine_->StepSeconds(DragHand::kPeriod * 0.75);
  EXPECT_NEAR(Hand()->localPosition().y + DragHand::kTipBelowCentre, gap.y, 0.5f);
  // The demonstration redraws only the hand's own rectangle, where it was and where it is (one pixel a unit).
  EXPECT_EQ(renderer_->drawCount() - renderer_->areaDrawCount(), whole) << "the hand never redraws the screen";
  EXPECT_GT(renderer_->areaDrawCount(), areas);
  const tp::Renderer::PixelArea a = renderer_->lastArea();
  EXPECT_GE(a.w, 88);
  EXPECT_LE(a.w, 88 + 4);
  EXPECT_GE(a.h, 88);
  EXPECT_LE(a.h, 88 + std::abs(gap.y - tile.y) + 4);

  board->OnMoveTileComplete(board->GetTile({1, 1, 0}), {1, 0, 0});
  engine_->StepFrames(1);
  EXPECT_FALSE(HandShown());
  EXPECT_EQ(tp::PlayerPrefs::GetInt(DragHand::SeenKey("Classic")), 1);

  Prefs::SetBestMove(-1);  // even with level 1 not won, the hand has been seen
  Open(0);
  EXPECT_FALSE(HandShown());
}

TEST_F(DragHandTest, PausesBetweenDemonstrationsRestsAfterAFewAndShowsAgainAfterATouchThatMovedNothing) {
  Open(0);
  ASSERT_TRUE(HandShown());
  tp::Image* hand = Hand()->GetComponent<tp::Image>();
  const double cycle = DragHand::kPeriod + DragHand::kPause;
  // Half way through the first pause: hidden, and nothing is drawn while it stays so.
  engine_->StepSeconds(DragHand::kPeriod + DragHand::kPause / 2);
  EXPECT_EQ(hand->color().a, 0);
  long long drawn = renderer_->drawCount();
  engine_->StepSeconds(DragHand::kPause / 4);
  EXPECT_EQ(renderer_->drawCount(), drawn) << "a pause presents nothing";
  // The next demonstration is under way a cycle after the first.
  engine_->StepSeconds(DragHand::kPause / 4 + DragHand::kPeriod / 2);
  EXPECT_EQ(hand->color().a, 1);

  // After the last of a row the hand rests: nothing is drawn, however long the player looks.
  engine_->StepSeconds(cycle * (DragHand::kShowsInARow - 1));
  EXPECT_EQ(hand->color().a, 0);
  drawn = renderer_->drawCount();
  engine_->StepSeconds(20);
  EXPECT_EQ(renderer_->drawCount(), drawn) << "a resting hand presents nothing";
  EXPECT_EQ(hand->color().a, 0);

  // A touch on the board that slides no tile (a tap on a fixed one): after a pause, another row of demonstrations.
  Board* board = Board::instance.get();
  const tp::Vec3 fixed = board->CellCentre({0, 0, 0});
  auto feed = [&](tp::InputEvent::Type type) {
    tp::InputEvent e;
    e.type = type;
    e.screen = tp::Camera::main().CanvasToScreen(Hand()->parent()->WorldMatrix().Apply(fixed.xy()));
    tp::Input::Feed(e);
  };
  feed(tp::InputEvent::Type::PointerDown);
  engine_->StepFrames(1);
  feed(tp::InputEvent::Type::PointerUp);
  engine_->StepFrames(1);
  EXPECT_EQ(board->currentMove(), 0);
  engine_->StepSeconds(DragHand::kPause / 2);
  EXPECT_EQ(hand->color().a, 0) << "not at once";
  engine_->StepSeconds(DragHand::kPause / 2 + DragHand::kPeriod / 2);
  EXPECT_EQ(hand->color().a, 1);
  engine_->StepSeconds(cycle * DragHand::kShowsInARow);
  EXPECT_EQ(hand->color().a, 0) << "a row again, then rest";
}

TEST_F(DragHandTest, OnlyOnAFirstLevelNeverWon) {
  Open(1);
  EXPECT_FALSE(HandShown()) << "level 2";
  Prefs::SetCurrentLevel(0);
  Prefs::SetBestMove(1);
  Open(0);
  EXPECT_FALSE(HandShown()) << "level 1 won before";
  EXPECT_EQ(tp::PlayerPrefs::GetInt(DragHand::SeenKey("Classic")), 1);
  EXPECT_TRUE(DragHand::Wanted("Star", 0, 0, -1)) << "the other mode still has its hand";
}

}  // namespace
}  // namespace puzzle_test
