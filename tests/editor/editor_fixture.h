// The real editor scene in a test engine, over a scratch assets folder: open it, type, tap, press cells, drag
// tiles and press keys through the input queue, and place palette tiles by their catalog index.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "editor/board_editor.h"
#include "editor/editor_message_line.h"
#include "editor/level_editor_controller.h"
#include "editor/palette.h"
#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/store/player_prefs.h"
#include "platform/ui/event_system.h"
#include "platform/ui/resources.h"
#include "puzzle/level_lookup.h"
#include "puzzle/mono_utils.h"
#include "puzzle/temp_assets.h"
#include "scenes/editor_scene.h"
#include "support/scene_index.h"

namespace editor_test {

using puzzle_test::TempAssets;

// Catalog indices (the standard catalog order, src/puzzle/mono_utils.h).
namespace cat {
constexpr int kUpDown = 0, kLeftRight = 1, kUpLeft = 2, kUpRight = 3, kDownLeft = 4, kDownRight = 5;
constexpr int kFixedUpDown = 6;
constexpr int kStartUp = 12, kStartDown = 13, kStartLeft = 14, kStartRight = 15;
constexpr int kGoalUp = 16, kGoalDown = 17, kGoalLeft = 18, kGoalRight = 19;
constexpr int kBlank = 20;
}  // namespace cat

class EditorTest : public ::testing::Test {
 public:
  void SetUp() override {
    if (!std::filesystem::exists(std::string(TILEPATH_ASSETS_DIR) + "/sprites/board4/cell_editor.png"))
      GTEST_SKIP() << "the generated sprites are not built";
    tp::PlayerPrefs::Install(nullptr);
    tp::Input::Reset();
    tp::Camera::main().SetWindowSize(720, 1280);
    tp::Resources::SetAssetsDir(assets_.path());
    puzzle::ClearLevelCache();
    engine_ = std::make_unique<tp::Engine>();
    tp::EventSystem::Install(*engine_);
    scenes::RegisterEditorScene(engine_->scenes());
  }
  void TearDown() override {
    engine_.reset();
    tp::Input::Reset();
    puzzle::ClearLevelCache();
    tp::Resources::SetAssetsDir(TILEPATH_ASSETS_DIR);
  }

  // Loads the editor scene (settings and level files prepared before count as the state at opening).
  void Open() {
    ASSERT_TRUE(engine_->scenes().LoadScene(support::screens::kEditor));
    engine_->StepFrames(2);
    ASSERT_TRUE(editor::BoardEditor::instance);
    ASSERT_TRUE(editor::LevelEditorController::instance);
  }

  editor::BoardEditor& board() const { return *editor::BoardEditor::instance.get(); }
  editor::LevelEditorController& controls() const { return *editor::LevelEditorController::instance.get(); }
  tp::GameObject* Find(const std::string& path) const { return engine_->scenes().activeRoot()->Find(path); }
  tp::InputField* Field(const std::string& name) const {
    tp::GameObject* o = Find("Canvas/Editor/Controls/" + name);
    return o ? o->GetComponent<tp::InputField>() : nullptr;
  }
  std::string FieldText(const std::string& name) const {
    tp::InputField* f = Field(name);
    return f ? f->text() : "<missing>";
  }
  std::string LoadLabel() const { return controls().loadLevelText->text(); }

  // ---- input through the queue ------------------------------------------------------------------------------
  void Pointer(tp::InputEvent::Type type, tp::Vec2 canvas, int button = 0) {
    tp::InputEvent e;
    e.type = type;
    e.screen = tp::Camera::main().CanvasToScreen(canvas);
    e.button = button;
    tp::Input::Feed(e);
    engine_->StepFrames(1);
  }
  void TapAt(tp::Vec2 canvas, int button = 0) {
    Pointer(tp::InputEvent::Type::PointerDown, canvas, button);
    Pointer(tp::InputEvent::Type::PointerUp, canvas, button);
  }
  void Tap(const std::string& path) {
    tp::GameObject* o = Find(path);
    ASSERT_NE(o, nullptr) << path;
    TapAt(o->position().xy());
  }
  void Key(tp::Key key) {
    tp::InputEvent e;
    e.type = tp::InputEvent::Type::KeyDown;
    e.key = key;
    tp::Input::Feed(e);
    engine_->StepFrames(1);
  }
  void TypeText(const std::string& text) {
    tp::InputEvent e;
    e.type = tp::InputEvent::Type::Text;
    e.text = text;
    tp::Input::Feed(e);
    engine_->StepFrames(1);
  }

