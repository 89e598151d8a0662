// The game scene: the objects the harness taps exist under their paths, a level starts through the real
// controller, a tap on the hint button reveals the route, and the screen renders
// (to docs/screenshots/game-board.png under the docs label).
#include "board_fixture.h"

#include "flow/main_controller.h"
#include "flow/sound.h"
#include "platform/engine/input.h"
#include "platform/ui/event_system.h"
#include "platform/ui/renderer.h"
#include "scenes/game_scene.h"
#include "support/scene_index.h"
#include "temp_assets.h"

namespace puzzle_test {
namespace {

// A 5x5 Star level in the spirit of the contact sheet: the route bends down the middle and up the right,
// where one straight piece is still missing.
LevelPtr ShowcaseLevel() {
  auto level = MakeLevel(5,
                         {{T(Start, {R}), T(Normal, {L, R}), T(Normal, {L, D}), T(Fixed, {}), T(Goal, {D})},
                          {T(Normal, {D, R}), Empty(), T(Normal, {U, D}, true), T(Fixed, {U, D}), Empty()},
                          {T(Normal, {U, D}), T(Normal, {D, R}), T(Normal, {U, R}), T(Fixed, {L, R}),
                           T(Normal, {L, U}, true)},
                          {T(Fixed, {U, R}), T(Normal, {U, L}), T(Normal, {L, R}), T(Normal, {D, L}), T(Normal, {U, D})},
                          {T(Normal, {U, R}, true), T(Normal, {L, R}), T(Fixed, {U, L}), T(Normal, {U, D}),
                           T(Normal, {U, L})}},
                         0, LevelMode::Star);
  level->hintPath = {{0, 4, 0}, {1, 4, 0}, {2, 4, 0}, {2, 3, 0}, {2, 2, 0},
                     {3, 2, 0}, {4, 2, 0}, {4, 3, 0}, {4, 4, 0}};
  return level;
}

class GameSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(std::string(TILEPATH_ASSETS_DIR) + "/sprites/board5/normal_up_down.png"))
      GTEST_SKIP() << "the generated sprites are not built";
    tp::PlayerPrefs::Install(nullptr);
    tp::Camera::main().SetWindowSize(720, 1280);
    Marlune::Utils::ClearLevelCache();
    Prefs::SetCurrentMode("Star");
    Prefs::SetCurrentWorld(0);
    Prefs::SetCurrentLevel(11);
    assets_.WriteLevel(*ShowcaseLevel(), LevelMode::Star, 0, 11);
    tp::Resources::SetAssetsDir(assets_.path());
    engine_ = std::make_unique<tp::Engine>();
    renderer_ = tp::Renderer::CreateHeadless(720, 1280);
    ASSERT_NE(renderer_, nullptr);
    renderer_->Install(*engine_);
    tp::EventSystem::Install(*engine_);
    scenes::RegisterGameScene(engine_->scenes());
    ASSERT_TRUE(engine_->scenes().LoadScene(screens::kGame));
    engine_->StepFrames(2);
  }
  void TearDown() override {
    renderer_.reset();
    engine_.reset();
    Marlune::Utils::ClearLevelCache();
    tp::Resources::SetAssetsDir(TILEPATH_ASSETS_DIR);
  }

  tp::GameObject* Find(const std::string& path) const { return engine_->scenes().activeRoot()->Find(path); }
  void Tap(const std::string& path) {
    tp::GameObject* o = Find(path);
    ASSERT_NE(o, nullptr) << path;
    tp::InputEvent e;
    e.screen = tp::Camera::main().CanvasToScreen(o->position().xy());
    e.type = tp::InputEvent::Type::PointerDown;
    tp::Input::Feed(e);
    engine_->StepFrames(1);
    e.type = tp::InputEvent::Type::PointerUp;
    tp::Input::Feed(e);
    engine_->StepFrames(1);
  }
  void PlayAMoveAndAHint(const std::string& out);
  static std::string TextAt(tp::GameObject* o) { return o ? o->GetComponent<tp::Text>()->text() : "<missing>"; }

  TempAssets assets_;
  std::unique_ptr<tp::Engine> engine_;
  std::unique_ptr<tp::Renderer> renderer_;
};

