// The edited level on its own, without an engine: every edit's refusals, the route, moves, what is saved, and
// the save check that decides between refusing, asking first and saving.
#include <gtest/gtest.h>

#include "editor/edited_level.h"
#include "editor/save_check.h"

namespace {

using editor::EditedLevel;
using editor::EditResult;
using editor::Made;
using rules::Cell;

// What an edit tells the designer: the refusal, or the note of a made edit (empty: nothing).
std::string Said(const EditResult& r) { return r.ok() ? r->note : r.error(); }

// The three parts of a tile are its type, its openings and whether it carries a star. The four
// pieces are shared by the tests below; the block has no openings, so it can neither join a route
// nor take a star.
const TileP kStartRight{TileType::Start, {TilePath::Right}, false};
const TileP kGoalLeft{TileType::Goal, {TilePath::Left}, false};
const TileP kStraight{TileType::Normal, {TilePath::Left, TilePath::Right}, false};
const TileP kBlock{TileType::Fixed, {}, false};

// Start (0,0), a straight (1,0), Goal (2,0): connected.
EditedLevel Line(LevelMode mode = LevelMode::Classic, int size = 3) {
  // The placements are checked here as well, so a broken setup is reported as such and not as a
  // puzzling failure later in the test that uses it.
  EditedLevel level(mode, size);
  EXPECT_TRUE(Made(level.PlaceTile({0, 0}, kStartRight)));
  EXPECT_TRUE(Made(level.PlaceTile({1, 0}, kStraight)));
  EXPECT_TRUE(Made(level.PlaceTile({2, 0}, kGoalLeft)));
  return level;
}

// Covers refusals for the shape of a tile, for a second Start or Goal and for a cell outside the
// board. Columns run from 0 to 2 on this 3-wide board, so (3, 0) is the first one off it. The last
// two cases are accepted, which shows that the limits are not too strict.
TEST(EditedLevelTest, PlacingRefusesWhatTheGameCannotHold) {
  const struct {
    const char* what;
    Cell cell;
    TileP tile;
    const char* message;  // empty: placed
  } cases[] = {
      {"three openings", {1, 1}, {TileType::Normal, {TilePath::Up, TilePath::Left, TilePath::Right}, false},
       "Tile not placed: it would have 3 openings; a piece has one or two"},
      {"four openings", {1, 1}, {TileType::Fixed, {TilePath::Up, TilePath::Down, TilePath::Left, TilePath::Right}, false},
       "Tile not placed: it would have 4 openings; a piece has one or two"},
      {"an opening twice", {1, 1}, {TileType::Normal, {TilePath::Up, TilePath::Up}, false},
       "Tile not placed: it names one opening twice"},
      {"a second Start", {1, 1}, {TileType::Start, {TilePath::Up}, false}, "Start tile already exists"},
      {"a second Goal", {1, 1}, {TileType::Goal, {TilePath::Up}, false}, "Goal tile already exists"},
      {"off the board", {3, 0}, kBlock, "The cell (3, 0) is not on the board"},
      {"a Start in its own cell", {0, 0}, {TileType::Start, {TilePath::Up}, false}, ""},
      {"a corner", {1, 1}, {TileType::Normal, {TilePath::Up, TilePath::Left}, false}, ""},
  };
  // Every case starts from a new line of tiles, so an accepted placement cannot influence the next
  // case.
  for (const auto& c : cases) {
    EditedLevel level = Line();
    // The revision and the exported level are both recorded: the first would reveal an edit that
    // was counted, the second one that altered the tiles without being counted.
    const int before = level.revision();
    const Level saved = level.ToLevel();
    const EditResult r = level.PlaceTile(c.cell, c.tile);
    EXPECT_EQ(Said(r), c.message) << c.what;
    EXPECT_EQ(Made(r), std::string(c.message).empty()) << c.what;
    if (!Made(r)) {
      EXPECT_EQ(level.revision(), before) << c.what;
      EXPECT_EQ(level.ToLevel(), saved) << c.what << ": a refused edit changes nothing";
    } else {
      EXPECT_EQ(*level.At(c.cell), c.tile) << c.what;
    }
  }
}

TEST(EditedLevelTest, ALoadedTileOfThreeOpeningsRefusesTheLevel) {
  // Cells are stored row by row, at y * size + x, so entry 4 of a 3-wide level is (1, 1), the cell
  // the message names.
  Level file = Line().ToLevel();
  file.maps[4] = {TileType::Normal, {TilePath::Up, TilePath::Down, TilePath::Left}, false};
  // The name passed in serves to open the error text, so the designer learns which level was
  // rejected.
  const tp::Result<EditedLevel> loaded = EditedLevel::FromLevel(file, "Classic/World_0/Level_3");
  EXPECT_FALSE(loaded.ok());
  EXPECT_EQ(loaded.error(),
            "Classic/World_0/Level_3: the tile at (1, 1) would have 3 openings; a piece has one or two");
}

// Stars go on (1,0), (0,1) and (0,0), which fills the cap, and (1,1) is refused. Taking the one at
// (0,0) off makes room, and (1,1) then brings the count back to 3.
TEST(EditedLevelTest, StarsThreeAtMostKeptByAChangedTileAndWarnedOnStartOrGoal) {
  EditedLevel level = Line(LevelMode::Star, 4);
  level.PlaceTile({0, 1}, kStraight);
  level.PlaceTile({1, 1}, kStraight);
  level.PlaceTile({2, 1}, kBlock);
  EXPECT_EQ(Made(level.ToggleStar({2, 1})), false) << "a block is never on the route";
  EXPECT_TRUE(Made(level.ToggleStar({1, 0})));
  EXPECT_TRUE(Made(level.ToggleStar({0, 1})));
  const EditResult onStart = level.ToggleStar({0, 0});
  EXPECT_TRUE(Made(onStart));
  // A star on the Start is still placed, so the edit counts as made; it only carries a warning,
  // and the cell is listed for later.
  EXPECT_EQ(onStart->severity, editor::Edit::Severity::Warning);
  EXPECT_EQ(level.StarsOnStartOrGoal(), (std::vector<Cell>{{0, 0}}));
  EXPECT_EQ(Said(level.ToggleStar({1, 1})), "The maximum number of star is 3");
  EXPECT_TRUE(Made(level.ToggleStar({0, 0}))) << "the star button takes a star away";
  EXPECT_TRUE(Made(level.ToggleStar({1, 1})));
  EXPECT_EQ(level.StarCount(), 3);
  // Another shape for a starred cell keeps the star.
  level.PlaceTile({1, 1}, {TileType::Normal, {TilePath::Up, TilePath::Down}, false});
  // The tile passed in has its star flag unset, yet the cell keeps its star: placing changes the
  // shape and leaves the star alone.
  EXPECT_TRUE(level.At({1, 1})->hasStar);
  EXPECT_TRUE(Made(level.RemoveTile({1, 1})));
  // The star goes with its tile, so the count falls from 3 to 2 and a slot is free again.
  EXPECT_EQ(level.StarCount(), 2);
}

// Takes one level from empty to saved and read back. Each route request fails on the next missing
// thing until the three cells join up.
TEST(EditedLevelTest, RouteMovesAndTheSavedRecord) {
  EditedLevel level(LevelMode::Classic, 3);
  EXPECT_EQ(Said(level.GenerateRoute()), "Can not generate hint path because there is no start tile");
  level.PlaceTile({0, 0}, kStartRight);
  EXPECT_EQ(Said(level.GenerateRoute()), "Can not generate hint path because there is no goal tile");
  level.PlaceTile({2, 0}, kGoalLeft);
  EXPECT_EQ(Said(level.GenerateRoute()), "Can not generate hint path because tiles are not connected");
  level.PlaceTile({1, 0}, kStraight);
  EXPECT_EQ(Said(level.GenerateRoute()), "Hint path generated: 3 cells");
  level.AddHandHint({1, 2});
  EXPECT_FALSE(Made(level.AddHandHint({1, 2}))) << "one hint cell per cell";

  // The destination is empty and on the board, so the refusal can come only from the piece being
  // the Start.
  EXPECT_FALSE(Made(level.MoveTile({{0, 0}, {0, 1}}))) << "the Start never moves";
  EXPECT_FALSE(Made(level.MoveTile({{1, 0}, {2, 0}}))) << "only into an empty cell";
  // The straight piece leaves the route after the route was generated, which is how a puzzle is
  // scrambled: one move, and so a target of 1.
  EXPECT_TRUE(Made(level.MoveTile({{1, 0}, {1, 1}})));
  level.SetTargetMove(1);
  EXPECT_TRUE(level.dirty());

  const Level saved = level.ToLevel();
  EXPECT_EQ(saved.size, 3);
  EXPECT_EQ(saved.targetMove, 1);
  EXPECT_EQ(saved.maps.size(), 9u);
  // The piece now stands at (1, 1), index 1 * 3 + 1 = 4, and its old cell at index 1 is saved as
  // empty.
  EXPECT_EQ(saved.maps[4], kStraight);
  EXPECT_EQ(saved.maps[1].type, TileType::None);
  // The path still names (1, 0) although the piece has left it, because a hint records cells and
  // not pieces. The cell added by hand comes after the generated ones.
  EXPECT_EQ(saved.hintPath, (std::vector<tp::Vec3>{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1, 2, 0}}));
  level.MarkSaved();
  EXPECT_FALSE(level.dirty());