  // ---- the board ----------------------------------------------------------------------------------------------
  // A point of the board frame (origin at the board's lower-left corner) on the canvas.
  tp::Vec2 BoardPoint(float x, float y) const {
    return board().rt->WorldMatrix().Apply(tp::Vec2{x, y} + board().rt->RectMin());
  }
  tp::Vec2 CellPoint(int x, int y) const {
    const float w = board().tileWidth;
    return BoardPoint((static_cast<float>(x) + 0.5f) * w, (static_cast<float>(y) + 0.5f) * w);
  }
  void PressCell(int x, int y) { TapAt(CellPoint(x, y)); }
  // A finger drag of one cell from (x, y) in `dir`, then the frames the slide takes.
  void DragTile(int x, int y, rules::TilePath dir) {
    const tp::Vec3 v = rules::GetPathVector(dir);
    const tp::Vec2 from = CellPoint(x, y);
    const float w = board().tileWidth;
    Pointer(tp::InputEvent::Type::PointerDown, from);
    for (int i = 1; i <= 4; ++i) {
      const float f = 0.5f * w * static_cast<float>(i) / 4;
      Pointer(tp::InputEvent::Type::PointerMove, from + tp::Vec2{v.x * f, v.y * f});
    }
    Pointer(tp::InputEvent::Type::PointerUp, from + tp::Vec2{v.x * 0.5f * w, v.y * 0.5f * w});
    engine_->StepFrames(3);
  }

  // Types the place and size and presses the load button ("add" for a new place).
  void AddOrLoad(rules::LevelMode mode, int world, int level, int size = 4) {
    controls().modeDropdown->SetValue(mode == rules::LevelMode::Star ? 1 : 0);
    Field("WorldInput")->SetText(std::to_string(world));
    Field("LevelInput")->SetText(std::to_string(level));
    Field("BoardSizeInput")->SetText(std::to_string(size));
    Tap("Canvas/Editor/Controls/LoadButton");
    engine_->StepFrames(1);
  }

  // The palette entry that places catalog tile `k` (palette::kDelete for the delete entry).
  int EntryOf(int k) const {
    tp::GameObject* grid = board().gridTiles.get();
    for (int i = 0; i < grid->childCount(); ++i)
      if (grid->GetChild(i)->GetComponent<editor::PaletteEntry>()->catalogIndex == k) return i;
    ADD_FAILURE() << "no palette entry for catalog tile " << k;
    return -1;
  }
  // Selects (x, y) and chooses catalog tile k for it.
  void Put(int x, int y, int k) {
    board().SelectCell({static_cast<float>(x), static_cast<float>(y), 0});
    board().OnTileSelected(EntryOf(k));
  }
  puzzle::Tile* At(int x, int y) const { return board().GetTile({static_cast<float>(x), static_cast<float>(y), 0}); }
  void StarAt(int x, int y) {
    board().SelectCell({static_cast<float>(x), static_cast<float>(y), 0});
    board().AddStar();
  }

  // Start (0,0) right, a straight piece (1,0), Goal (2,0) left: the shortest connected route.
  void PlaceLine() {
    Put(0, 0, cat::kStartRight);
    Put(1, 0, cat::kLeftRight);
    Put(2, 0, cat::kGoalLeft);
  }

  std::string FileOf(rules::LevelMode mode, int world, int level) const {
    return editor::LevelPlace{mode, world, level}.FilePath();
  }

  TempAssets assets_;
  std::unique_ptr<tp::Engine> engine_;
};

}  // namespace editor_test
