// The ball's legs follow the route's sides: on every shipped level, played to its end, each leg ends on the
// edge the route leaves its cell by (the Goal's at its centre) and a bend starts toward the side it enters by.
#include <gtest/gtest.h>

#include "common/shipped_levels.h"
#include "puzzle/ball_leg.h"
#include "puzzle/rules/play_session.h"

using rules::Const;
using rules::Level;
using rules::TilePath;
using puzzle::BallLeg;

namespace {

// Side of a square cell, in the units of the points that BallLeg returns.
constexpr float kW = 100;

// Cell {1, 0} has its centre at (150, 50).
tp::Vec3 Centre(rules::Cell c) { return {(c.x + 0.5f) * kW, (c.y + 0.5f) * kW, 0}; }

void ExpectNear(tp::Vec3 a, tp::Vec3 b, const std::string& what) {
  EXPECT_LT(tp::Vec3::Distance(a, b), 1e-3f) << what;
}

TEST(BallLeg, FollowsTheRouteOnEveryShippedLevel) {
  const int levels = test_common::ForEachSolvedShippedLevel([](const std::string& name, const Level& level,
                                                               const rules::SolveResult& plan) {
    rules::PlaySession session(level);
    // A failed ASSERT returns from the lambda only, ending this level's checks and not the whole
    // test.
    for (const rules::Move& m : plan.moveList) ASSERT_TRUE(session.Apply(m)) << name;
    ASSERT_TRUE(session.IsComplete()) << name;

    const auto& route = session.Path().route;
    for (std::size_t k = 0; k < route.size(); ++k) {
      const std::string at = name + " cell " + std::to_string(k);
      const tp::Vec3 c = Centre(route[k].cell);
      const std::vector<tp::Vec3> leg = BallLeg(route[k], c, kW);
      // One point is a straight move to the exit; four are three points of a bend and then the
      // exit.
      ASSERT_TRUE(leg.size() == 1 || leg.size() == 4) << at;
      // The midpoint of two neighbouring centres lies on their shared edge: (150, 50) and (150,
      // 150) give (150, 100). The last cell has no next one, so its leg stops at the centre.
      const tp::Vec3 end = k + 1 < route.size() ? (c + Centre(route[k + 1].cell)) * 0.5f : c;
      ExpectNear(leg.back(), end, at + ": the leg ends where the next cell begins");
      if (k == 0 || k + 1 == route.size()) {
        EXPECT_EQ(leg.size(), 1u) << at << ": the Start and the Goal are straight half legs";
        // Also keeps the k - 1 and k + 1 lookups below inside the route.
        continue;
      }
      const tp::Vec3 toPrevious = Centre(route[k - 1].cell) - c;
      const tp::Vec3 toNext = Centre(route[k + 1].cell) - c;
      // Opposite neighbours cancel out, (-100, 0) + (100, 0), while those of a corner, (-100, 0) +
      // (0, 100), do not.
      const bool straight = toPrevious + toNext == tp::Vec3{};
      EXPECT_EQ(leg.size(), straight ? 1u : 4u) << at;
      if (!straight) ExpectNear(leg.front(), c + toPrevious * (1.0f / 3), at + ": a bend starts on its entry side");
    }
  });
  // Guards against passing with levels skipped or none found.
  EXPECT_EQ(levels, 2 * Const::NUMWORLD * Const::NUMLEVEL);
}

// With the centre at (150, 50) the expected points are about (116.7, 50), (136, 64), (150, 83.3)
// and (150, 100): in from the left, round the bend, out at the top edge.
TEST(BallLeg, CornerEnteredFromTheLeftAndLeftUpward) {
  const tp::Vec3 c{150, 50, 0};
  const auto leg = BallLeg({{1, 0}, TilePath::Left, TilePath::Up}, c, kW);
  const std::vector<tp::Vec3> expected = {c + tp::Vec3{-kW / 3, 0, 0}, c + tp::Vec3{-0.14f * kW, 0.14f * kW, 0},
                                          c + tp::Vec3{0, kW / 3, 0}, c + tp::Vec3{0, kW / 2, 0}};
  // Must stop the test on a mismatch, as the loop indexes both lists by the length of one.
  ASSERT_EQ(leg.size(), expected.size());
  for (std::size_t i = 0; i < leg.size(); ++i) ExpectNear(leg[i], expected[i], "point " + std::to_string(i));
}

}  // namespace
