// `tilepath --editor`: the whole program opens the editor scene, and a designer's script of taps, typing and a
// drag builds, scrambles and saves a level into (a scratch copy of) the assets folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/application.h"
#include "app/harness.h"
#include "editor/editor_message_line.h"
#include "puzzle/level_lookup.h"
#include "puzzle/rules/level_file.h"
#include "puzzle/temp_assets.h"

namespace {

TEST(EditorAppTest, EditorFlagOpensTheEditorWhereAScriptBuildsAndSavesALevel) {
  if (!std::filesystem::exists(std::string(TILEPATH_ASSETS_DIR) + "/sprites/board3/cell_editor.png"))
    GTEST_SKIP() << "the generated sprites are not built";
  puzzle_test::TempAssets assets;
  app::Options o;
  o.headless = true;
  o.editor = true;
  o.assetsDir = assets.path();
  o.dataDir = assets.path() + "/data";
  o.drawOnDemand = true;  // nothing here looks at pixels
  std::string error;
  auto game = app::App::Create(o, error);
  ASSERT_TRUE(game) << error;
  app::Harness harness(*game);

  // A 3x3 board: cell (x, y) is centred at (-220 + 220x, -240 + 220y) on the canvas. Palette entries: 16 Start
  // right, 2 the left-right piece, 20 Goal left.
  const char* script = R"(expect-scene 5
tap Canvas/Editor/Controls/LevelInput
key backspace
type 7
tap Canvas/Editor/Controls/BoardSizeInput
key backspace
type 3
tap Canvas/Editor/Controls/LoadButton
tap -220 -240
tap Canvas/Editor/AddTileButton
tap Canvas/TilePalette/Card/Grid/Entry_16
tap 0 -240
tap Canvas/Editor/AddTileButton
tap Canvas/TilePalette/Card/Grid/Entry_2
tap 220 -240
tap Canvas/Editor/AddTileButton
tap Canvas/TilePalette/Card/Grid/Entry_20
tap Canvas/Editor/GenerateHintButton
drag 0 -240 0 -20 0.2
tap Canvas/Editor/SaveButton
expect-setting level_editor_level_index 7
expect-setting level_editor_board_size 3
)";
  ASSERT_EQ(harness.RunScript(script), "");
  ASSERT_TRUE(EditorMessageLine::instance);
  EXPECT_EQ(EditorMessageLine::instance->shown(), "SAVED");

  const auto file = rules::LoadLevelFile(assets.path() + "/levels/Classic/World_0/Level_7.json");
  ASSERT_TRUE(file.ok()) << file.error();
  EXPECT_EQ(file.value()->size, 3);
  EXPECT_EQ(file.value()->targetMove, 1);
  EXPECT_EQ(file.value()->maps[4].type, TileType::Normal);
  EXPECT_EQ(file.value()->hintPath.size(), 3u);
  EXPECT_EQ(harness.Find("Canvas/Editor/Controls/LoadButton/Label")->GetComponent<tp::Text>()->text(), "load");
  EXPECT_EQ(harness.Find("Canvas/Editor/Solve")->GetComponent<tp::Text>()->text(), "optimal 1 / target 1");
  game.reset();
  Marlune::Utils::ClearLevelCache();
}

}  // namespace
