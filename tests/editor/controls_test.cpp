// The editor controls: values at opening, the "-" and "0" field rules, the add/load label, the mode, what is
// stored when, and the add refusals that keep a bad size or an unreadable file from costing anything.
#include "editor_fixture.h"

#include <fstream>
#include <sstream>

#include "puzzle/rules/level_file.h"
#include "common/param_names.h"

using rules::Level;
using rules::LevelMode;
using rules::TilePath;
using rules::TileType;
using editor::EditorMessageLine;
using editor::LevelEditorController;
using editor::LevelPlace;

namespace editor_test {
namespace {

// Types into the editor's fields, changes the mode and presses the load button, then compares four
// things: the text shown, the parsed values in the controller, the stored preferences and the
// message line. A place is looked up on opening and again when the mode or a place field changes,
// so a level file has to be written before the lookup that should find it. The sample level built
// here is 3 wide, unlike the default of 4, which makes a size taken from a file visible. Text
// fields store nothing until the button is pressed, while the mode is stored at once.
Level SmallLevel(LevelMode mode = LevelMode::Classic) {
  Level level;
  level.mode = mode;
  level.size = 3;
  level.maps = {{TileType::Start, {TilePath::Right}, false}, {TileType::None, {}, false},
                {TileType::Goal, {TilePath::Left}, false}};
  return level;
}

TEST_F(EditorTest, FirstOpeningShowsDefaultsAndLooksThePlaceUp) {
  // The editor is opened twice in one test. The second round still sees defaults because the first
  // stored nothing, so the file is the one difference between them.
  for (bool fileThere : {false, true}) {
    SCOPED_TRACE(fileThere ? "Classic/World_0/Level_0 exists" : "no level there");
    if (fileThere) assets_.WriteLevel(SmallLevel(), LevelMode::Classic, 0, 0);
    Open();
    EXPECT_EQ(FieldText("WorldInput"), "0");
    EXPECT_EQ(FieldText("LevelInput"), "0");
    EXPECT_EQ(FieldText("BoardSizeInput"), "4");
    EXPECT_EQ(FieldText("TargetMoveInput"), "0");
    EXPECT_EQ(controls().levelmode, LevelMode::Classic);
    EXPECT_EQ(controls().modeDropdown->value(), 0);
    EXPECT_EQ(LoadLabel(), fileThere ? "load" : "add");
    EXPECT_FALSE(tp::PlayerPrefs::HasKey(LevelEditorController::kWorldIndexKey)) << "opening stores nothing";
  }
}

// The preferences and the file are prepared before opening, which is when they are read. The file
// lies under Star, world 2, level 17, so "load" appears only if mode, world and level were all
// restored.
TEST_F(EditorTest, ReopensWithTheStoredChoices) {
  tp::PlayerPrefs::SetInt(LevelEditorController::kWorldIndexKey, 2);
  tp::PlayerPrefs::SetInt(LevelEditorController::kLevelIndexKey, 17);
  tp::PlayerPrefs::SetInt(LevelEditorController::kBoardSizeKey, 6);
  tp::PlayerPrefs::SetInt(LevelEditorController::kLevelModeKey, 1);
  assets_.WriteLevel(SmallLevel(LevelMode::Star), LevelMode::Star, 2, 17);
  Open();
  EXPECT_EQ(FieldText("WorldInput"), "2");
  EXPECT_EQ(FieldText("LevelInput"), "17");
  // The file found is 3 wide, yet the field keeps the stored 6: looking a place up does not load
  // it.
  EXPECT_EQ(FieldText("BoardSizeInput"), "6");
  EXPECT_EQ(controls().boardSize, 6);
  EXPECT_EQ(controls().levelmode, LevelMode::Star);
  EXPECT_EQ(LoadLabel(), "load");
}

struct FieldCase {
  const char* field;
  const char* typed;
  const char* shown;   // the field's text afterwards
  int value;           // the parsed value afterwards (it was 3 before)
  const char* said;    // the message line afterwards (empty: nothing refused)
};

class FieldRuleTest : public EditorTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(FieldRuleTest, DashAndZeroRules) {
  const FieldCase& c = GetParam();
  Open();
  const std::string name = c.field;
  // The pointer to member ties the field's name to the value it parses into; a name that matches
  // none of the first three means the target.
  int LevelEditorController::*value = name == "WorldInput"       ? &LevelEditorController::worldIndex
                                      : name == "LevelInput"     ? &LevelEditorController::levelIndex
                                      : name == "BoardSizeInput" ? &LevelEditorController::boardSize
                                                                 : &LevelEditorController::targetMove;
  // 3 is accepted by all four fields and differs from 0, so a value kept after a refusal can be
  // told from one that was reset.
  Field(name)->SetText("3");
  ASSERT_EQ(controls().*value, 3);
  // Cases that expect no message would otherwise depend on what the setup left on the line.
  EditorMessageLine::Clear();
  Field(name)->SetText(c.typed);
  EXPECT_EQ(FieldText(name), c.shown);
  EXPECT_EQ(controls().*value, c.value);
  EXPECT_EQ(EditorMessageLine::instance->shown(), c.said);
}

// Two kinds of refusal differ in the text they leave. A lone "-", and a "0" in the size field,
// blank the field, while other bad input puts the old text back. In both the parsed value stays 3,
// so an empty field does not mean a value of 0.
INSTANTIATE_TEST_SUITE_P(
    Fields, FieldRuleTest,
    ::testing::Values(
        FieldCase{"WorldInput", "-", "", 3, "World takes no \"-\": type a whole number from 0 to 3"},
        FieldCase{"LevelInput", "-", "", 3, "Level takes no \"-\": type a whole number from 0 to 59"},
        FieldCase{"TargetMoveInput", "-", "", 3, "Target takes no \"-\": type a whole number from 0 to 999"},
        FieldCase{"BoardSizeInput", "-", "", 3, "Size takes no \"-\": type a whole number from 2 to 10"},
        FieldCase{"BoardSizeInput", "0", "", 3, "Size takes no \"0\": type a whole number from 2 to 10"},
        FieldCase{"WorldInput", "0", "0", 0, ""}, FieldCase{"TargetMoveInput", "0", "0", 0, ""},
        FieldCase{"LevelInput", "12", "12", 12, ""}, FieldCase{"TargetMoveInput", "999", "999", 999, ""},
        // Anything else is refused whole: the field keeps what it had and says what it did not take.
        FieldCase{"WorldInput", "-7", "3", 3, "World: \"-7\" refused, type a whole number from 0 to 3"},
        FieldCase{"TargetMoveInput", "-7x9999999", "3", 3,
                  "Target: \"-7x9999999\" refused, type a whole number from 0 to 999"},
        FieldCase{"TargetMoveInput", "1000", "3", 3, "Target: \"1000\" refused, type a whole number from 0 to 999"},
        // The game reaches worlds 0..3 and levels 0..59 only; a file elsewhere would never be played.
        FieldCase{"WorldInput", "4", "3", 3, "World: \"4\" refused, type a whole number from 0 to 3"},
        FieldCase{"LevelInput", "60", "3", 3, "Level: \"60\" refused, type a whole number from 0 to 59"},
        FieldCase{"BoardSizeInput", "11", "3", 3, "Size: \"11\" refused, type a whole number from 2 to 10"},
        FieldCase{"BoardSizeInput", "-5", "3", 3, "Size: \"-5\" refused, type a whole number from 2 to 10"}),
    [](const auto& info) {
      // The index keeps the names distinct, as googletest requires, even where two typed texts
      // reduce to the same plain name.
      return test_common::PlainName(std::string(info.param.field) + " " + info.param.typed + " " +
                                    std::to_string(info.index));
    });

// 9 is beyond the last world, 3, and leaves an error on the line; the accepted 2 has to wipe it,
// or the designer would read a refusal that no longer applies.
TEST_F(EditorTest, ANumberTakenClearsTheRefusalBeforeIt) {
  Open();
  Field("WorldInput")->SetText("9");
  ASSERT_EQ(EditorMessageLine::instance->shownLevel(), tp::LogLevel::Error);
  Field("WorldInput")->SetText("2");
  EXPECT_EQ(EditorMessageLine::instance->shown(), "");
  EXPECT_EQ(controls().worldIndex, 2);
}

// 2147483647 is the largest 32-bit int, and one more gives 0 instead of wrapping. Leading zeros
// pass, but a space or a letter spoils the whole text. A result of 0 therefore cannot tell a typed
// zero from a failure.
TEST(ParseNumberTest, WholeDecimalNumbersElseZero) {
  const std::pair<const char*, int> cases[] = {{"12", 12}, {"007", 7}, {"1x", 0}, {"x1", 0}, {" 1", 0},
                                               {"2147483647", 2147483647}, {"2147483648", 0}, {"99999999999", 0}};
  for (const auto& [text, value] : cases) EXPECT_EQ(LevelEditorController::ParseNumber(text), value) << text;
}

TEST_F(EditorTest, TypingIntoAFocusedFieldReachesTheHandler) {
  Open();
  Tap("Canvas/Editor/Controls/LevelInput");
  ASSERT_TRUE(Field("LevelInput")->isFocused());
  // Removes the "0" the field opens with; otherwise the digits would follow it and the text would
  // read "042".
  Key(tp::Key::Backspace);
  TypeText("4");
  TypeText("2");
  EXPECT_EQ(FieldText("LevelInput"), "42");
  EXPECT_EQ(controls().levelIndex, 42);
}

// The file exists only under Star, so the label can turn from "add" to "load" only if the mode
// change triggers a fresh lookup.
TEST_F(EditorTest, ModeChangeLooksUpAgainAndIsStoredAtOnce) {
  assets_.WriteLevel(SmallLevel(LevelMode::Star), LevelMode::Star, 0, 0);
  Open();
  ASSERT_EQ(LoadLabel(), "add");
  controls().modeDropdown->SetValue(1);
  EXPECT_EQ(controls().levelmode, LevelMode::Star);
  // The fallback of -1 is no valid mode here, so a key that was never written cannot pass for a
  // stored one.
  EXPECT_EQ(tp::PlayerPrefs::GetInt(LevelEditorController::kLevelModeKey, -1), 1);
  EXPECT_EQ(LoadLabel(), "load");
  // The lookup keeps the level it read in the controller, before the button is pressed.
  ASSERT_TRUE(controls().level);
  EXPECT_EQ(controls().level->mode, LevelMode::Star);
}

// World 3 and level 59 are the highest accepted, so the limits themselves are shown to work
// through to the board. The keys are checked for absence before the tap, which makes the tap the
// step that stores them.
TEST_F(EditorTest, TypingStoresNothingTheButtonStoresThePlace) {
  Open();
  Field("WorldInput")->SetText("3");
  Field("LevelInput")->SetText("59");
  Field("BoardSizeInput")->SetText("5");
  EXPECT_FALSE(tp::PlayerPrefs::HasKey(LevelEditorController::kWorldIndexKey));
  EXPECT_FALSE(tp::PlayerPrefs::HasKey(LevelEditorController::kBoardSizeKey));
  Tap("Canvas/Editor/Controls/LoadButton");
  EXPECT_TRUE(board().addLevel);
  EXPECT_EQ(board().size, 5) << "a new level takes the typed size";
  EXPECT_EQ(board().place(), (LevelPlace{LevelMode::Classic, 3, 59}));
  EXPECT_EQ(tp::PlayerPrefs::GetInt(LevelEditorController::kWorldIndexKey), 3);
  EXPECT_EQ(tp::PlayerPrefs::GetInt(LevelEditorController::kLevelIndexKey), 59);
  EXPECT_EQ(tp::PlayerPrefs::GetInt(LevelEditorController::kBoardSizeKey), 5);
}

TEST_F(EditorTest, LoadingShowsTheLoadedSize) {
  assets_.WriteLevel(SmallLevel(), LevelMode::Classic, 0, 1);
  Open();
  ASSERT_EQ(FieldText("BoardSizeInput"), "4");
  // A size of 6 is asked for, but the file says 3 and wins. Field, parsed value and preference
  // must all follow it, or the controls would disagree with the board.
  AddOrLoad(LevelMode::Classic, 0, 1, 6);
  ASSERT_TRUE(board().loadLevel);
  EXPECT_EQ(FieldText("BoardSizeInput"), "3");
  EXPECT_EQ(controls().boardSize, 3);
  EXPECT_EQ(tp::PlayerPrefs::GetInt(LevelEditorController::kBoardSizeKey), 3);
}

TEST_F(EditorTest, AddIsRefusedForABadSizeOrOverAnUnreadableFile) {
  Open();
  tp::LogCapture log;
  // A size the board cannot have never reaches the board.
  controls().boardSize = 11;
  // The size was written straight into the controller because the field itself refuses 11; this
  // reaches the button's own check behind the field.
  Tap("Canvas/Editor/Controls/LoadButton");
  EXPECT_FALSE(board().addLevel);
  EXPECT_TRUE(log.Contains("Board size must be from 2 to 10, not 11"));
  // The refusal comes before the storing, so a bad size is not brought back at the next opening.
  EXPECT_FALSE(tp::PlayerPrefs::HasKey(LevelEditorController::kBoardSizeKey));

  // A broken file at the place: the label says "add", but adding would overwrite the designer's file.
  assets_.WriteText("levels/Classic/World_0/Level_4.json", "{ broken");
  // A valid size again, so the next refusal can come only from the file.
  controls().boardSize = 4;
  // The broken file is already on disk, and typing the level number is what makes the controls
  // look at it.
  Field("LevelInput")->SetText("4");
  EXPECT_EQ(LoadLabel(), "add");
  Tap("Canvas/Editor/Controls/LoadButton");
  EXPECT_FALSE(board().addLevel);
  EXPECT_TRUE(log.Contains("Cannot add over a level file that does not read"));
  // Reads the raw text back, since the content does not parse as a level; it must be untouched.
  std::ifstream in(FileOf(LevelMode::Classic, 0, 4));
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "{ broken");
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(EditorMessageLine::instance->shown().rfind("Cannot add over", 0), 0u) << "shown on screen too";
}

}  // namespace
}  // namespace editor_test
