// The pure board: which tiles may slide where, and the path check's walk.
#include <gtest/gtest.h>

#include "puzzle/rules/board_state.h"
#include "rules/board_text.h"

using rules::Level;
using rules::TilePath;
using rules::TileType;
using rules::ToString;

namespace {

using rules::BoardState;
using rules::Cell;
using rules_test::Board;

TEST(BoardMoves, OnlyNormalTilesSlideIntoEmptyCellsOnTheBoard) {
  const BoardState b = Board({
      ".  LR FUD",
      "LR .  UD ",
      "SR GL .  ",
  });
  struct Case {
    Cell from;
    TilePath dir;
    bool allowed;
  } cases[] = {
      {{0, 1}, TilePath::Right, true},   // Normal into an empty neighbour
      {{0, 1}, TilePath::Up, true},
      {{1, 2}, TilePath::Left, true},
      {{1, 2}, TilePath::Down, true},
      {{0, 1}, TilePath::Left, false},   // off the board
      {{2, 1}, TilePath::Right, false},
      {{0, 1}, TilePath::Down, false},   // onto the Start
      {{2, 1}, TilePath::Down, true},
      {{2, 1}, TilePath::Up, false},     // onto a Fixed tile
      {{2, 2}, TilePath::Left, false},   // Fixed never moves
      {{0, 0}, TilePath::Up, false},     // Start never moves
      {{1, 0}, TilePath::Up, false},     // Goal never moves
      {{1, 1}, TilePath::Up, false},     // an empty cell has nothing to move
  };
  for (const Case& c : cases) {
    EXPECT_EQ(b.CanMove(c.from, c.dir), c.allowed) << c.from.x << "," << c.from.y << " " << ToString(c.dir);
    const auto after = b.Apply({c.from, c.from.Neighbour(c.dir)});
    EXPECT_EQ(after.has_value(), c.allowed);
    if (after) {
      EXPECT_EQ(after->At(c.from), nullptr);
      EXPECT_EQ(*after->At(c.from.Neighbour(c.dir)), *b.At(c.from));
    }
  }
  EXPECT_FALSE(b.Apply({{0, 1}, {2, 1}})) << "a move is one cell";
  EXPECT_EQ(b.LegalMoves().size(), 6u);
}

struct PathCase {
  const char* name;
  std::vector<std::string> rows;
  bool complete;
  std::vector<Cell> cells;
  // Per cell, the side it is entered by and the side it is left by ("-": none).
  const char* sides;
};

// "-R LR L-" for a route Start (leaves Right), straight piece, Goal (entered from its Left).
std::string SidesText(const rules::PathResult& r) {
  std::string out;
  auto letter = [](std::optional<TilePath> side) { return side ? ToString(*side).front() : '-'; };
  for (const rules::RouteStep& step : r.route) {
    if (!out.empty()) out += ' ';
    out += letter(step.in);
    out += letter(step.out);
  }
  return out;
}

class PathCheck : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathCheck, WalksFromTheStart) {
  const auto r = Board(GetParam().rows).CheckPath();
  EXPECT_EQ(r.complete, GetParam().complete);
  EXPECT_EQ(r.Cells(), GetParam().cells);
  EXPECT_EQ(SidesText(r), GetParam().sides);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PathCheck,
    ::testing::Values(
        PathCase{"straight", {". . .", ". . .", "SR LR GL"}, true, {{0, 0}, {1, 0}, {2, 0}}, "-R LR L-"},
        PathCase{"neighbourDoesNotOpenBack", {". . .", ". . .", "SR UD GL"}, false, {{0, 0}, {1, 0}}, "-R --"},
        PathCase{"startFacesEdge", {". . .", ". . .", "SL LR GL"}, false, {{0, 0}}, "-L"},
        PathCase{"startFacesEmpty", {". . .", ". . .", "SR . GL"}, false, {{0, 0}}, "-R"},
        PathCase{"startUsesFirstOpening", {"GD . .", "UD . .", "SUR LR GL"}, true, {{0, 0}, {0, 1}, {0, 2}},
                 "-U DU D-"},
        PathCase{"fixedTakesPart", {". . .", ". . .", "SR FLR GL"}, true, {{0, 0}, {1, 0}, {2, 0}}, "-R LR L-"},
        PathCase{"fixedBlankStops", {". . .", ". . .", "SR F GL"}, false, {{0, 0}}, "-R"},
        PathCase{"corners", {"DR LR GL", "UD . .", "SU . ."}, true, {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}},
                 "-U DU DR LR L-"},
        PathCase{"goalMustOpenBack", {". . .", ". . .", "SR LR GU"}, false, {{0, 0}, {1, 0}, {2, 0}}, "-R LR --"},
        PathCase{"noStart", {". . .", ". . .", "LR LR GL"}, false, {}, ""},
        // Boards built by hand may hold four-opening tiles, which could send the walk round in circles; it
        // ends instead of hanging.
        PathCase{"loopEnds", {"RD DL .", "UDLR LU .", "SU . GL"}, false,
                 {{0, 0}, {0, 1}, {1, 1}, {1, 2}, {0, 2}, {0, 1}}, "-U DR LU DL RD UR"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PathCheck, CountsStarsOnTheRoute) {
  const BoardState b = Board({". UD* .", ". . .", "SR LR* GL"});
  const auto r = b.CheckPath();
  ASSERT_TRUE(r.complete);
  EXPECT_EQ(b.StarsOn(r.Cells()), 1);
}

TEST(HintRoute, DirectionSetsPointAtRouteNeighbours) {
  const auto sets = rules::HintDirections({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
  ASSERT_EQ(sets.size(), 3u);
  EXPECT_EQ(sets[0], (std::vector<tp::Vec3>{{1, 0, 0}}));
  EXPECT_EQ(sets[1], (std::vector<tp::Vec3>{{-1, 0, 0}, {0, 1, 0}}));
  EXPECT_EQ(sets[2], (std::vector<tp::Vec3>{{0, -1, 0}}));
  EXPECT_TRUE(rules::HintDirections({}).empty());
}

TEST(BoardMaps, RoundTripThroughLevelMaps) {
  Level level;
  level.size = 3;
  level.maps = Board({"UD . .", ". F .", "SR LR GL"}).ToMaps();
  ASSERT_EQ(level.maps.size(), 9u);
  level.maps.resize(5);  // a short maps array leaves the rest empty
  const BoardState b = BoardState::FromLevel(level);
  EXPECT_EQ(b.At({2, 2}), nullptr);
  EXPECT_EQ(b.At({1, 1})->type, TileType::Fixed);
  EXPECT_EQ(*b.StartCell(), (Cell{0, 0}));
  EXPECT_EQ(*b.GoalCell(), (Cell{2, 0}));
}

}  // namespace