  // Read back, the level is the same one, and clean.
  const tp::Result<EditedLevel> again = EditedLevel::FromLevel(saved, "x");
  ASSERT_TRUE(again.ok());
  // Writing and reading must be exact opposites, or opening and saving a level would alter it
  // without an edit.
  EXPECT_EQ(again->ToLevel(), saved);
  EXPECT_FALSE(again->dirty());
}

// The save check gives three grades of answer: a refusal text, faults and warnings. Each block
// below builds its own level and brings out a different one.
TEST(SaveCheckTest, RefusesAsksFirstOrWarns) {
  // The route is generated while the line is still joined and the middle piece is moved
  // afterwards; in the other order there would be no route to find. One move back solves the
  // level.
  const auto scrambled = [](LevelMode mode) {
    EditedLevel level = Line(mode);
    level.GenerateRoute();
    level.MoveTile({{1, 0}, {1, 1}});
    return level;
  };
  {
    EditedLevel level = Line();
    // The second argument says whether the target field holds anything. It is true here, so the
    // refusal is about the hints alone.
    EXPECT_EQ(editor::CheckForSave(level, true).refusal, "You need to generate hints");
    level.GenerateRoute();
    // The hints are there now, so the empty field becomes the reason. An empty field refuses the
    // save, while a target of 0 merely warns, as shown below.
    EXPECT_EQ(editor::CheckForSave(level, false).refusal,
              "The Target field is empty: type the target move (0 for none)");
  }
  {
    EditedLevel level = scrambled(LevelMode::Classic);
    level.SetTargetMove(1);
    const editor::SaveCheck check = editor::CheckForSave(level, true);
    EXPECT_TRUE(check.refusal.empty());
    EXPECT_TRUE(check.faults.empty()) << editor::JoinNotes(check.faults);
    EXPECT_TRUE(check.warnings.empty());
    // The solver's shortest solution is set beside the designer's target; both are 1 because a
    // single move was made.
    EXPECT_EQ(check.solve.text, "optimal 1 / target 1");
  }
  {
    EditedLevel level = scrambled(LevelMode::Classic);
    EXPECT_EQ(editor::CheckForSave(level, true).warnings, (std::vector<std::string>{"You need to input the target move"}));
    level.SetTargetMove(1);
    // The route ends at (2, 0) and the added cell is (0, 2), which is no neighbour of it, so the
    // path no longer runs from cell to cell up to the Goal.
    level.AddHandHint({0, 2});
    EXPECT_EQ(editor::CheckForSave(level, true).warnings,
              (std::vector<std::string>{"the hint route does not run cell by cell from the Start to the Goal"}));
    level.RemoveTile({2, 0});
    // A board without a Goal cannot be finished, so this is reported as a fault and not as a
    // warning.
    EXPECT_EQ(editor::CheckForSave(level, true).faults, (std::vector<std::string>{"there is no Goal tile"}));
  }
  {
    // The straight piece walled in: no move brings it back.
    EditedLevel level = scrambled(LevelMode::Classic);
    level.SetTargetMove(1);
    // The block fills the gap the straight piece came from, and a block cannot be moved away, so
    // the line can no longer be closed.
    level.PlaceTile({1, 0}, kBlock);
    EXPECT_EQ(editor::CheckForSave(level, true).faults,
              (std::vector<std::string>{"the solver finds no way to finish it"}));
  }
  {
    EditedLevel level = scrambled(LevelMode::Star);
    // The edit itself is allowed with a warning; at saving the same star is raised to a fault.
    level.ToggleStar({2, 0});
    const editor::SaveCheck check = editor::CheckForSave(level, true);
    EXPECT_EQ(check.faults, (std::vector<std::string>{"a star lies on the Goal tile"}));
    EXPECT_TRUE(check.warnings.empty()) << "Star levels have no target";
  }
}

}  // namespace
