// Turned and mirrored boards: the same layout is recognised whichever way it lies, and still plays the same.
#include <gtest/gtest.h>

#include "puzzle/rules/solver.h"
#include "tools/levelcheck/symmetry.h"

using rules::Level;
using rules::TilePath;
using rules::TileType;

namespace {

// Start (0,0) right and Goal (2,0) left with the gap between them; the straight on top needs two slides down.
Level Sample() {
  Level level;
  level.size = 3;
  level.maps = {{TileType::Start, {TilePath::Right}, false},
                {TileType::None, {}, false},
                {TileType::Goal, {TilePath::Left}, false},
                {TileType::Normal, {TilePath::Down, TilePath::Right}, false},
                {TileType::None, {}, false},
                {TileType::Normal, {TilePath::Up, TilePath::Down}, false},
                {TileType::Fixed, {}, false},
                {TileType::Normal, {TilePath::Left, TilePath::Right}, false},
                {TileType::Normal, {TilePath::Left, TilePath::Up}, false}};
  level.hintPath = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
  return level;
}

TEST(SymmetryTest, EveryTurnAndMirrorLooksAlikeAndPlaysAlike) {
  const Level level = Sample();
  const std::string signature = levelcheck::SymmetricSignature(level);
  const int fewest = rules::Solve(level).moves;
  ASSERT_EQ(fewest, 2);
  for (bool mirrored : {false, true}) {
    for (int turns = 0; turns < 4; ++turns) {
      const Level copy = levelcheck::Transformed(level, turns, mirrored);
      SCOPED_TRACE("turns " + std::to_string(turns) + (mirrored ? " mirrored" : ""));
      EXPECT_EQ(levelcheck::SymmetricSignature(copy), signature);
      EXPECT_EQ(rules::Solve(copy).moves, fewest);
    }
  }
}

TEST(SymmetryTest, TurnsOpeningsWithTheCells) {
  const Level turned = levelcheck::Transformed(Sample(), 1, false);
  // A quarter turn anticlockwise carries (0,0) to (2,0) and its Right opening to Up.
  EXPECT_EQ(turned.maps[2].type, TileType::Start);
  EXPECT_EQ(turned.maps[2].paths, std::vector<TilePath>{TilePath::Up});
  EXPECT_EQ(turned.hintPath.front().x, 2);
  const Level mirrored = levelcheck::Transformed(Sample(), 0, true);
  EXPECT_EQ(mirrored.maps[2].paths, std::vector<TilePath>{TilePath::Left});
}

TEST(SymmetryTest, ADifferentBoardDoesNotLookAlike) {
  Level other = Sample();
  other.maps[8].paths = {TilePath::Down, TilePath::Left};
  EXPECT_NE(levelcheck::SymmetricSignature(other), levelcheck::SymmetricSignature(Sample()));
}

}  // namespace
