// The level checker's refusals of stars that no player could ever see.
#include <gtest/gtest.h>

#include <algorithm>

#include "tools/levelcheck/check.h"

using rules::Level;
using rules::LevelMode;
using rules::TilePath;
using rules::TileType;

namespace {

// Start (0,0) right, a straight (1,0), Goal (2,0) left, with `starAt` carrying the star.
Level LineWithStarOn(int starAt) {
  // The size stays 3 although only one row of tiles follows, so the checker may find other faults
  // on this board; the test asks only about the two star messages and leaves the rest alone.
  Level level;
  level.mode = LevelMode::Star;
  level.size = 3;
  level.maps = {{TileType::Start, {TilePath::Right}, false},
                {TileType::Normal, {TilePath::Left, TilePath::Right}, false},
                {TileType::Goal, {TilePath::Left}, false}};
  level.maps[static_cast<size_t>(starAt)].hasStar = true;
  level.hintPath = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
  return level;
}

// Compares the whole message, so rewording a fault in the checker must be repeated here. A
// forgotten change shows only in the cases that expect true.
bool HasFault(const levelcheck::Verdict& v, const std::string& fault) {
  return std::find(v.faults.begin(), v.faults.end(), fault) != v.faults.end();
}

TEST(LevelCheckTest, RefusesAStarOnTheStartOrTheGoal) {
  const struct {
    int starAt;
    // The star on maps[1] is the control: it lies between the two ends and must raise neither
    // message.
    bool onStart, onGoal;
  } cases[] = {{0, true, false}, {2, false, true}, {1, false, false}};
  for (const auto& c : cases) {
    const levelcheck::Verdict v = levelcheck::CheckLevel(LineWithStarOn(c.starAt), LevelMode::Star);
    EXPECT_EQ(HasFault(v, "a star lies on the Start"), c.onStart) << "star on maps[" << c.starAt << "]";
    EXPECT_EQ(HasFault(v, "a star lies on the Goal"), c.onGoal) << "star on maps[" << c.starAt << "]";
  }
}

}  // namespace
