// The solver: optimal answers on hand-made boards, move lists that really finish, and agreement between
// the bounded search and plain breadth-first search on random boards.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <random>

#include "puzzle/rules/solver.h"
#include "rules/board_text.h"

using rules::TileP;
using rules::TilePath;
using rules::TileType;

namespace {

using rules::BoardState;
using rules::SolveOptions;
using rules::SolveStatus;
using rules_test::Board;

// Applies a move list, failing the test on an illegal move; returns the final board.
BoardState Replay(BoardState b, const std::vector<rules::Move>& moves) {
  for (const rules::Move& m : moves) {
    const auto next = b.Apply(m);
    EXPECT_TRUE(next.has_value()) << "illegal move " << m.from.x << "," << m.from.y << " -> " << m.to.x << "," << m.to.y;
    if (!next) break;
    b = *next;
  }
  return b;
}

struct Known {
  const char* name;
  std::vector<std::string> rows;
  bool allStars;
  SolveStatus status;
  int moves;
};

class KnownBoards : public ::testing::TestWithParam<Known> {};

TEST_P(KnownBoards, FewestMoves) {
  const Known& k = GetParam();
  const BoardState start = Board(k.rows);
  for (bool bound : {true, false}) {
    SolveOptions o;
    o.allStars = k.allStars;
    o.useBound = bound;
    const auto r = rules::Solve(start, o);
    ASSERT_EQ(r.status, k.status) << (bound ? "bounded" : "breadth-first") << " " << r.error;
    if (!r.solved()) continue;
    EXPECT_EQ(r.moves, k.moves) << (bound ? "bounded" : "breadth-first");
    ASSERT_EQ(r.moveList.size(), static_cast<std::size_t>(k.moves));
    const BoardState end = Replay(start, r.moveList);
    const auto path = end.CheckPath();
    EXPECT_TRUE(path.complete);
    EXPECT_EQ(path.Cells(), r.route);
    if (k.allStars) {
      EXPECT_EQ(end.StarsOn(path.Cells()), 1);
    }
    const int lower = rules::LowerBound(start, o);
    EXPECT_GE(lower, 0);
    EXPECT_LE(lower, k.moves);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, KnownBoards,
    ::testing::Values(
        Known{"alreadyFinished", {". . .", ". . .", "SR LR GL"}, false, SolveStatus::Solved, 0},
        Known{"oneSlide", {". . .", ". LR .", "SR . GL"}, false, SolveStatus::Solved, 1},
        Known{"cornerAndStraight", {". DR GL", "UD . .", "SR . UL"}, false, SolveStatus::Solved, 2},
        // Either LR can fill either gap: three moves, whichever tile goes where.
        Known{"interchangeableTiles", {". . . .", ". . . .", "LR . LR .", "SR . . GL"}, false, SolveStatus::Solved, 3},
        Known{"aroundAFixedTile", {". . . .", "LR . . .", ". . . .", "SR FLR . GL"}, false, SolveStatus::Solved, 4},
        Known{"starTileMustTravel", {". . .", "LR* LR .", "SR . GL"}, true, SolveStatus::Solved, 3},
        Known{"plainIgnoresStars", {". . .", "LR* LR .", "SR . GL"}, false, SolveStatus::Solved, 1},
        // One slide closes the path without the star, and there the game ends: the all-stars finish must
        // go round every arrangement that completes early, which costs four moves more than passing one.
        Known{"neverThroughAnEarlyEnd", {"DL LR LR*", ". LR FLR", "SR . GL"}, true, SolveStatus::Solved, 17},
        Known{"fixedWallsItOff", {"DR FLR DL", "SU F .", ". UD GU"}, false, SolveStatus::Unsolvable, -1},
        Known{"noGoal", {". . .", ". . .", "SR LR ."}, false, SolveStatus::Invalid, -1},
        // Past 64 cells the bound takes its slower, general path.
        Known{"largeBoard",
              {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
               ". . . . . . . . .", "UD . . . . . . . .", ". LR . . . . LR . .", "SR . LR LR FLR LR . LR GL"},
              false, SolveStatus::Solved, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Solver, MoveLimitAndRequiredRoute) {
  const BoardState b = Board({". . . .", "LR . . .", ". . . .", "SR FLR . GL"});
  SolveOptions o;
  o.maxMoves = 3;
  EXPECT_EQ(rules::Solve(b, o).status, SolveStatus::BeyondLimit);
  o.maxMoves = 4;
  EXPECT_EQ(rules::Solve(b, o).moves, 4);

  const BoardState g = Board({". . .", "LR* LR .", "SR . GL"});
  SolveOptions route;
  route.route = {{0, 0}, {1, 0}, {2, 0}};
  EXPECT_EQ(rules::Solve(g, route).moves, 1);
  route.route = {{0, 0}, {1, 0}};  // a route that stops short of the Goal is never the walk's
  EXPECT_EQ(rules::Solve(g, route).status, SolveStatus::Unsolvable);
}

TEST(Solver, GivesUpAtTheStateBudget) {
  const BoardState b = Board({". . . .", "LR . . .", ". . . .", "SR FLR . GL"});
  SolveOptions o;
  o.useBound = false;
  o.maxStates = 3;
  const auto r = rules::Solve(b, o);
  EXPECT_EQ(r.status, SolveStatus::GaveUp);
  EXPECT_FALSE(r.error.empty());
}

// A reused bound answers for boards that are not arrangements of its own tiles too: those are bounded afresh.
TEST(Solver, ReusedBoundOnOtherBoards) {
  const BoardState large = Board({". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                                  ". . . . . . . . .", ". . . . . . . . .", "UD . . . . . . . .", ". LR . . . . LR . .",
                                  "SR . LR LR FLR LR . LR GL"});
  const std::vector<BoardState> others = {
      large,
      *large.Apply({{1, 1}, {1, 0}}),
      Board({". . .", ". LR .", "SR . GL"}),          // another size
      Board({". . .", "LR* LR .", "SR . GL"}),        // other tiles
      Board({"DR FLR DL", "SU F .", ". UD GU"}),      // no route at all
      Board({". . .", ". . .", "SR LR ."}),           // no Goal
  };
  for (bool allStars : {false, true}) {
    SolveOptions o;
    o.allStars = allStars;
    rules::ArrangementBound reused(large, o);
    for (std::size_t i = 0; i < others.size(); ++i) {
      EXPECT_EQ(reused(others[i]), rules::LowerBound(others[i], o)) << "board " << i << (allStars ? " with stars" : "");
    }
  }
}

// Random small boards: the bounded search must agree with breadth-first search, and its bound must
// never exceed the true distance.
TEST(Solver, AgreesWithBreadthFirstOnRandomBoards) {
  const unsigned seed = std::random_device{}();
  std::cout << "random boards seed " << seed << "\n";
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 rng(seed);
  const std::vector<std::vector<TilePath>> pieces = {
      {TilePath::Up, TilePath::Down},   {TilePath::Left, TilePath::Right}, {TilePath::Up, TilePath::Right},
      {TilePath::Up, TilePath::Left},   {TilePath::Down, TilePath::Right}, {TilePath::Down, TilePath::Left}};
  int compared = 0;
  for (int round = 0; round < 300; ++round) {
    const int n = 3 + static_cast<int>(rng() % 2);
    // A finished route first (a random self-avoiding walk), the rest random, then a few random slides:
    // mostly solvable boards, with some that a Fixed tile or a star makes hard or impossible.
    BoardState b(n);
    std::vector<rules::Cell> route{{static_cast<int>(rng() % n), static_cast<int>(rng() % n)}};
    const std::size_t length = 2 + rng() % (n * n / 2);
    while (route.size() < length) {
      std::vector<rules::Cell> options;
      for (int d = 0; d < 4; ++d) {
        const rules::Cell c = route.back().Neighbour(static_cast<TilePath>(d));
        if (b.InBounds(c) && std::find(route.begin(), route.end(), c) == route.end()) options.push_back(c);
      }
      if (options.empty()) break;
      route.push_back(options[rng() % options.size()]);
    }
    for (std::size_t i = 0; i < route.size(); ++i) {
      TileP t{i == 0 ? TileType::Start : i + 1 == route.size() ? TileType::Goal : TileType::Normal, {}, rng() % 4 == 0};
      if (i > 0) t.paths.push_back(*rules::DirectionBetween(route[i], route[i - 1]));
      if (i + 1 < route.size()) t.paths.push_back(*rules::DirectionBetween(route[i], route[i + 1]));
      if (t.type == TileType::Normal && rng() % 8 == 0) t.type = TileType::Fixed;
      b.Place(route[i], t);
    }
    std::size_t empties = 1 + rng() % 2;
    for (int y = 0; y < n; ++y) {
      for (int x = 0; x < n; ++x) {
        if (b.At({x, y}) != nullptr) continue;
        if (empties > 0) {
          --empties;
          continue;
        }
        b.Place({x, y}, {rng() % 7 == 0 ? TileType::Fixed : TileType::Normal, pieces[rng() % 6], rng() % 5 == 0});
      }
    }
    for (int k = static_cast<int>(rng() % 10); k > 0; --k) {
      const auto moves = b.LegalMoves();
      if (moves.empty()) break;
      b = *b.Apply(moves[rng() % moves.size()]);
    }
    for (bool allStars : {false, true}) {
      SolveOptions plain;
      plain.useBound = false;
      plain.allStars = allStars;
      plain.maxStates = 60'000;
      const auto truth = rules::Solve(b, plain);
      if (truth.status == SolveStatus::GaveUp) continue;
      SolveOptions bounded = plain;
      bounded.useBound = true;
      bounded.maxStates = 12'000'000;
      const auto r = rules::Solve(b, bounded);
      ASSERT_EQ(r.status, truth.status) << "round " << round;
      const int lower = rules::LowerBound(b, bounded);
      // The bound set up once gives LowerBound's answer along a few slides.
      rules::ArrangementBound reused(b, bounded);
      BoardState moved = b;
      for (int k = 0; k < 6; ++k) {
        ASSERT_EQ(reused(moved), rules::LowerBound(moved, bounded)) << "round " << round << " slide " << k;
        const auto moves = moved.LegalMoves();
        if (moves.empty()) break;
        moved = *moved.Apply(moves[rng() % moves.size()]);
      }
      if (truth.solved()) {
        ++compared;
        ASSERT_EQ(r.moves, truth.moves) << "round " << round;
        ASSERT_LE(lower, truth.moves) << "round " << round;
        const BoardState end = Replay(b, r.moveList);
        ASSERT_TRUE(end.CheckPath().complete) << "round " << round;
      }
    }
  }
  EXPECT_GT(compared, 150);
}

}  // namespace
