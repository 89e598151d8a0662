// Board loading: cell geometry, counters and names, the three-star limit, star placement and hint cells.
#include "board_fixture.h"

#include "puzzle/tile_hint.h"
#include "temp_assets.h"
#include "common/param_names.h"

using rules::Level;
using rules::LevelMode;
using rules::LevelPtr;
using rules::TileP;
using rules::TileType;
using puzzle::TileHint;
using flow::Prefs;

namespace puzzle_test {
namespace {

// The rows are passed top first, so rows[4] becomes board row 0 and rows[0] becomes row 4. The
// hole at rows[2][2] is the one cell where both orders agree.
TEST_F(BoardTest, SizeFiveCellsAndCentres) {
  std::vector<std::vector<TileP>> rows(5, std::vector<TileP>(5, T(Normal, {L, R})));
  rows[4][0] = T(Start, {R});   // (0,0): the bottom row comes last
  rows[0][4] = T(Goal, {L});    // (4,4)
  rows[2][2] = Empty();
  Load(MakeLevel(5, rows));

  EXPECT_FLOAT_EQ(W(), kBoard / 5);
  EXPECT_EQ(board_->tiles.size(), 24u) << "the empty cell has no entry";
  EXPECT_EQ(At(2, 2), nullptr);
  EXPECT_EQ(board_->cellRegion->childCount(), 25) << "one sunken cell per cell";
  EXPECT_EQ(At(0, 0)->p.type, Start) << "cell (0,0) is the lower-left";
  EXPECT_EQ(At(4, 4)->p.type, Goal) << "cell (4,4) is the upper-right";
  // A centre lies at (index + 0.5) times the cell width. With 660 / 5 = 132, index 0 gives 66 and
  // index 4 gives 594, measured from the board's lower-left pivot.
  EXPECT_EQ(At(0, 0)->gameObject()->localPosition(), (tp::Vec3{66, 66, 0}));
  EXPECT_EQ(At(4, 4)->gameObject()->localPosition(), (tp::Vec3{594, 594, 0}));
  EXPECT_EQ(board_->startTile.get(), At(0, 0));
  EXPECT_EQ(board_->goalTile.get(), At(4, 4));
  ASSERT_TRUE(board_->ball);
  EXPECT_EQ(board_->ball->localPosition(), At(0, 0)->localPosition()) << "the ball waits on the Start";
  EXPECT_EQ(At(3, 1)->gameObject()->size(), (tp::Vec2{132 - 2.5f, 132 - 2.5f}));
  EXPECT_TRUE(At(3, 1)->image->sprite()) << "tiles show their catalog pictures";
}

// Only three of the nine cells are listed. (2,0) is present but of type None, while (0,1) would be
// index 3, just past the end of maps. Both must come out as no tile, so loading can't assume size
// × size entries.
TEST_F(BoardTest, ShortMapsLeaveCellsEmpty) {
  auto level = std::make_shared<Level>();
  level->size = 3;
  level->maps = {T(Start, {R}), T(Normal, {L, R}), T(TileType::None, {})};
  Load(level);
  EXPECT_EQ(board_->tiles.size(), 2u);
  EXPECT_EQ(At(2, 0), nullptr);
  EXPECT_EQ(At(0, 1), nullptr);
}

// One row of the counter table. A target of 0 means no target and shows a dash, whereas a stored
// best of 0 is a real result and must show "0".
struct CounterCase {
  int targetMove;
  int storedBest;  // -1: never completed
  const char* targetText;
  const char* bestText;
};

class BoardCounterTest : public BoardTest, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(BoardCounterTest, CountersShowDashForNoTargetAndNoBest) {
  const CounterCase c = GetParam();
  Prefs::SetCurrentWorld(1);
  Prefs::SetCurrentLevel(11);
  // For -1 nothing is written, so the board meets a best that was never stored. The prefs have to
  // be set before Load, which reads world, level and best at the moment it is called.
  if (c.storedBest >= 0) Prefs::SetBestMove(c.storedBest);
  Load(LineLevel(c.targetMove));
  EXPECT_EQ(board_->currentMoveText->text(), "0");
  EXPECT_EQ(board_->targetMoveText->text(), c.targetText);
  EXPECT_EQ(board_->bestMoveText->text(), c.bestText);
  // Stored indexes count from zero and the labels from one, so world 1 and level 11 read as "World
  // 2" and "Level 12".
  EXPECT_EQ(board_->worldNameText->text(), "World 2");
  EXPECT_EQ(board_->levelNameText->text(), "Level 12");
  EXPECT_FALSE(board_->undoButton->interactable());
  EXPECT_FALSE(board_->redoButton->interactable());
}

INSTANTIATE_TEST_SUITE_P(Counters, BoardCounterTest,
                         ::testing::Values(CounterCase{0, -1, "-", "-"}, CounterCase{7, 5, "7", "5"},
                                           CounterCase{18, 0, "18", "0"}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores in these names, so the "-" text
      // goes through PlainName first.
      return "target_" + std::to_string(info.param.targetMove) + "_best_" + test_common::PlainName(info.param.bestText);
    });

TEST_F(BoardTest, StartStepWaitsForTheLevel) {
  // The board starts before the controller hands it the level: the counters follow the late load.
  Prefs::SetBestMove(9);
  // SetUp has already switched the board on, so these frames run it with no level. The best label
  // stays blank although 9 is stored, and fills in only once Load supplies the level.
  engine_->StepFrames(2);
  EXPECT_EQ(board_->bestMoveText->text(), "");
  Load(LineLevel(4));
  EXPECT_EQ(board_->targetMoveText->text(), "4");
  EXPECT_EQ(board_->bestMoveText->text(), "9");
}

// Three refusals are counted: a null level, a level of size 0 and a second load onto a loaded
// board. The first two must leave the board unloaded, or the good Load between them and the third
// would itself be refused and add an error.
TEST_F(BoardTest, RefusesBadLoads) {
  tp::LogCapture log;
  board_->LoadLevel(nullptr);
  auto empty = std::make_shared<Level>();
  empty->size = 0;
  board_->LoadLevel(empty);
  EXPECT_FALSE(board_->loaded());
  Load(LineLevel());
  const size_t tiles = board_->tiles.size();
  board_->LoadLevel(LineLevel());
  EXPECT_EQ(board_->tiles.size(), tiles) << "a second load would double the tiles";
  EXPECT_EQ(log.Count(tp::LogLevel::Error), 3u);
}

TEST_F(BoardTest, FourthStarIsDroppedFromThePlayNotFromTheLevel) {
  TempAssets assets;
  // The level goes through a file and GetLevel rather than straight to Load, because the point is
  // what happens to the shared cached record when the board drops a star.
  assets.WriteLevel(*MakeLevel(3,
                               {{T(Normal, {L, R}, true), T(Normal, {L, R}, true), Empty()},
                                {T(Normal, {U, D}, true), Empty(), Empty()},
                                {T(Start, {U}, false), T(Normal, {U, D}, true), T(Goal, {L})}},
                               0, LevelMode::Star),
                    LevelMode::Star, 0, 3);
  tp::Resources::SetAssetsDir(assets.path());
  const LevelPtr looked = puzzle::GetLevel("Star", 0, 3);
  ASSERT_TRUE(looked);
  // This is a copy by value. The later lookup returns the same object as looked, so comparing
  // those two alone could not reveal a change made during play.
  const Level before = *looked;
  Load(looked);
  // maps order: (1,0), (0,1), (0,2) carry stars; (1,2) is the fourth.
  EXPECT_EQ(board_->numStarLoaded, 3);
  EXPECT_TRUE(At(1, 0)->star);
  EXPECT_TRUE(At(0, 1)->star);
  EXPECT_TRUE(At(0, 2)->star);
  EXPECT_FALSE(At(1, 2)->star);
  EXPECT_FALSE(At(1, 2)->p.hasStar);
  // maps runs from the bottom row, left to right, so (1,2) is index 2 × 3 + 1 = 7. The star is
  // gone from the session's own level, while the cached record still has it at the same index.
  EXPECT_FALSE(board_->session()->level().maps[7].hasStar) << "the play forgets the fourth star";
  Swipe(1, 0, R);
  engine_->StepSeconds(1);

  const LevelPtr again = puzzle::GetLevel("Star", 0, 3);
  EXPECT_EQ(again, looked) << "still the one cached record";
  EXPECT_EQ(*again, before) << "a game leaves the record as it was read";
  EXPECT_TRUE(again->maps[7].hasStar);
}

struct StarSpot {
  TileP tile;
  tp::Vec2 offsetInCells;  // times the cell width
};

class StarPositionTest : public BoardTest, public ::testing::WithParamInterface<StarSpot> {};

// The star's position is relative to its tile, so (0,0) is the tile's centre. On this 3 × 3 board
// a cell is 220 wide, and a lean of 0.13 is 28.6 units along each axis toward the two openings.
// Straight and one-opening pieces keep the star centred.
TEST_P(StarPositionTest, CornerStarsLeanIntoTheBend) {
  TileP tile = GetParam().tile;
  tile.hasStar = true;
  Load(MakeLevel(3, {{Empty(), Empty(), Empty()}, {Empty(), tile, Empty()}, {T(Start, {U}), Empty(), T(Goal, {U})}},
                 0, LevelMode::Star));
  ASSERT_TRUE(At(1, 1)->star);
  const tp::Vec3 at = At(1, 1)->star->localPosition();
  EXPECT_NEAR(at.x, GetParam().offsetInCells.x * W(), 1e-3);
  EXPECT_NEAR(at.y, GetParam().offsetInCells.y * W(), 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Stars, StarPositionTest,
                         ::testing::Values(StarSpot{T(Normal, {U, R}), {0.13f, 0.13f}},
                                           StarSpot{T(Normal, {D, L}), {-0.13f, -0.13f}},
                                           StarSpot{T(Fixed, {L, U}), {-0.13f, 0.13f}},
                                           StarSpot{T(Normal, {L, R}), {0, 0}},
                                           StarSpot{T(Start, {R}), {0, 0}}),
    [](const auto& info) {
      const tp::Vec2 o = info.param.offsetInCells;
      std::string lean = o.x == 0 && o.y == 0 ? "centre"
                                              : std::string(o.y > 0 ? "up" : "down") + (o.x > 0 ? "_right" : "_left");
      // The index keeps names unique, since the last two cases both lean "centre" and GoogleTest
      // rejects duplicate names.
      return lean + "_" + std::to_string(info.index);
    });

TEST_F(BoardTest, HintCellsFollowTheRouteAndStartHidden) {
  auto level = LineLevel();
  level->hintPath = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
  Load(level);
  tp::GameObject* region = board_->hintRegion.get();
  ASSERT_EQ(region->childCount(), 3);
  // Each hint cell holds the steps to its neighbours on the route, the previous one first. The
  // middle cell (1,0) points back to (0,0) with (-1,0) and on to (1,1) with (0,1); the two ends
  // have one step each.
  const std::vector<std::vector<tp::Vec3>> expected = {{{1, 0, 0}}, {{-1, 0, 0}, {0, 1, 0}}, {{0, -1, 0}}};
  const char* pictures[] = {"hint_right", "hint_up_left", "hint_down"};
  for (int k = 0; k < 3; ++k) {
    auto* hint = region->GetChild(k)->GetComponent<TileHint>();
    EXPECT_EQ(hint->paths, expected[size_t(k)]) << "cell " << k;
    EXPECT_EQ(hint->position, level->hintPath[size_t(k)]);
    EXPECT_FALSE(region->GetChild(k)->activeSelf());
    ASSERT_TRUE(hint->image->sprite());
    EXPECT_NE(hint->image->sprite()->name().find(pictures[k]), std::string::npos) << hint->image->sprite()->name();
  }
  // Sibling indexes compare only under one parent. The fixture makes HintRegion before any level
  // is loaded, so creation order alone would not put it above the tiles.
  EXPECT_GT(region->GetSiblingIndex(), At(1, 1)->gameObject()->GetSiblingIndex()) << "hints draw over tiles";
}

}  // namespace
}  // namespace puzzle_test
