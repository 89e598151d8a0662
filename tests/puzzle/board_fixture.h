// A board in a bare test scene: catalog, board frame and layers, header slots, counters and history buttons,
// plus hand-made levels and a drag driver that feeds a tile the pointer events a finger would.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "flow/c_player_prefs.h"
#include "flow/prefs.h"
#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/store/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/resources.h"
#include "platform/ui/text.h"
#include "puzzle/board.h"
#include "puzzle/level_lookup.h"
#include "puzzle/mono_utils.h"
#include "puzzle/piece_templates.h"
#include "puzzle/rules/level.h"
#include "puzzle/tile.h"

namespace puzzle_test {

inline rules::TileP T(rules::TileType type, std::initializer_list<rules::TilePath> paths, bool star = false) {
  return rules::TileP{type, std::vector<rules::TilePath>(paths), star};
}
inline rules::TileP Empty() { return rules::TileP{}; }

constexpr rules::TilePath U = rules::TilePath::Up, D = rules::TilePath::Down, L = rules::TilePath::Left,
                          R = rules::TilePath::Right;
constexpr rules::TileType Start = rules::TileType::Start, Goal = rules::TileType::Goal,
                          Normal = rules::TileType::Normal, Fixed = rules::TileType::Fixed;

// A level being set up by a test (LevelPtr, the looked-up kind, is read-only).
using LevelDraft = std::shared_ptr<rules::Level>;

// Rows are given top row first, as the board is seen; `maps` runs from the bottom row.
inline LevelDraft MakeLevel(int size, std::vector<std::vector<rules::TileP>> rowsTopFirst, int targetMove = 0,
                          rules::LevelMode mode = rules::LevelMode::Classic) {
  auto level = std::make_shared<rules::Level>();
  level->size = size;
  level->mode = mode;
  level->targetMove = targetMove;
  for (auto it = rowsTopFirst.rbegin(); it != rowsTopFirst.rend(); ++it)
    for (const rules::TileP& t : *it) level->maps.push_back(t);
  return level;
}

// Start (0,0) right, Goal (2,0) left; a straight left-right piece at (1,1) completes the path by sliding down.
// A second piece (up-down, at (2,2)) lets move counts of either parity be played.
inline LevelDraft LineLevel(int targetMove = 0, rules::LevelMode mode = rules::LevelMode::Classic, bool stars = false) {
  return MakeLevel(3,
                   {{Empty(), Empty(), T(Normal, {U, D}, stars)},
                    {Empty(), T(Normal, {L, R}, stars), Empty()},
                    {T(Start, {R}, stars), Empty(), T(Goal, {L})}},
                   targetMove, mode);
}

class BoardTest : public ::testing::Test {
 protected:
  static constexpr float kBoard = 660;

