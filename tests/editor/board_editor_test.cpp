// The editor board: actions refused before a level, Start/Goal uniqueness and replacement, the delete entry,
// the three-star cap, cell selection from a press, the keys and the right button, and target counting.
#include "editor_fixture.h"

#include <functional>
#include "common/param_names.h"

using rules::GetPathVector;
using rules::LevelMode;
using rules::TileP;
using rules::TilePath;
using rules::TileType;
using puzzle::MonoUtils;
using puzzle::Tile;
using editor::BoardEditor;
using editor::EditorMessageLine;

namespace editor_test {
namespace {

// Drives the editor board through the fixture and reads the outcome from the board's own state,
// its labels, the log and the message line. A test opens the editor first and then adds or loads a
// level, because without a level the board refuses to act. Input arrives either as direct calls on
// the board or as keys, taps and pointer events, so both the operations and the wiring to them are
// exercised. Edits work on the selected cell, which the button labels follow. Log captures start
// after the setup whose messages should not be counted.
constexpr const char* kNeedLevel = "You need to add or load level first";

// The action receives the fixture so that a case can send keys and taps through it, while other
// cases ignore it and call the board directly.
struct RefusedCase {
  const char* name;
  std::function<void(EditorTest&)> act;
};

class RefusedBeforeALevelTest : public EditorTest, public ::testing::WithParamInterface<RefusedCase> {
 public:
  void Act() { GetParam().act(*this); }
};

// The level is deliberately left out after opening, so the board has no size or place to work on
// when the action arrives.
TEST_P(RefusedBeforeALevelTest, SaysSoAndChangesNothing) {
  Open();
  tp::LogCapture log;
  Act();
  // Some actions take effect later: the right button opens the palette after a delay, which six
  // frames cover in the palette test below. Ten frames would expose a screen that opens late in
  // spite of the refusal.
  engine_->StepFrames(10);
  // Exactly one error, so an input route that reports the refusal twice fails as well.
  EXPECT_EQ(log.Count(tp::LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains(kNeedLevel));
  EXPECT_EQ(EditorMessageLine::instance->shown(), kNeedLevel);
  EXPECT_FALSE(board().listTilesScreen->activeSelf());
  EXPECT_FALSE(board().listHintsScreen->activeSelf());
  EXPECT_TRUE(board().tiles.empty());
  EXPECT_TRUE(board().hints.empty());
  EXPECT_EQ(board().tilesRegion->childCount(), 0);
  EXPECT_EQ(board().hintRegion->childCount(), 0);
  // A refused save must not even leave a mode folder behind.
  EXPECT_FALSE(std::filesystem::exists(assets_.path() + "/levels/Classic"));
}

// Several operations appear twice, once as a direct call and once through input, such as saving by
// SaveLevel and by the save button. The refusal has to hold on both routes.
INSTANTIATE_TEST_SUITE_P(
    Actions, RefusedBeforeALevelTest,
    ::testing::Values(RefusedCase{"palette", [](EditorTest&) { BoardEditor::instance->OpenListTileScreen(); }},
                      RefusedCase{"hint panel", [](EditorTest&) { BoardEditor::instance->OpenListHintScreen(); }},
                      RefusedCase{"star", [](EditorTest&) { BoardEditor::instance->AddStar(); }},
                      RefusedCase{"generate", [](EditorTest&) { BoardEditor::instance->GenerateHintPath(); }},
                      RefusedCase{"save", [](EditorTest&) { BoardEditor::instance->SaveLevel(); }},
                      RefusedCase{"space", [](EditorTest& t) { t.Key(tp::Key::Space); }},
                      RefusedCase{"hint key", [](EditorTest& t) { t.Key(tp::Key::H); }},
                      RefusedCase{"save button", [](EditorTest& t) { t.Tap("Canvas/Editor/SaveButton"); }},
                      RefusedCase{"right button", [](EditorTest& t) { t.TapAt({0, 0}, 1); }}),
    [](const auto& info) {
      // Googletest accepts only letters, digits and underscores in a parameter name, so "hint
      // panel" becomes "hint_panel".
      std::string n = info.param.name;
      for (char& ch : n)
        if (ch == ' ') ch = '_';
      return n;
    });

struct UniqueCase {
  int first, second, replacement;  // catalog tiles: placed at (0,0), tried at (1,0), then put again at (0,0)
  const char* message;
  // A pointer to member lets one test body check either the Start or the Goal handle of the board.
  tp::Handle<Tile> BoardEditor::*field;
};

class StartGoalTest : public EditorTest, public ::testing::WithParamInterface<UniqueCase> {};

// Follows one handle through placing, a refused second tile, replacement in place, loss of the
// kind and a new owner. At each step the handle must agree with what the cells hold.
TEST_P(StartGoalTest, OnePerBoardReplaceableInItsOwnCell) {
  const UniqueCase& c = GetParam();
  Open();
  AddOrLoad(LevelMode::Classic, 0, 0);
  Put(0, 0, c.first);
  ASSERT_EQ((board().*c.field).get(), At(0, 0));

  tp::LogCapture log;
  Put(1, 0, c.second);
  EXPECT_TRUE(log.Contains(c.message));
  EXPECT_EQ(At(1, 0), nullptr);
  // The refused cell stays selected and empty, so its label still offers adding.
  EXPECT_EQ(board().addTileText->text(), "add tile");

  Put(0, 0, c.replacement);
  // The single error is the refusal at (1,0) above; a replacement that counted the tile being
  // replaced as a rival would raise this to 2.
  EXPECT_EQ(log.Count(tp::LogLevel::Error), 1u) << "replacing in its own cell is allowed";
  Tile* t = At(0, 0);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->p, MonoUtils::instance->tilePs[size_t(c.replacement)]);
  // The handle must follow the tile now in the cell, whether the edit reused the old object or
  // made another.
  EXPECT_EQ((board().*c.field).get(), t);
  EXPECT_EQ(board().tiles.size(), 1u);
  EXPECT_EQ(board().addTileText->text(), "edit tile");

  // Turned into a plain piece, the cell no longer holds the Start (or Goal): another cell may now.
  Put(0, 0, cat::kUpDown);
  // If the handle survived this change, the next placement at (1,0) would be refused as a second
  // one.
  EXPECT_FALSE(board().*c.field);
  Put(1, 0, c.second);
  EXPECT_EQ((board().*c.field).get(), At(1, 0));
}

INSTANTIATE_TEST_SUITE_P(Kinds, StartGoalTest,
                         ::testing::Values(UniqueCase{cat::kStartUp, cat::kStartRight, cat::kStartLeft,
                                                      "Start tile already exists", &BoardEditor::startTile},
                                           UniqueCase{cat::kGoalUp, cat::kGoalDown, cat::kGoalRight,
                                                      "Goal tile already exists", &BoardEditor::goalTile}),
    [](const auto& info) { return test_common::PlainName(info.param.message); });

// Deleting is tried on an empty cell first, where it must be a silent no-op, and then on the
// Start, where the board must also drop its handle.
TEST_F(EditorTest, DeleteEntryRemovesTheTileAndForgetsTheStart) {
  Open();
  AddOrLoad(LevelMode::Classic, 0, 0);
  PlaceLine();
  tp::LogCapture log;
  board().SelectCell({3, 3, 0});
  Key(tp::Key::D);  // D chooses entry 0, the delete entry
  EXPECT_EQ(board().tiles.size(), 3u) << "nothing to delete in an empty cell";
  EXPECT_EQ(log.Lines().size(), 0u);

  board().SelectCell({0, 0, 0});
  Key(tp::Key::D);
  EXPECT_EQ(At(0, 0), nullptr);
  EXPECT_FALSE(board().startTile);
  EXPECT_EQ(board().addTileText->text(), "add tile");
  // Cell contents, handle and label are checked right after the key, but the region's children
  // only after a frame, which gives the removed object time to leave its parent. Three tiles less
  // one leaves 2.
  engine_->StepFrames(1);
  EXPECT_EQ(board().tilesRegion->childCount(), 2);
  board().GenerateHintPath();
  EXPECT_TRUE(log.Contains("Can not generate hint path because there is no start tile"));
  EXPECT_FALSE(board().hintGenerated);
}

// The checks run in a fixed order: Start, then Goal, then connection. The board is completed one
// step at a time, so each message is reached with the earlier conditions already met.
TEST_F(EditorTest, GenerateNamesWhatIsMissing) {
  Open();
  AddOrLoad(LevelMode::Classic, 0, 0);
  Put(0, 0, cat::kStartRight);
  tp::LogCapture log;
  board().GenerateHintPath();
  EXPECT_TRUE(log.Contains("Can not generate hint path because there is no goal tile"));
  Put(2, 0, cat::kGoalLeft);
  Put(1, 0, cat::kUpDown);  // does not open toward either neighbour
  board().GenerateHintPath();
  EXPECT_TRUE(log.Contains("Can not generate hint path because tiles are not connected"));
  // A failed search must leave no partial route behind.
  EXPECT_TRUE(board().hints.empty());

  Put(1, 0, cat::kLeftRight);  // edited in place: now it joins them
  board().GenerateHintPath();
  ASSERT_EQ(board().HintRoute().size(), 3u);
  // The first and last cells are compared to fix the direction of the route as well as its length:
  // it runs from the Start to the Goal.
  EXPECT_EQ(board().HintRoute()[0], (tp::Vec3{0, 0, 0}));
  EXPECT_EQ(board().HintRoute()[2], (tp::Vec3{2, 0, 0}));
  EXPECT_TRUE(board().hintGenerated);
  EXPECT_TRUE(board().hintShowing);
}

TEST_F(EditorTest, ThreeStarsAtMostAndTheStarButtonTogglesOne) {
  Open();
  AddOrLoad(LevelMode::Star, 0, 0);
  EXPECT_TRUE(board().buttonAddStar->activeSelf());
  EXPECT_FALSE(Field("TargetMoveInput")->gameObject()->activeSelf()) << "Star levels have no target field";
  // Four starrable tiles, one more than the cap, so the fourth can be refused for the count alone.
  for (int x = 0; x < 4; ++x) Put(x, 1, cat::kLeftRight);
  Put(0, 2, cat::kBlank);
  tp::LogCapture log;
  StarAt(0, 2);
  EXPECT_FALSE(At(0, 2)->p.hasStar) << "a tile without openings takes no star";
  for (int x = 0; x < 3; ++x) StarAt(x, 1);
  EXPECT_EQ(board().GetNumStarAdded(), 3);
  // The last starred cell, (2,1), is still selected, so its label offers removal.
  EXPECT_EQ(board().addStarText->text(), "del star");
  StarAt(3, 1);
  EXPECT_TRUE(log.Contains("The maximum number of star is 3"));
  // The flag is the rule data and the star handle is the object in the scene; both are checked
  // because they could drift apart.
  EXPECT_FALSE(At(3, 1)->p.hasStar);
  EXPECT_FALSE(At(3, 1)->star);

  StarAt(1, 1);  // takes the star off
  EXPECT_FALSE(At(1, 1)->p.hasStar);
  EXPECT_EQ(board().addStarText->text(), "add star");
  // Taking one star off brought the count to 2, so the cell refused before now gets the third.
  StarAt(3, 1);
  EXPECT_TRUE(At(3, 1)->p.hasStar);
  ASSERT_TRUE(At(3, 1)->star);
  EXPECT_EQ(At(3, 1)->star->parent(), At(3, 1)->gameObject());
  // The capture began before the try on the blank block, so this also shows that the blank block's
  // refusal logs no error; the one error is the fourth star.
  EXPECT_EQ(log.Count(tp::LogLevel::Error), 1u);
  EXPECT_FALSE(board().hintShowing) << "the star button hides the hint layer";
}

// The cell is the whole part of the position: 2.7 widths is 2.7 * 165 = 445.5, between 330 and
// 495, so column 2.
struct PressCase {
  float fx, fy;  // board-frame position in cell widths
  int x, y;
};

class CellPressTest : public EditorTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(CellPressTest, SelectsTheCellUnderThePress) {
  const PressCase& c = GetParam();
  Open();
  AddOrLoad(LevelMode::Classic, 0, 0);
  const float w = board().tileWidth;
  // Stops here if the layout changed, since the presses below are scaled by this width.
  ASSERT_FLOAT_EQ(w, 165);
  TapAt(BoardPoint(c.fx * w, c.fy * w));
  EXPECT_EQ(board().selectedPosition, (tp::Vec3{float(c.x), float(c.y), 0}));
  // The marker has to move with the stored selection, or the designer would edit a cell other than
  // the one shown.
  EXPECT_EQ(board().selectedTile->localPosition(), board().CellCentre(board().selectedPosition));
}

// The cases lie close to borders. A press exactly on one, at 1.0, belongs to the cell that starts
// there, and 3.999 still belongs to the last column.
INSTANTIATE_TEST_SUITE_P(Presses, CellPressTest,
                         ::testing::Values(PressCase{2.7f, 0.2f, 2, 0}, PressCase{0.05f, 3.95f, 0, 3},
                                           PressCase{1.0f, 1.99f, 1, 1}, PressCase{3.999f, 2.5f, 3, 2}),
    [](const auto& info) { return "cell_" + std::to_string(info.param.x) + "_" + std::to_string(info.param.y); });

// Another cell is selected in between, so the labels really have to change back and cannot pass on
// what the earlier edits left.
TEST_F(EditorTest, APressOnATileSelectsItAndTheLabelsFollow) {
  Open();
  AddOrLoad(LevelMode::Star, 0, 0);
  Put(2, 3, cat::kUpRight);
  StarAt(2, 3);
  board().SelectCell({0, 0, 0});
  EXPECT_EQ(board().addTileText->text(), "add tile");
  EXPECT_EQ(board().addStarText->text(), "add star");
  PressCell(2, 3);
  EXPECT_EQ(board().selectedPosition, (tp::Vec3{2, 3, 0}));
  EXPECT_EQ(board().addTileText->text(), "edit tile");
  EXPECT_EQ(board().addStarText->text(), "del star");
}

TEST_F(EditorTest, KeysPlaceAndRemoveButNotWhileTyping) {
  Open();
  AddOrLoad(LevelMode::Classic, 0, 0);
  board().SelectCell({1, 1, 0});
  Key(tp::Key::Space);
  ASSERT_NE(At(1, 1), nullptr);
  EXPECT_EQ(At(1, 1)->p, (TileP{TileType::Fixed, {}, false})) << "Space puts the blank block (entry 18)";
  Key(tp::Key::H);
  EXPECT_NE(board().GetHint({1, 1, 0}), nullptr);
  Key(tp::Key::R);
  EXPECT_EQ(board().GetHint({1, 1, 0}), nullptr);
  EXPECT_TRUE(board().HintRoute().empty());

  // Typing into a field: the letters are text, not commands.
  Tap("Canvas/Editor/Controls/LevelInput");
  ASSERT_TRUE(Field("LevelInput")->isFocused());
  // Selected by a call rather than a press, so no further tap touches the focused field. With the
  // block still there, D would delete it and H would add a hint if the keys got through.
  board().SelectCell({1, 1, 0});
  Key(tp::Key::D);
  Key(tp::Key::H);
  EXPECT_NE(At(1, 1), nullptr);
  EXPECT_EQ(board().GetHint({1, 1, 0}), nullptr);
}

TEST_F(EditorTest, RightButtonSelectsAndOpensThePaletteATenthLater) {
  Open();
  AddOrLoad(LevelMode::Classic, 0, 0);
  // Down and up are sent apart to show that the cell is selected on the press itself while the
  // palette is still closed.
  Pointer(tp::InputEvent::Type::PointerDown, CellPoint(3, 0), 1);
  EXPECT_EQ(board().selectedPosition, (tp::Vec3{3, 0, 0}));
  EXPECT_FALSE(board().listTilesScreen->activeSelf());
  Pointer(tp::InputEvent::Type::PointerUp, CellPoint(3, 0), 1);
  engine_->StepFrames(6);
  EXPECT_TRUE(board().listTilesScreen->activeSelf());
  // The catalog index and the palette's entry number are different numberings: EntryOf gives the
  // entry to tap, while tilePs below is read by the catalog index.
  Tap("Canvas/TilePalette/Card/Grid/Entry_" + std::to_string(EntryOf(cat::kDownLeft)));
  EXPECT_FALSE(board().listTilesScreen->activeSelf());
  ASSERT_NE(At(3, 0), nullptr);
  EXPECT_EQ(At(3, 0)->p, MonoUtils::instance->tilePs[cat::kDownLeft]);
}

TEST_F(EditorTest, DragsRaiseTheTargetOnceARouteWasGenerated) {
  Open();
  AddOrLoad(LevelMode::Classic, 0, 0);
  PlaceLine();
  Put(3, 3, cat::kUpDown);
  DragTile(3, 3, TilePath::Down);
  ASSERT_NE(At(3, 2), nullptr) << "the drag moved the tile";
  EXPECT_EQ(FieldText("TargetMoveInput"), "0") << "no route yet: no counting";

  board().GenerateHintPath();
  ASSERT_TRUE(board().hintGenerated);
  // From (3,2) the piece goes to (3,1), (2,1), (2,2), back to (3,2) and to (3,1). Its return after
  // four moves still counts, because the target counts moves made and not the distance from the
  // start.
  const TilePath scramble[] = {TilePath::Down, TilePath::Left, TilePath::Up, TilePath::Right, TilePath::Down};
  int x = 3, y = 2;
  for (TilePath dir : scramble) {
    DragTile(x, y, dir);
    // Follows the piece so that the next drag begins on the cell it has reached.
    const tp::Vec3 v = GetPathVector(dir);
    x += int(v.x), y += int(v.y);
    ASSERT_NE(At(x, y), nullptr);
  }
  EXPECT_EQ(FieldText("TargetMoveInput"), "5");
  EXPECT_EQ(controls().targetMove, 5);
  EXPECT_FALSE(board().hintShowing) << "a drag hides the hint layer";

  // Fixed, Start and Goal tiles stay put, and a drag off the board does nothing.
  DragTile(0, 0, TilePath::Up);
  // The piece is at (3,1) here, in the last column, so there is no cell to its right.
  DragTile(x, y, TilePath::Right);
  EXPECT_NE(At(0, 0), nullptr);
  EXPECT_EQ(FieldText("TargetMoveInput"), "5");
}

}  // namespace
}  // namespace editor_test
