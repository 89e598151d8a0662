// The tile catalog and level lookup: picture pairing by type and opening set (order ignored), the catalog
// order, every picture present for every board size, and GetLevel over good, broken and missing files.
#include "board_fixture.h"

#include "temp_assets.h"

using rules::LevelMode;
using rules::LevelPtr;
using rules::TileP;
using puzzle::MonoUtils;

namespace puzzle_test {
namespace {

// The order matters because a lookup returns an index that is then used on tileSpriteNames. The 21
// entries are six Normal, six Fixed, four Start, four Goal and the blank Fixed piece.
TEST(Catalog, OrderNormalFixedStartGoalBlank) {
  MonoUtils catalog;
  catalog.BuildStandardCatalog();
  ASSERT_EQ(catalog.tilePs.size(), 21u);
  const std::vector<std::string> expected = {
      "normal_up_down", "normal_left_right", "normal_up_left", "normal_up_right", "normal_down_left",
      "normal_down_right", "fixed_up_down", "fixed_left_right", "fixed_up_left", "fixed_up_right",
      "fixed_down_left", "fixed_down_right", "start_up", "start_down", "start_left", "start_right",
      "goal_up", "goal_down", "goal_left", "goal_right", "fixed_blank"};
  EXPECT_EQ(catalog.tileSpriteNames, expected);
  // Ten is the number of sets of one or two directions out of four: 4 singles + 6 pairs.
  EXPECT_EQ(catalog.hintSpriteNames.size(), 10u);
  EXPECT_EQ(catalog.hintSpriteNames[0], "hint_up");
  EXPECT_EQ(catalog.hintSpriteNames[9], "hint_down_right");
}

TEST(Catalog, LookupsIgnoreOrderButNotType) {
  MonoUtils catalog;
  catalog.BuildStandardCatalog();
  // A failed lookup gives a negative index, which must be caught before the cast to size_t turns
  // it into a huge one.
  auto name = [&](const TileP& p) {
    const int i = catalog.FindTile(p);
    return i < 0 ? std::string("none") : catalog.tileSpriteNames[size_t(i)];
  };
  EXPECT_EQ(name(T(Normal, {L, U})), "normal_up_left");
  EXPECT_EQ(name(T(Normal, {U, L})), "normal_up_left");
  EXPECT_EQ(name(T(Fixed, {L, U})), "fixed_up_left");
  EXPECT_EQ(name(T(Goal, {D})), "goal_down");
  EXPECT_EQ(name(T(Fixed, {})), "fixed_blank");
  EXPECT_EQ(name(T(Normal, {U})), "none") << "a one-opening Normal piece is not in the set";
  // The opening set has to match exactly: {U, D, L} contains the known pair {U, D} and still finds
  // nothing.
  EXPECT_EQ(name(T(Normal, {U, D, L})), "none");
  const int hint = catalog.FindHint({{0, -1, 0}, {1, 0, 0}});
  ASSERT_GE(hint, 0);
  EXPECT_EQ(catalog.hintSpriteNames[size_t(hint)], "hint_down_right");
  EXPECT_EQ(catalog.FindHint({{1, 0, 0}, {0, -1, 0}}), hint);
}

TEST(Catalog, EveryPictureExistsForEveryBoardSize) {
  tp::Resources::SetAssetsDir(TILEPATH_ASSETS_DIR);
  // The capture starts before the first picture is asked for, so the zero-warning check at the end
  // covers every size in the loop.
  tp::LogCapture log;
  MonoUtils catalog;
  catalog.BuildStandardCatalog();
  for (int size = 2; size <= 10; ++size) {
    catalog.UseBoardSize(size);
    for (size_t i = 0; i < catalog.tileSprites.size(); ++i)
      EXPECT_TRUE(catalog.tileSprites[i]) << "board" << size << "/" << catalog.tileSpriteNames[i];
    for (size_t i = 0; i < catalog.hintSprites.size(); ++i)
      EXPECT_TRUE(catalog.hintSprites[i]) << "board" << size << "/" << catalog.hintSpriteNames[i];
    for (const char* piece : {"ball", "star", "cell_empty"})
      EXPECT_TRUE(catalog.BoardSprite(piece)) << "board" << size << "/" << piece;
  }
  EXPECT_EQ(log.Count(tp::LogLevel::Warning), 0u);
}

TEST(LevelLookup, GoodBrokenAndMissingFiles) {
  TempAssets assets;
  tp::Resources::SetAssetsDir(assets.path());
  // Levels cached by an earlier test would otherwise be returned in place of the files written
  // here.
  puzzle::ClearLevelCache();
  assets.WriteLevel(*LineLevel(6), LevelMode::Classic, 2, 15);
  // The JSON stops right after "size", so the file exists but cannot be parsed.
  assets.WriteText("levels/Star/World_0/Level_1.json", "{\"mode\": \"Star\", \"size\": ");

  LevelPtr good = puzzle::GetLevel("Classic", 2, 15);
  ASSERT_TRUE(good);
  EXPECT_EQ(good->targetMove, 6);
  EXPECT_EQ(puzzle::GetLevel("Classic", 2, 15), good) << "one shared record";

  // Each entry fails differently: a file cut short, a file that was never written and a mode that
  // is not known.
  struct Bad {
    const char* mode;
    int world, level;
    const char* named;  // what the error line names
  } bad[] = {{"Star", 0, 1, "Star/World_0/Level_1.json"},
             {"Classic", 0, 0, "Classic/World_0/Level_0.json"},
             {"Arcade", 0, 0, "Arcade"}};
  for (const Bad& b : bad) {
    // A fresh capture per case makes the count exact: one failed lookup logs one error, and it
    // names the file or mode at fault.
    tp::LogCapture log;
    EXPECT_EQ(puzzle::GetLevel(b.mode, b.world, b.level), nullptr) << b.named;
    EXPECT_EQ(log.Count(tp::LogLevel::Error), 1u) << b.named;
    EXPECT_TRUE(log.Contains(b.named)) << b.named;
  }
  // This test has no fixture to tidy up after it, so it drops its own cached levels before the
  // temporary files go.
  puzzle::ClearLevelCache();
}

}  // namespace
}  // namespace puzzle_test
