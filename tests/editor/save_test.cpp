// Saving: the refusals that leave the level alone, the two star messages after a save, a failed write that is
// reported and changes nothing, and a save-then-load round trip through the level file and the lookup.
#include "editor_fixture.h"

#include <fstream>
#include <functional>
#include <sstream>

#include "puzzle/rules/level_file.h"
#include "common/param_names.h"

namespace editor_test {
namespace {

// Builds levels through the editor fixture, saves them, and compares four things: the file on
// disk, the level in memory, the captured log and the message line. Refused and failed saves must
// leave the file and the level as they were, while star faults are reported only after the file is
// written. A level that cannot be won needs two presses in a row with no edit between them. The
// last test reads a saved file back through the file loader, the lookup and a reopened editor. Log
// captures start right before the save under test, so messages from building the level stay out of
// them.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The plain success line, which only a clean save writes.
bool CleanSaveLogged(const tp::LogCapture& log) {
  const auto& lines = log.Lines();
  // Compares the whole line, so a longer text such as "SAVED, but: ..." does not count as a clean
  // save.
  return std::any_of(lines.begin(), lines.end(), [](const tp::LogLine& l) { return l.text == "SAVED"; });
}

// A 3x3 Classic level with its Start, Goal and one piece, and no route.
Level RoutelessLevel() {
  // hintPath is left empty, which is what the refusal without hand-added hints depends on.
  Level level;
  level.size = 3;
  level.targetMove = 4;
  level.maps = {{TileType::Start, {TilePath::Right}, false},
                {TileType::Normal, {TilePath::Left, TilePath::Right}, false},
                {TileType::Goal, {TilePath::Left}, false}};
  return level;
}

// handHints is how many times the test adds a hint by hand before saving; message is the refusal
// expected in the log.
struct RefusalCase {
  int handHints;
  const char* message;
};

class SaveRefusalTest : public EditorTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(SaveRefusalTest, LeavesLevelAndFileAlone) {
  // The file has to be there before the editor opens, so that the button loads the level instead
  // of adding a new one.
  assets_.WriteLevel(RoutelessLevel(), LevelMode::Classic, 0, 2);
  Open();
  AddOrLoad(LevelMode::Classic, 0, 2);
  ASSERT_TRUE(board().loadLevel);
  // A copy by value, not another pointer to the board's level, so a change made by the refused
  // save would show up in the comparison.
  const Level before = *board().level;
  const std::string file = ReadFile(FileOf(LevelMode::Classic, 0, 2));
  for (int i = 0; i < GetParam().handHints; ++i) {
    // Cell (1, 1) lies above the row that holds the Start, the piece and the Goal, so a hint there
    // alone cannot join Start to Goal.
    board().SelectCell({1, 1, 0});
    board().AddHint();
  }
  tp::LogCapture log;
  board().SaveLevel();
  EXPECT_TRUE(log.Contains(GetParam().message));
  EXPECT_FALSE(log.Contains("SAVED"));
  EXPECT_EQ(*board().level, before);
  EXPECT_EQ(ReadFile(FileOf(LevelMode::Classic, 0, 2)), file);
}

INSTANTIATE_TEST_SUITE_P(Routes, SaveRefusalTest,
                         ::testing::Values(RefusalCase{0, "You need to generate hints"},
                                           RefusalCase{1, "Something wrong with hint path"}),
    [](const auto& info) { return test_common::PlainName(info.param.message); });

// One save per case: stars is how many of the three straight pieces get a star, and level is the
// log level expected for the message.
struct StarCase {
  LevelMode mode;
  int stars;
  const char* message;  // after the save
  tp::LogLevel level;
};

class SaveStarsTest : public EditorTest, public ::testing::WithParamInterface<StarCase> {};

TEST_P(SaveStarsTest, SavesThenJudgesTheStars) {
  const StarCase& c = GetParam();
  Open();
  AddOrLoad(c.mode, 1, 7, 5);
  // Start (0,0), three straights, Goal (4,0): the stars go on the straights, between Start and Goal.
  Put(0, 0, cat::kStartRight);
  for (int x = 1; x <= 3; ++x) Put(x, 0, cat::kLeftRight);
  Put(4, 0, cat::kGoalLeft);
  // Two stars land on (1, 0) and (2, 0), three also on (3, 0). The count must stay at 3 or below,
  // or a star would fall on the Goal at (4, 0).
  for (int x = 1; x <= c.stars; ++x) StarAt(x, 0);
  board().GenerateHintPath();
  // A typed target keeps the missing-target warning out of the way, so the star check alone
  // decides the message.
  Field("TargetMoveInput")->SetText("1");
  tp::LogCapture log;
  board().SaveLevel();
  ASSERT_TRUE(std::filesystem::exists(FileOf(c.mode, 1, 7))) << "written before the star check";
  const auto& lines = log.Lines();
  ASSERT_FALSE(lines.empty());
  auto it = std::find_if(lines.begin(), lines.end(), [&](const tp::LogLine& l) { return l.text == c.message; });
  ASSERT_NE(it, lines.end()) << c.message;
  // The log line and the message line are both checked: a wrong star count is an Error even though
  // the file has been written.
  EXPECT_EQ(it->level, c.level);
  EXPECT_EQ(EditorMessageLine::instance->shown(), c.message);
  EXPECT_FALSE(board().solveText->text().empty()) << "the solver's verdict is shown";
  EXPECT_EQ(LoadLabel(), "load");
  // The lookup must see the new file at once: a board of size 5 has 5 * 5 = 25 cells, empty ones
  // included.
  EXPECT_EQ(Marlune::Utils::GetLevel(std::string(ToString(c.mode)), 1, 7)->maps.size(), 25u);
  EXPECT_FALSE(board().HasUnsavedEdits());
}

INSTANTIATE_TEST_SUITE_P(
    Stars, SaveStarsTest,
    ::testing::Values(StarCase{LevelMode::Classic, 2, "No need star in Classic mode", tp::LogLevel::Error},
                      StarCase{LevelMode::Star, 2, "We need 3 stars in Star mode", tp::LogLevel::Error},
                      StarCase{LevelMode::Star, 3, "SAVED", tp::LogLevel::Info},
                      StarCase{LevelMode::Classic, 0, "SAVED", tp::LogLevel::Info}),
    [](const auto& info) {
      return test_common::PlainName(std::string(ToString(info.param.mode)) + " " + std::to_string(info.param.stars) +
                                    " stars");
    });

TEST_F(EditorTest, ClassicSaveWithoutTargetSavesWithTheWarningShown) {
  Open();
  AddOrLoad(LevelMode::Classic, 0, 9);
  PlaceLine();
  board().GenerateHintPath();
  tp::LogCapture log;
  board().SaveLevel();
  EXPECT_TRUE(std::filesystem::exists(FileOf(LevelMode::Classic, 0, 9)));
  EXPECT_TRUE(log.Contains("You need to input the target move"));
  EXPECT_FALSE(CleanSaveLogged(log)) << "not a clean save";
  // The warning stays in sight, in warning colour, instead of being covered by a plain success.
  EXPECT_EQ(EditorMessageLine::instance->shown(), "SAVED, but: You need to input the target move");
  EXPECT_EQ(EditorMessageLine::instance->shownLevel(), tp::LogLevel::Warning);
  // The line was never scrambled, so Start and Goal are already joined and the optimum is 0. With
  // no target typed, the verdict shows "-".
  EXPECT_EQ(board().solveText->text(), "optimal 0 / target -, already solved: scramble it");
}

TEST_F(EditorTest, AnEmptiedTargetIsNotSavedAsTheOldOne) {
  Open();
  AddOrLoad(LevelMode::Classic, 0, 9);
  PlaceLine();
  board().GenerateHintPath();
  Field("TargetMoveInput")->SetText("5");
  Field("TargetMoveInput")->SetText("");
  // The controller still holds 5 while the field shows nothing. A save that trusted the number
  // alone would write a target the user had cleared, so the refusal has to come from the field's
  // text.
  ASSERT_EQ(controls().targetMove, 5) << "an empty field keeps the value";
  board().SaveLevel();
  EXPECT_FALSE(std::filesystem::exists(FileOf(LevelMode::Classic, 0, 9)));
  EXPECT_EQ(EditorMessageLine::instance->shown(), "The Target field is empty: type the target move (0 for none)");
}

// spoil breaks a finished level in one way; fault is the phrase that both the refusal and the
// later "SAVED anyway" message must carry; what names the test.
struct UnwinnableCase {
  const char* what;
  std::function<void(EditorTest&)> spoil;
  const char* fault;
};

class UnwinnableSaveTest : public EditorTest, public ::testing::WithParamInterface<UnwinnableCase> {};

// A level the game cannot be won on is saved only on a second press with no edit between, and never with a
// plain "SAVED".
TEST_P(UnwinnableSaveTest, AsksFirstThenSavesInWarningColour) {
  const UnwinnableCase& c = GetParam();
  Open();
  AddOrLoad(LevelMode::Classic, 2, 4, 3);
  PlaceLine();
  board().GenerateHintPath();
  Field("TargetMoveInput")->SetText("1");
  // Runs after the route and the target are set, so the fault it makes is the only one the
  // messages name.
  c.spoil(*this);
  const std::string file = FileOf(LevelMode::Classic, 2, 4);

  board().SaveLevel();
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(EditorMessageLine::instance->shown(),
            std::string("Not saved: ") + c.fault + ". Press save again to save it anyway");
  EXPECT_EQ(EditorMessageLine::instance->shownLevel(), tp::LogLevel::Warning);
  EXPECT_TRUE(board().saveAwaitsConfirm());

  // An edit in between asks again.
  board().SelectCell({2, 2, 0});
  // A block at (2, 2) lies off the line, so the fault stays the same, but any edit must withdraw
  // the pending confirmation. The next save therefore counts as a first press again and writes
  // nothing.
  board().OnTileSelected(EntryOf(cat::kBlank));
  EXPECT_FALSE(board().saveAwaitsConfirm());
  board().SaveLevel();
  EXPECT_FALSE(std::filesystem::exists(file));

  tp::LogCapture log;
  // The second press in a row with no edit since the last refusal, so this one writes the file.
  board().SaveLevel();
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_FALSE(CleanSaveLogged(log));
  EXPECT_EQ(EditorMessageLine::instance->shown(), std::string("SAVED anyway: ") + c.fault);
  EXPECT_EQ(EditorMessageLine::instance->shownLevel(), tp::LogLevel::Warning);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, UnwinnableSaveTest,
    ::testing::Values(
        UnwinnableCase{"NoGoal", [](EditorTest& t) { t.Put(2, 0, palette::kDelete); }, "there is no Goal tile"},
        UnwinnableCase{"Unsolvable",
                       [](EditorTest& t) {
                         // The straight piece leaves, and a block takes its cell for good.
                         t.DragTile(1, 0, TilePath::Up);
                         // The Start at (0, 0) opens only to the right, so every route has to pass
                         // through (1, 0). A block there leaves no solution.
                         t.Put(1, 0, cat::kBlank);
                       },
                       "the solver finds no way to finish it"}),
    [](const ::testing::TestParamInfo<UnwinnableCase>& info) { return std::string(info.param.what); });

TEST_F(EditorTest, ALaterSuccessClearsAnEarlierError) {
  Open();
  AddOrLoad(LevelMode::Classic, 0, 9);
  // The board is still empty, so there is no route to trace and the call leaves an error on the
  // message line.
  board().GenerateHintPath();
  ASSERT_EQ(EditorMessageLine::instance->shownLevel(), tp::LogLevel::Error);
  PlaceLine();
  EXPECT_EQ(EditorMessageLine::instance->shown(), "") << "a tile placed cleanly";
  board().GenerateHintPath();
  EXPECT_EQ(EditorMessageLine::instance->shown(), "Hint path generated: 3 cells");
  EXPECT_EQ(EditorMessageLine::instance->shownLevel(), tp::LogLevel::Info);
}

TEST_F(EditorTest, AFailedWriteIsReportedAndChangesNothing) {
  Open();
  AddOrLoad(LevelMode::Classic, 0, 5, 3);
  PlaceLine();
  board().GenerateHintPath();
  const Level before = *board().level;
  // A folder where the file should go: the final rename cannot replace it.
  std::filesystem::create_directories(FileOf(LevelMode::Classic, 0, 5));
  tp::LogCapture log;
  board().SaveLevel();
  // The failure text says "saved" in small letters, so it does not match this check.
  EXPECT_FALSE(log.Contains("SAVED"));
  EXPECT_EQ(EditorMessageLine::instance->shown().rfind("Level not saved: ", 0), 0u) << EditorMessageLine::instance->shown();
  EXPECT_EQ(*board().level, before);
  // The place still counts as new after the failed write, although a folder now stands at its
  // path.
  EXPECT_EQ(LoadLabel(), "add");
  // The level is written under a temporary name first, and a failed rename must not leave that
  // file behind.
  EXPECT_FALSE(std::filesystem::exists(FileOf(LevelMode::Classic, 0, 5) + ".tmp"));
}

TEST_F(EditorTest, SaveThenLoadRoundTrip) {
  Open();
  AddOrLoad(LevelMode::Classic, 1, 3, 3);
  ASSERT_EQ(LoadLabel(), "add");
  PlaceLine();
  board().GenerateHintPath();
  // The route has to be traced before this drag: afterwards (1, 0) is empty and Start and Goal are
  // no longer joined.
  DragTile(1, 0, TilePath::Up);  // scramble: the straight piece leaves the route
  ASSERT_NE(At(1, 1), nullptr);
  board().SaveLevel();
  ASSERT_EQ(EditorMessageLine::instance->shown(), "SAVED");
  EXPECT_EQ(board().solveText->text(), "optimal 1 / target 1");
  EXPECT_EQ(LoadLabel(), "load");

  // The file holds the game's format, and the lookup reads it at once.
  const tp::Result<LevelPtr> file = rules::LoadLevelFile(FileOf(LevelMode::Classic, 1, 3));
  ASSERT_TRUE(file.ok()) << file.error();
  EXPECT_EQ(*file.value(), *board().level);
  EXPECT_EQ(file.value()->targetMove, 1);
  EXPECT_EQ(file.value()->hintPath, (std::vector<tp::Vec3>{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}));
  // The piece slid from (1, 0) to (1, 1), so it is stored at index 1 * 3 + 1 = 4 and index 1 is
  // empty, while hintPath still names the cells of the solved line.
  EXPECT_EQ(file.value()->maps[4], (TileP{TileType::Normal, {TilePath::Left, TilePath::Right}, false}));
  EXPECT_EQ(file.value()->maps[1].type, TileType::None);
  const LevelPtr looked = Marlune::Utils::GetLevel("Classic", 1, 3);
  ASSERT_TRUE(looked);
  EXPECT_EQ(*looked, *file.value());

  // A fresh editor reopens at the place and loads what was saved.
  Open();
  EXPECT_EQ(LoadLabel(), "load");
  Tap("Canvas/Editor/Controls/LoadButton");
  engine_->StepFrames(1);
  ASSERT_TRUE(board().loadLevel);
  EXPECT_EQ(board().size, 3);
  // Only the Start, the straight piece and the Goal become tiles; the six empty cells make none.
  EXPECT_EQ(board().tiles.size(), 3u);
  ASSERT_NE(At(1, 1), nullptr);
  EXPECT_EQ(At(1, 1)->p, file.value()->maps[4]);
  // Compares pointers: the board's start and goal must be the very tiles standing in those cells,
  // not equal copies.
  EXPECT_EQ(board().startTile.get(), At(0, 0));
  EXPECT_EQ(board().goalTile.get(), At(2, 0));
  EXPECT_EQ(board().HintRoute(), file.value()->hintPath);
  EXPECT_EQ(FieldText("TargetMoveInput"), "1");
  EXPECT_TRUE(board().hintShowing);
  // One back for each cell of the 3x3 board, empty or not.
  EXPECT_EQ(board().backsRegion->childCount(), 9);

  // Saved again unchanged, the file stays byte for byte the same.
  const std::string text = ReadFile(FileOf(LevelMode::Classic, 1, 3));
  board().SaveLevel();
  // Equal bytes show that loading lost nothing the file holds and that writing the same level
  // twice gives the same text.
  EXPECT_EQ(ReadFile(FileOf(LevelMode::Classic, 1, 3)), text);
}

}  // namespace
}  // namespace editor_test
