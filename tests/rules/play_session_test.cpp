// The play session: moves, undo and redo as a table, completion, best move and stars; and on every shipped
// level, the session's walk agrees with the solver's and its route is entered and left through openings.
#include <gtest/gtest.h>

#include <filesystem>

#include "puzzle/rules/level_file.h"
#include "puzzle/rules/play_session.h"
#include "puzzle/rules/solver.h"
#include "common/shipped_levels.h"
#include "rules/board_text.h"

namespace {

using rules::Cell;
using rules::Move;
using rules::PlaySession;

Level LevelOf(const std::vector<std::string>& rowsFromTop, LevelMode mode = LevelMode::Classic, int target = 0) {
  const rules::BoardState b = rules_test::Board(rowsFromTop);
  Level level;
  level.mode = mode;
  level.size = b.Size();
  level.targetMove = target;
  level.maps = b.ToMaps();
  return level;
}

// Start (0,0) right, Goal (2,0) left; the straight piece at (1,1) completes by sliding down.
const std::vector<std::string> kLine = {". . UD", ". LR .", "SR . GL"};

struct Step {
  char op;    // 'A' apply `move`, 'U' undo, 'R' redo
  Move move;  // for 'A'
  bool ok;
  int count;
  bool canUndo, canRedo, complete;
};

TEST(PlaySession, MovesUndoAndRedo) {
  const Move up{{1, 1}, {1, 2}}, down{{1, 2}, {1, 1}}, spare{{2, 2}, {2, 1}}, win{{1, 1}, {1, 0}};
  const Step steps[] = {
      {'U', {}, false, 0, false, false, false},               // nothing to undo
      {'R', {}, false, 0, false, false, false},               // nothing to redo
      {'A', up, true, 1, true, false, false},
      {'A', spare, true, 2, true, false, false},
      {'U', {}, true, 1, true, true, false},
      {'U', {}, true, 0, false, true, false},
      {'U', {}, false, 0, false, true, false},                // past the first move
      {'R', {}, true, 1, true, true, false},
      {'A', down, true, 2, true, false, false},               // a new move drops the undone one
      {'R', {}, false, 2, true, false, false},
      {'A', {{0, 0}, {0, 1}}, false, 2, true, false, false},  // the Start never moves
      {'A', {{1, 1}, {2, 2}}, false, 2, true, false, false},  // not a neighbour
      {'A', {{1, 1}, {1, 2}}, true, 3, true, false, false},
      {'A', {{1, 2}, {1, 1}}, true, 4, true, false, false},
      {'A', win, true, 5, true, false, true},
      {'U', {}, false, 5, true, false, true},                 // play is over
      {'A', {{1, 0}, {1, 1}}, false, 5, true, false, true},
  };
  PlaySession s(LevelOf(kLine));
  int i = 0;
  for (const Step& st : steps) {
    bool ok = false;
    if (st.op == 'A') ok = s.Apply(st.move);
    if (st.op == 'U') ok = s.Undo().has_value();
    if (st.op == 'R') ok = s.Redo().has_value();
    SCOPED_TRACE("step " + std::to_string(i++));
    EXPECT_EQ(ok, st.ok);
    EXPECT_EQ(s.MoveCount(), st.count);
    EXPECT_EQ(s.Cursor(), st.count - 1);
    EXPECT_EQ(s.CanUndo(), st.canUndo);
    EXPECT_EQ(s.CanRedo(), st.canRedo);
    EXPECT_EQ(s.IsComplete(), st.complete);
  }
  EXPECT_EQ(s.Moves(), (std::vector<Move>{up, down, up, down, win}));
  EXPECT_EQ(s.Path().Cells(), (std::vector<Cell>{{0, 0}, {1, 0}, {2, 0}}));
}

TEST(PlaySession, UndoRestoresTheBoardAndRedoRepeatsIt) {
  PlaySession s(LevelOf(kLine));
  const rules::BoardState start = s.State();
  ASSERT_TRUE(s.Apply({{1, 1}, {1, 2}}));
  const rules::BoardState after = s.State();
  EXPECT_EQ(s.Undo(), (Move{{1, 1}, {1, 2}}));
  EXPECT_EQ(s.State(), start);
  EXPECT_EQ(s.Redo(), (Move{{1, 1}, {1, 2}}));
  EXPECT_EQ(s.State(), after);
}

TEST(PlaySession, OnlyAMoveCompletes) {
  // The straight piece starts in the gap: connected, but the level is not complete before a move is made,
  // and undoing back into the gap does not complete it either.
  PlaySession s(LevelOf({". . .", ". . .", "SR LR GL"}));
  EXPECT_FALSE(s.IsComplete());
  ASSERT_TRUE(s.Apply({{1, 0}, {1, 1}}));
  ASSERT_TRUE(s.Undo());
  EXPECT_FALSE(s.IsComplete());
  ASSERT_TRUE(s.Redo());
  ASSERT_TRUE(s.Apply({{1, 1}, {1, 0}}));
  EXPECT_TRUE(s.IsComplete());
  EXPECT_EQ(s.MoveCount(), 2);
}

TEST(PlaySession, BestMoveOnlyImproves) {
  struct Case {
    int stored, moves;
    bool improves;
  } cases[] = {{15, 12, true}, {15, 18, false}, {15, 15, false}, {-1, 18, true}, {0, 1, false}};
  for (const Case& c : cases)
    EXPECT_EQ(PlaySession::ImprovesBest(c.stored, c.moves), c.improves) << c.stored << " vs " << c.moves;
}

TEST(PlaySession, BestIsTheStoredOneUntilACompletionBeatsIt) {
  // kLine completes in one move (the straight piece slides down); `extra` shuffles of the spare piece first.
  struct Case {
    int stored, extra;
    bool newBest;
    int best;
  } cases[] = {{-1, 0, true, 1}, {5, 2, true, 3}, {3, 2, false, 3}, {2, 2, false, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE("stored " + std::to_string(c.stored) + ", moves " + std::to_string(c.extra + 1));
    PlaySession s(LevelOf(kLine), c.stored);
    for (int i = 0; i < c.extra; ++i)
      ASSERT_TRUE(s.Apply(i % 2 == 0 ? Move{{2, 2}, {2, 1}} : Move{{2, 1}, {2, 2}}));
    EXPECT_FALSE(s.NewBest()) << "not complete yet";
    EXPECT_EQ(s.Best(), c.stored);
    ASSERT_TRUE(s.Apply({{1, 1}, {1, 0}}));
    EXPECT_EQ(s.NewBest(), c.newBest);
    EXPECT_EQ(s.Best(), c.best);
  }
}

TEST(PlaySession, EndedPlayTakesNoMoveUndoOrRedo) {
  PlaySession s(LevelOf(kLine), 4);
  ASSERT_TRUE(s.Apply({{1, 1}, {1, 2}}));
  ASSERT_TRUE(s.Undo());
  EXPECT_FALSE(s.IsOver());
  s.End();  // skipped
  EXPECT_TRUE(s.IsOver());
  EXPECT_FALSE(s.IsComplete());
  EXPECT_FALSE(s.Redo());
  EXPECT_FALSE(s.Apply({{1, 1}, {1, 0}})) << "a winning slide after the skip is refused";
  EXPECT_FALSE(s.Undo());
  EXPECT_EQ(s.MoveCount(), 0);
  EXPECT_FALSE(s.NewBest());
  EXPECT_EQ(s.Best(), 4);
}

TEST(PlaySession, ClassicStarsByRatioOfTargetToMoves) {
  struct Case {
    int target, moves, stars;
  } cases[] = {{10, 9, 3}, {10, 10, 3}, {10, 11, 2}, {10, 13, 2}, {10, 14, 1}, {4, 5, 2}, {4, 6, 1}, {0, 3, 1}};
  for (const Case& c : cases)
    EXPECT_EQ(PlaySession::ClassicStars(c.target, c.moves), c.stars) << c.target << " / " << c.moves;

  PlaySession s(LevelOf(kLine, LevelMode::Classic, 2));
  ASSERT_TRUE(s.Apply({{1, 1}, {1, 2}}));
  ASSERT_TRUE(s.Apply({{1, 2}, {1, 1}}));
  ASSERT_TRUE(s.Apply({{1, 1}, {1, 0}}));
  EXPECT_EQ(s.Stars(), 1) << "three moves against a target of two";
}

TEST(PlaySession, StarModeCountsStarsOnTheRouteOfAtMostThree) {
  // Four stars in maps order: (0,0) on the Start, (1,1), (0,2), and (2,2): dropped.
  PlaySession s(LevelOf({"UD* . UD*", ". LR* .", "SR* . GL"}, LevelMode::Star));
  EXPECT_TRUE(s.level().maps[6].hasStar);
  EXPECT_FALSE(s.level().maps[8].hasStar) << "the fourth star is dropped";
  ASSERT_TRUE(s.Apply({{1, 1}, {1, 0}}));
  ASSERT_TRUE(s.IsComplete());
  EXPECT_EQ(s.StarsOnRoute(), 2);
  EXPECT_EQ(s.Stars(), 2);
}

// Every level the game ships: solved by the solver's packed walk, played through a session move by move.
TEST(ShippedLevels, SessionAndSolverAgreeAndRoutesPassThroughOpenings) {
  const int levels = test_common::ForEachSolvedShippedLevel([](const std::string& name, const Level& level,
                                                               const rules::SolveResult& r) {
    PlaySession s(level);
    rules::SolveOptions finished;
    finished.maxMoves = 0;
    for (const Move& m : r.moveList) {
      ASSERT_FALSE(s.State().CheckPath().complete) << name;
      ASSERT_FALSE(rules::Solve(s.State(), finished).solved()) << name << ": the solver's walk sees it finished";
      ASSERT_TRUE(s.Apply(m)) << name;
    }
    ASSERT_TRUE(s.IsComplete()) << name;
    ASSERT_TRUE(rules::Solve(s.State(), finished).solved()) << name;
    EXPECT_EQ(s.MoveCount(), r.moves) << name;
    EXPECT_EQ(s.Path().Cells(), r.route) << name;

    const auto& route = s.Path().route;
    ASSERT_GE(route.size(), 2u) << name;
    EXPECT_FALSE(route.front().in) << name;
    EXPECT_FALSE(route.back().out) << name;
    for (std::size_t k = 0; k < route.size(); ++k) {
      const TileP* tile = s.State().At(route[k].cell);
      ASSERT_NE(tile, nullptr) << name;
      auto opens = [&](std::optional<TilePath> side) {
        return !side || std::find(tile->paths.begin(), tile->paths.end(), *side) != tile->paths.end();
      };
      EXPECT_TRUE(opens(route[k].in) && opens(route[k].out)) << name << " cell " << k;
      if (k + 1 == route.size()) continue;
      ASSERT_TRUE(route[k].out && route[k + 1].in) << name << " cell " << k;
      EXPECT_EQ(route[k].cell.Neighbour(*route[k].out), route[k + 1].cell) << name << " cell " << k;
      EXPECT_EQ(*route[k + 1].in, Opposite(*route[k].out)) << name << " cell " << k;
    }
  });
  EXPECT_EQ(levels, 2 * Const::NUMWORLD * Const::NUMLEVEL);
}

}  // namespace
