// The ball run after a winning slide: its timing over straight and corner pieces, the bend it follows, the
// stars of the run (Classic by moves, Star by pick-ups) and the header slots the stars fly to.
#include "board_fixture.h"

#include "flow/main_controller.h"
#include "platform/tween/path_curve.h"
#include "temp_assets.h"

namespace puzzle_test {
namespace {

class BallRunTest : public BoardTest {
 protected:
  // Plays the level as the game screen does: the controller looks it up and loads it.
  void StartThroughController(const LevelPtr& level) {
    assets_.WriteLevel(*level, LevelMode::Classic, Prefs::currentWorld(), Prefs::currentLevel());
    tp::Resources::SetAssetsDir(assets_.path());
    controller_ = root_->CreateChild("Controller")->AddComponent<MainController>();
    engine_->StepFrames(1);
    ASSERT_TRUE(board_->loaded());
    level_ = std::make_shared<const Level>(board_->session()->level());
  }
  // Frames until the controller hears of the goal; -1 when it never does within `limit`.
  int FramesUntilWin(tp::LogCapture& log, int limit) {
    for (int f = 1; f <= limit; ++f) {
      engine_->StepFrames(1);
      if (log.Contains("----- Win")) return f;
    }
    return -1;
  }

  TempAssets assets_;
  MainController* controller_ = nullptr;
};

TEST_F(BallRunTest, StraightRouteReachesTheGoalAtBallSpeed) {
  StartThroughController(LineLevel(1));
  Tile* piece = At(1, 1);
  BeginDrag(piece);
  DragTo(piece, {0, -0.5f});
  tp::LogCapture log;
  engine_->StepFrames(2);  // the slide ends, the path is complete
  ASSERT_TRUE(controller_->isComplete);
  // Start centre to its edge, across the straight piece, edge to the Goal centre: two cells.
  const double seconds = 2 * W() / Board::kBallSpeed;
  const int frames = FramesUntilWin(log, 120);
  EXPECT_GE(frames, static_cast<int>(seconds * 60) - 1);
  EXPECT_LE(frames, static_cast<int>(seconds * 60) + 4);
  EXPECT_EQ(board_->ball->localPosition(), At(2, 0)->localPosition()) << "the ball rests in the Goal";
  EXPECT_EQ(Prefs::GetNumStar(0, 0), 3) << "one move against a target of one";
  EXPECT_EQ(Prefs::bestMove(), 1);
}

TEST_F(BallRunTest, LeavingDuringTheBallRunKeepsTheStars) {
  StartThroughController(LineLevel(1));
  Swipe(1, 1, D);
  ASSERT_TRUE(controller_->isComplete);
  ASSERT_LT(board_->moveBallIndex, 3) << "the ball is still on its way";
  // The player leaves at once: the screen goes, the ball never arrives.
  tp::Destroy(boardObject_);
  tp::Destroy(controller_->gameObject());
  engine_->StepSeconds(2);
  EXPECT_EQ(Prefs::GetNumStar(0, 0), 3) << "stored with the completion";
  EXPECT_EQ(Prefs::bestMove(), 1);
  EXPECT_EQ(Prefs::GetUnlockedLevel("Classic", 0), 1);
}

TEST_F(BallRunTest, PauseHoldsTheBallAndTheWinUntilItEnds) {
  StartThroughController(LineLevel(1));
  Tile* piece = At(1, 1);
  tp::LogCapture log;
  Swipe(1, 1, D);
  ASSERT_TRUE(controller_->isComplete);
  engine_->StepFrames(3);
  const tp::Vec3 held = board_->ball->localPosition();
  const int step = board_->moveBallIndex;
  controller_->SetPaused(true);
  engine_->StepSeconds(3);
  EXPECT_EQ(board_->ball->localPosition(), held) << "the ball stands still";
  EXPECT_EQ(board_->moveBallIndex, step);
  EXPECT_FALSE(log.Contains("----- Win"));
  EXPECT_EQ(piece->gameObject()->localPosition(), piece->localPosition());
  controller_->SetPaused(false);
  // From where it stood: the rest of its two cells, as if the pause had not been.
  const int frames = FramesUntilWin(log, 120);
  const double seconds = 2 * W() / Board::kBallSpeed;
  EXPECT_GE(frames, static_cast<int>(seconds * 60) - 6);
  EXPECT_LE(frames, static_cast<int>(seconds * 60) + 1);
  EXPECT_FALSE(log.Contains("----- Win dialog"));
  controller_->SetPaused(true);  // the win dialog's half second waits too
  engine_->StepSeconds(2);
  EXPECT_FALSE(log.Contains("----- Win dialog"));
  controller_->SetPaused(false);
  engine_->StepSeconds(0.5);
  EXPECT_TRUE(log.Contains("----- Win dialog"));
}

TEST_F(BallRunTest, CornerRouteFollowsTheBend) {
  StartThroughController(MakeLevel(3, {{Empty(), Empty(), Empty()},
                                       {Empty(), T(Goal, {D}), Empty()},
                                       {T(Start, {R}), Empty(), T(Normal, {L, U})}}));
  Swipe(2, 0, L);
  ASSERT_TRUE(controller_->isComplete);
  tp::LogCapture log;
  const tp::Vec3 c = At(1, 0)->localPosition();
  const float w = W();
  const tp::Vec3 bend[] = {c + tp::Vec3{-w / 3, 0, 0}, c + tp::Vec3{-0.14f * w, 0.14f * w, 0},
                           c + tp::Vec3{0, w / 3, 0}};
  float nearest[3] = {1e9f, 1e9f, 1e9f};
  int frames = -1;
  for (int f = 1; f <= 120 && frames < 0; ++f) {
    engine_->StepFrames(1);
    for (int k = 0; k < 3; ++k)
      nearest[k] = std::min(nearest[k], tp::Vec3::Distance(board_->ball->localPosition(), bend[k]));
    if (log.Contains("----- Win")) frames = f;
  }
  // A frame moves the ball 500/60 units, so it passes every bend point within half of that.
  for (int k = 0; k < 3; ++k) EXPECT_LT(nearest[k], 4.5f) << "bend point " << k;
  const float curve =
      tp::PathCurve({c + tp::Vec3{-w / 2, 0, 0}, bend[0], bend[1], bend[2], c + tp::Vec3{0, w / 2, 0}}).Length();
  const double seconds = (w / 2 + curve + w / 2) / Board::kBallSpeed;
  EXPECT_GE(frames, static_cast<int>(seconds * 60) - 1);
  EXPECT_LE(frames, static_cast<int>(seconds * 60) + 4);
  EXPECT_EQ(board_->ball->localPosition(), At(1, 1)->localPosition());
}

TEST_F(BallRunTest, ClassicRunStoresStarsOfTheMoveRatio) {
  Prefs::SetCurrentWorld(2);
  Prefs::SetCurrentLevel(7);
  StartThroughController(LineLevel(2));
  Swipe(1, 1, U);
  Swipe(1, 2, D);
  Swipe(1, 1, D);  // three moves against a target of two: 0.67
  engine_->StepSeconds(1.5);
  EXPECT_EQ(Prefs::GetNumStar(2, 7), 1);
  EXPECT_EQ(Prefs::bestMove(), 3);
}

TEST_F(BoardTest, StarRunCountsPickUpsAndFillsSlotsInOrder) {
  Load(LineLevel(0, LevelMode::Star, true));  // stars on the Start, the straight piece and the spare piece
  ASSERT_EQ(board_->numStarLoaded, 3);
  std::vector<int> arrived;
  board_->onBallArrived.AddListener([&](int stars) { arrived.push_back(stars); });
  Swipe(1, 1, D);
  engine_->StepSeconds(2);
  EXPECT_EQ(board_->starCollected, 2);
  EXPECT_EQ(arrived, std::vector<int>{2}) << "told once, with the stars on the route";
  EXPECT_TRUE(slots_[0]->activeSelf());
  EXPECT_TRUE(slots_[1]->activeSelf());
  EXPECT_FALSE(slots_[2]->activeSelf());
  EXPECT_EQ(slots_[1]->localScale(), (tp::Vec3{1, 1, 1}));
  EXPECT_TRUE(board_->flyingStars.empty());
  EXPECT_EQ(board_->starFlyingRegion->childCount(), 0) << "arrived stars are gone";
  EXPECT_TRUE(At(2, 2)->star) << "the star off the route stays on its tile";
}

TEST_F(BoardTest, StarFlightBulgesRightOfItsLine) {
  Load(LineLevel(0, LevelMode::Star, true));
  tp::GameObject* star = At(0, 0)->star.get();
  const tp::Vec3 from = star->position();
  const tp::Vec3 to = slots_[0]->position();
  board_->CollectStar(star);
  EXPECT_EQ(star->parent(), board_->starFlyingRegion.get());
  EXPECT_EQ(star->position(), from) << "keeps its place when it changes layer";
  // Halfway through the flight the star is off the straight line, on its right-hand side.
  engine_->StepSeconds(0.35);
  const tp::Vec3 now = star->position();
  const float cross = (to.x - from.x) * (now.y - from.y) - (to.y - from.y) * (now.x - from.x);
  EXPECT_LT(cross, 0) << "right of the line from the tile to the slot";
  engine_->StepSeconds(0.4);
  EXPECT_TRUE(slots_[0]->activeSelf());
  EXPECT_FALSE(slots_[1]->activeSelf());
}

}  // namespace
}  // namespace puzzle_test