  void SetUp() override {
    tp::PlayerPrefs::Install(nullptr);
    tp::Camera::main().SetWindowSize(720, 1280);
    tp::Resources::SetAssetsDir(TILEPATH_ASSETS_DIR);
    puzzle::ClearLevelCache();
    engine_ = std::make_unique<tp::Engine>();
    root_ = engine_->persistentRoot().CreateChild("Canvas");
    root_->SetSize({720, 1280});

    auto* catalogObject = root_->CreateChild("Catalog");
    catalog_ = catalogObject->AddComponent<puzzle::MonoUtils>();
    puzzle::pieces::InstallStandardPieces(*catalog_);

    header_ = root_->CreateChild("Header");
    header_->SetLocalPosition({0, 500, 0});
    for (int i = 0; i < 3; ++i) {
      auto* slot = header_->CreateChild("Slot" + std::to_string(i));
      slot->SetLocalPosition({-100.0f + 100.0f * static_cast<float>(i), 0, 0});
      slot->SetActive(false);
      slots_.push_back(slot);
    }

    // Built inactive and switched on once its fields are set, as a scene comes alive.
    boardObject_ = root_->CreateChild("Board");
    boardObject_->SetActive(false);
    boardObject_->SetSize({kBoard, kBoard});
    boardObject_->SetPivot({0, 0});
    boardObject_->SetLocalPosition({-kBoard / 2, -kBoard / 2, 0});
    auto* cells = boardObject_->CreateChild("Cells");
    auto* hints = boardObject_->CreateChild("HintRegion");
    auto* balls = boardObject_->CreateChild("BallRegion");
    auto* flying = root_->CreateChild("StarFlyingRegion");

    board_ = boardObject_->AddComponent<puzzle::Board>();
    board_->cellRegion = cells;
    board_->hintRegion = hints;
    board_->ballRegion = balls;
    board_->starFlyingRegion = flying;
    for (auto* s : slots_) board_->headerStarTransforms.emplace_back(s);
    board_->currentMoveText = Label("Moves");
    board_->targetMoveText = Label("Target");
    board_->bestMoveText = Label("Best");
    board_->worldNameText = Label("World");
    board_->levelNameText = Label("Level");
    board_->Text_Hint = Label("HintCount");
    board_->undoButton = root_->CreateChild("Undo")->AddComponent<tp::Button>();
    board_->redoButton = root_->CreateChild("Redo")->AddComponent<tp::Button>();
    boardObject_->SetActive(true);
  }

  void TearDown() override {
    engine_.reset();
    puzzle::ClearLevelCache();
  }

  tp::Text* Label(const std::string& name) { return root_->CreateChild(name)->AddComponent<tp::Text>(); }

  // Loads the level, with the names and the stored best a game screen hands over, and runs the frames in
  // which the board and its pieces start.
  void Load(rules::LevelPtr level) {
    level_ = level;
    board_->LoadLevel(std::move(level),
                      {flow::Prefs::currentWorld(), flow::Prefs::currentLevel(), flow::Prefs::bestMove()});
    engine_->StepFrames(1);
  }

  puzzle::Tile* At(int x, int y) const { return board_->GetTile({static_cast<float>(x), static_cast<float>(y), 0}); }
  float W() const { return board_->cellWidth(); }

  // Pointer events at a world-unit offset from where the finger went down.
  static tp::PointerEventData Pointer(tp::Vec2 worldOffset) {
    tp::PointerEventData e;
    const tp::Vec2 canvas{worldOffset.x * 100, worldOffset.y * 100};
    e.position = tp::Camera::main().CanvasToScreen(canvas);
    e.canvasPosition = canvas;
    return e;
  }
  void BeginDrag(puzzle::Tile* t) {
    auto e = Pointer({0, 0});
    t->OnBeginDrag(e);
  }
  void DragTo(puzzle::Tile* t, tp::Vec2 worldOffset) {
    auto e = Pointer(worldOffset);
    t->OnDrag(e);
  }
  void EndDrag(puzzle::Tile* t, tp::Vec2 worldOffset) {
    auto e = Pointer(worldOffset);
    t->OnEndDrag(e);
  }
  // A firm drag of one cell's width in a direction, then the frames the slide takes.
  void Swipe(int x, int y, rules::TilePath dir) {
    puzzle::Tile* t = At(x, y);
    ASSERT_NE(t, nullptr) << "no tile at " << x << "," << y;
    const tp::Vec3 v = rules::GetPathVector(dir);
    BeginDrag(t);
    engine_->StepFrames(1);
    DragTo(t, {v.x * 0.5f, v.y * 0.5f});
    EndDrag(t, {v.x * 0.5f, v.y * 0.5f});
    engine_->StepFrames(3);
  }

  std::unique_ptr<tp::Engine> engine_;
  tp::GameObject* root_ = nullptr;
  tp::GameObject* header_ = nullptr;
  tp::GameObject* boardObject_ = nullptr;
  std::vector<tp::GameObject*> slots_;
  puzzle::MonoUtils* catalog_ = nullptr;
  puzzle::Board* board_ = nullptr;
  rules::LevelPtr level_;
};

}  // namespace puzzle_test
