// Level files: the writer's output reads back the same, and every kind of broken file is refused
// with a message naming the file and the fault.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "puzzle/rules/level_file.h"

namespace {

// Builds a level that the parser accepts: a single Start and a single Goal, each with an opening,
// no piece with more than two, and a hint that stays on the board. Both round-trip tests compare
// against it, so breaking one of those rules here would fail them at the load step.
Level Sample() {
  Level level;
  level.mode = LevelMode::Star;
  level.size = 3;
  level.targetMove = 4;
  // Five entries for a board of 3 x 3 = 9 cells: maps may be shorter than the board, and only a
  // longer list is refused. The mix covers two, one and zero openings as well as both star values.
  level.maps = {
      {TileType::Start, {TilePath::Right}, false},
      {TileType::Normal, {TilePath::Left, TilePath::Right}, true},
      {TileType::Goal, {TilePath::Left}, false},
      {TileType::Fixed, {}, false},
      {TileType::None, {}, false},
  };
  level.hintPath = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
  return level;
}

TEST(LevelFile, WriterOutputReadsBackTheSame) {
  const Level level = Sample();
  const std::string text = rules::WriteLevel(level);
  const auto back = rules::ParseLevel(text, "sample");
  ASSERT_TRUE(back.ok()) << back.error();
  EXPECT_EQ(*back.value(), level);
  // Writing the parsed level again must give identical text, which also catches differences in
  // spacing or field order that comparing two Level values cannot show.
  EXPECT_EQ(rules::WriteLevel(*back.value()), text) << "the format is stable";
  // The newline and four spaces in front and the comma and newline behind pin the entry to a line
  // of its own. The comma is there because this is the second of five entries.
  EXPECT_NE(text.find("\n    {\"type\": \"Normal\", \"paths\": [\"Left\", \"Right\"], \"hasStar\": true},\n"), std::string::npos)
      << "one maps entry per line:\n" << text;
}

TEST(LevelFile, SaveWritesAFileThatLoads) {
  const auto dir = std::filesystem::temp_directory_path() / "tp_rules_level_file";
  // Clears what an earlier run may have left if it stopped before its own cleanup, so the save
  // below has to work without the Star/World_1 folders being there.
  std::filesystem::remove_all(dir);
  const std::string path = rules::LevelFilePath(dir.string(), LevelMode::Star, 1, 7);
  EXPECT_EQ(path, dir.string() + "/Star/World_1/Level_7.json");
  // A successful save is recognised by an empty error text.
  ASSERT_EQ(rules::SaveLevelFile(Sample(), path).error(), "");
  const auto load = rules::LoadLevelFile(path);
  ASSERT_TRUE(load.ok()) << load.error();
  EXPECT_EQ(*load.value(), Sample());
  // No file with the .tmp suffix may remain beside the level once the save has succeeded.
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
  std::filesystem::remove_all(dir);
}

TEST(LevelFile, MissingOrOversizedFilesAreNamed) {
  // The message is compared whole, so the path must appear exactly as it was passed in.
  const auto missing = rules::LoadLevelFile("/nonexistent/Classic/World_0/Level_0.json");
  EXPECT_FALSE(missing.ok());
  EXPECT_EQ(missing.error(), "/nonexistent/Classic/World_0/Level_0.json: missing");

  const auto path = (std::filesystem::temp_directory_path() / "tp_rules_oversized.json").string();
  // 2 << 20 is 2,097,152 bytes, twice the limit. The unnamed stream is destroyed at the end of
  // this statement, which flushes and closes the file before the load opens it. Blanks alone are
  // not JSON either, so the message expected below shows that size is judged before content.
  std::ofstream(path) << std::string(2 << 20, ' ');
  const auto huge = rules::LoadLevelFile(path);
  EXPECT_EQ(huge.error(), path + ": larger than 1 MB, not a level file");
  std::filesystem::remove(path);
}

TEST(LevelFile, ShippedLevelsLoad) {
  // TILEPATH_SOURCE_DIR must expand to a string literal, because it is joined to the literal after
  // it at compile time. The test depends on this one asset staying a 7x7 level.
  const auto load = rules::LoadLevelFile(rules::LevelFilePath(TILEPATH_SOURCE_DIR "/assets/levels", LevelMode::Classic, 3, 59));
  ASSERT_TRUE(load.ok()) << load.error();
  EXPECT_EQ(load.value()->size, 7);
}

struct Broken {
  // Becomes part of the test's name, so it must be unique in the table and use only characters
  // GoogleTest accepts there.
  const char* name;
  std::string text;
  // A fragment of the expected message, without the file name, which is checked separately.
  const char* fault;
};

// Supplies valid mode, size and targetMove so that the only fault comes from the caller's fields.
// The caller passes both maps and hintPath, joined by a comma but with none at either end, since
// the comma before them is added here.
std::string Wrap(const std::string& fields) {
  return "{\"mode\": \"Classic\", \"size\": 3, \"targetMove\": 2, " + fields + "}";
}
const std::string kTile = R"({"type": "Normal", "paths": ["Up", "Down"], "hasStar": false})";
// Built from kTile during start-up, so it must stay below it: globals in one source file are
// initialised from top to bottom.
const std::string kMaps = "\"maps\": [" + kTile + "]";
// Two neighbouring cells inside the 3x3 board that Wrap declares; a hint of one cell would be
// refused.
const std::string kHint = "\"hintPath\": [[0, 0, 0], [1, 0, 0]]";

class BrokenLevel : public ::testing::TestWithParam<Broken> {};

TEST_P(BrokenLevel, IsRefusedWithItsFault) {
  const auto load = rules::ParseLevel(GetParam().text, "Classic/World_0/Level_9.json");
  ASSERT_FALSE(load.ok());
  // Searching backwards from position 0 can match only at the very start, so this is a test for
  // the prefix.
  EXPECT_EQ(load.error().rfind("Classic/World_0/Level_9.json: ", 0), 0u) << load.error();
  EXPECT_NE(load.error().find(GetParam().fault), std::string::npos) << load.error();
}

// Byte positions count from 1 and point just past the end when text runs out: the truncated row
// has 29 characters and reports byte 30. Numbers fail at different stages: 1e999 does not fit a
// double and is a JSON error, while 1e300 parses and must be refused as off the board, although no
// integer type could hold it. 18446744073709551615 is the largest unsigned 64-bit value, so it is
// whole but out of range. In mapsTooLong, size 2 gives 4 cells for 5 tiles.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenLevel,
    ::testing::Values(
        Broken{"empty", "", "not JSON (byte 1)"},
        Broken{"truncated", "{\"mode\": \"Classic\", \"size\": 3", "not JSON (byte 30)"},
        Broken{"notObject", "[1, 2]", "must be a JSON object"},
        Broken{"missingSize", R"({"mode": "Classic", "targetMove": 0, "maps": [], "hintPath": []})", "\"size\" is missing"},
        Broken{"unknownField", Wrap(kMaps + ", " + kHint + ", \"hint\": 1"), "unknown field \"hint\""},
        Broken{"unknownMode", R"({"mode": "Arcade", "size": 3, "targetMove": 0, "maps": [], "hintPath": []})", "unknown mode \"Arcade\""},
        Broken{"sizeTooSmall", R"({"mode": "Star", "size": 1, "targetMove": 0, "maps": [], "hintPath": []})", "size 1 is outside 2..10"},
        Broken{"sizeTooLarge", R"({"mode": "Star", "size": 11, "targetMove": 0, "maps": [], "hintPath": []})", "size 11 is outside 2..10"},
        Broken{"sizeFraction", R"({"mode": "Star", "size": 4.5, "targetMove": 0, "maps": [], "hintPath": []})", "\"size\" must be a whole number"},
        Broken{"sizeText", R"({"mode": "Star", "size": "4", "targetMove": 0, "maps": [], "hintPath": []})", "\"size\" must be a whole number, not a string"},
        Broken{"hugeSize", R"({"mode": "Star", "size": 18446744073709551615, "targetMove": 0, "maps": [], "hintPath": []})", "\"size\" is out of range"},
        Broken{"negativeTarget", R"({"mode": "Star", "size": 4, "targetMove": -3, "maps": [], "hintPath": []})", "targetMove -3 is negative"},
        Broken{"mapsTooLong", R"({"mode": "Classic", "size": 2, "targetMove": 0, "hintPath": [], "maps": [)" + kTile + "," + kTile + "," + kTile + "," + kTile + "," + kTile + "]}", "maps has 5 entries, more than the 4 cells"},
        Broken{"mapsNotArray", Wrap("\"maps\": {}, " + kHint), "\"maps\" must be an array"},
        Broken{"unknownType", Wrap(R"("maps": [{"type": "Rock", "paths": [], "hasStar": false}], )" + kHint), "maps[0]: unknown tile type \"Rock\""},
        Broken{"unknownPath", Wrap(R"("maps": [{"type": "Normal", "paths": ["Up", "North"], "hasStar": false}], )" + kHint), "maps[0]: unknown path \"North\""},
        Broken{"pathNotText", Wrap(R"("maps": [{"type": "Normal", "paths": [0], "hasStar": false}], )" + kHint), "a \"paths\" entry must be a string"},
        Broken{"repeatedOpening", Wrap(R"("maps": [{"type": "Normal", "paths": ["Up", "Up"], "hasStar": false}], )" + kHint), "opening \"Up\" is listed twice"},
        Broken{"threeOpenings", Wrap(R"("maps": [{"type": "Start", "paths": ["Up"], "hasStar": false}, {"type": "Fixed", "paths": ["Up", "Left", "Right"], "hasStar": false}], )" + kHint), "maps[1]: Fixed tile has 3 openings; a piece has at most two"},
        Broken{"fourOpenings", Wrap(R"("maps": [{"type": "Normal", "paths": ["Up", "Down", "Left", "Right"], "hasStar": false}], )" + kHint), "maps[0]: Normal tile has 4 openings"},
        Broken{"starNotBool", Wrap(R"("maps": [{"type": "Normal", "paths": [], "hasStar": 1}], )" + kHint), "\"hasStar\" must be true or false"},
        Broken{"tileMissingPaths", Wrap(R"("maps": [{"type": "Normal", "hasStar": false}], )" + kHint), "maps[0]: field \"paths\" is missing"},
        Broken{"startWithoutOpening", Wrap(R"("maps": [{"type": "Start", "paths": [], "hasStar": false}], )" + kHint), "Start tile has no opening"},
        Broken{"twoStarts", Wrap(R"("maps": [{"type": "Start", "paths": ["Up"], "hasStar": false}, {"type": "Start", "paths": ["Up"], "hasStar": false}], )" + kHint), "more than one Start tile"},
        Broken{"twoGoals", Wrap(R"("maps": [{"type": "Goal", "paths": ["Up"], "hasStar": false}, {"type": "Goal", "paths": ["Up"], "hasStar": false}], )" + kHint), "more than one Goal tile"},
        Broken{"hintOneCell", Wrap(kMaps + R"(, "hintPath": [[0, 0, 0]])"), "exactly one cell"},
        Broken{"hintOutside", Wrap(kMaps + R"(, "hintPath": [[0, 0, 0], [3, 0, 0]])"), "hintPath[1]: cell (3, 0) is outside the 3x3 board"},
        Broken{"hintNegative", Wrap(kMaps + R"(, "hintPath": [[0, -1, 0], [0, 0, 0]])"), "hintPath[0]: cell (0, -1) is outside"},
        Broken{"hintFraction", Wrap(kMaps + R"(, "hintPath": [[0, 0, 0], [0.5, 0, 0]])"), "hintPath[1]: coordinates must be whole numbers"},
        Broken{"hintTwoNumbers", Wrap(kMaps + R"(, "hintPath": [[0, 0], [1, 0]])"), "hintPath[0]: must be [x, y, 0]"},
        Broken{"hintRaised", Wrap(kMaps + R"(, "hintPath": [[0, 0, 1], [1, 0, 0]])"), "third coordinate must be 0"},
        Broken{"hintText", Wrap(kMaps + R"(, "hintPath": "none")"), "\"hintPath\" must be an array"},
        Broken{"numberBeyondDouble", R"({"mode": "Star", "size": 1e999, "targetMove": 0, "maps": [], "hintPath": []})", "number overflow parsing '1e999'"},
        Broken{"hintFarOutside", Wrap(kMaps + R"(, "hintPath": [[0, 0, 0], [1e300, 0, 0]])"), "hintPath[1]: cell (1e+300, 0) is outside the 3x3 board"},
        Broken{"hintFarNegative", Wrap(kMaps + R"(, "hintPath": [[0, -1e19, 0], [0, 0, 0]])"), "hintPath[0]: cell (0, -1e+19) is outside"},
        Broken{"hintLongerThanBoard", R"({"mode": "Star", "size": 2, "targetMove": 0, "maps": [], "hintPath": [[0, 0, 0], [1, 0, 0], [1, 1, 0], [0, 1, 0], [0, 0, 0]]})", "hintPath has 5 cells, more than the 4 cells of a 2x2 board"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