TEST_F(GameSceneTest, LayoutStartsTheCurrentLevel) {
  for (const char* path : {"Canvas/Game/UndoButton", "Canvas/Game/RedoButton", "Canvas/Game/HintButton",
                           "Canvas/Game/SkipButton", "Canvas/Game/PauseButton", "Canvas/Game/HintButton/HintCount",
                           "Canvas/Game/Header/WorldName", "Canvas/Game/Header/LevelName",
                           "Canvas/Game/Header/Stars/Slot2/Star", "Canvas/Game/Counters/Moves/Value",
                           "Canvas/Game/Counters/Target/Value", "Canvas/Game/Counters/Best/Value",
                           "Canvas/Game/BoardTray/Board", "Canvas/StarFlyingRegion"})
    EXPECT_NE(Find(path), nullptr) << path;
  ASSERT_TRUE(Board::instance);
  ASSERT_TRUE(Board::instance->loaded());
  EXPECT_EQ(Board::instance->tiles.size(), 23u);
  EXPECT_EQ(TextAt(Find("Canvas/Game/Header/WorldName")), "World 1");
  EXPECT_EQ(TextAt(Find("Canvas/Game/Header/LevelName")), "Level 12");
  EXPECT_EQ(TextAt(Find("Canvas/Game/Counters/Moves/Value")), "0");
  EXPECT_EQ(TextAt(Find("Canvas/Game/Counters/Target/Value")), "-");
  EXPECT_EQ(TextAt(Find("Canvas/Game/Counters/Best/Value")), "-");
  EXPECT_EQ(TextAt(Find("Canvas/Game/HintButton/HintCount")), "2");
  EXPECT_FALSE(Find("Canvas/Game/Header/Stars/Slot0/Star")->activeSelf());
  // The board is centred on its tray: cell (0,0) sits 10 units inside the tray's lower-left corner.
  const tp::Vec3 cell = Board::instance->GetTile({0, 0, 0})->gameObject()->position();
  EXPECT_NEAR(cell.x, -330 + 66, 1e-3);
  EXPECT_NEAR(cell.y, -20 - 330 + 66, 1e-3);
  EXPECT_EQ(Prefs::continuePlayLevel(), 11);
}

TEST_F(GameSceneTest, ReloadForTheNextLevelKeepsOnePlayerAndBoard) {
  // The next level loads the scene again while the old one is still alive.
  Prefs::SetCurrentLevel(12);
  assets_.WriteLevel(*LineLevel(3), LevelMode::Star, 0, 12);
  const Board* oldBoard = Board::instance.get();
  ASSERT_TRUE(engine_->scenes().LoadScene(screens::kGame));
  engine_->StepFrames(2);
  ASSERT_TRUE(Board::instance);
  EXPECT_NE(Board::instance.get(), oldBoard);
  EXPECT_EQ(Board::instance->tiles.size(), 4u);
  EXPECT_EQ(TextAt(Find("Canvas/Game/Header/LevelName")), "Level 13");
  ASSERT_TRUE(Sound::instance) << "the new screen brought its own sound player";
  EXPECT_EQ(Sound::instance->gameObject()->Path(), "Canvas/Game/Controllers/Sound");
  EXPECT_EQ(Find("Canvas/Game/Controllers/Sound")->GetComponent<Sound>(), Sound::instance.get());
}

// One move by drag, undo, redo and a hint through the screen's buttons, then a picture of the screen in `out`.
void GameSceneTest::PlayAMoveAndAHint(const std::string& out) {
  Board* board = Board::instance.get();
  ASSERT_NE(board, nullptr);
  // One move: the corner piece below the gap slides up into it.
  Tile* piece = board->GetTile({1, 2, 0});
  const tp::Vec2 from = piece->gameObject()->position().xy();
  tp::InputEvent e;
  e.type = tp::InputEvent::Type::PointerDown;
  e.screen = tp::Camera::main().CanvasToScreen(from);
  tp::Input::Feed(e);
  engine_->StepFrames(1);
  for (int i = 1; i <= 5; ++i) {
    e.type = tp::InputEvent::Type::PointerMove;
    e.screen = tp::Camera::main().CanvasToScreen(from + tp::Vec2{0, 14.0f * static_cast<float>(i)});
    tp::Input::Feed(e);
    engine_->StepFrames(1);
  }
  e.type = tp::InputEvent::Type::PointerUp;
  tp::Input::Feed(e);
  engine_->StepFrames(3);
  ASSERT_EQ(board->GetTile({1, 3, 0}), piece);
  EXPECT_EQ(TextAt(Find("Canvas/Game/Counters/Moves/Value")), "1");

  Tap("Canvas/Game/UndoButton");
  EXPECT_EQ(board->currentMove(), 0);
  Tap("Canvas/Game/RedoButton");
  EXPECT_EQ(board->currentMove(), 1);
  EXPECT_FALSE(board->redoButton->interactable());

  Tap("Canvas/Game/HintButton");
  EXPECT_EQ(TextAt(Find("Canvas/Game/HintButton/HintCount")), "1");
  engine_->StepSeconds(1.0);
  EXPECT_TRUE(board->hintShowing);

  auto error = renderer_->SaveScreenshot(out);
  ASSERT_TRUE(error.ok()) << error.error();
  EXPECT_TRUE(std::filesystem::exists(out));
}

TEST_F(GameSceneTest, ButtonsReachTheBoardAndTheScreenRenders) {
  PlayAMoveAndAHint(std::string(TILEPATH_BINARY_DIR) + "/test-screens/game-board.png");
}

// Writes into docs/screenshots, so it runs with the docs label only.
class GameBoardScreenshots : public GameSceneTest {};

TEST_F(GameBoardScreenshots, BoardWithAHint) {
  PlayAMoveAndAHint(std::string(TILEPATH_SOURCE_DIR) + "/docs/screenshots/game-board.png");
}

}  // namespace
}  // namespace puzzle_test
