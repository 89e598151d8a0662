// BoardEditor: the level editor's board. The designer selects cells, puts palette tiles and stars on them,
// records the solved path as the hint route, scrambles the board by dragging (each drag raises the target
// once a route exists) and saves the level to its file. What is edited lives in an EditedLevel; the tiles,
// stars and hint cells here only show it.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editor/edited_level.h"
#include "editor/level_store.h"
#include "editor/solve_report.h"
#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"
#include "platform/engine/result.h"
#include "platform/engine/vec.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "puzzle/rules/level.h"
#include "puzzle/tile.h"
#include "puzzle/tile_board.h"
#include "puzzle/tile_hint.h"

class BoardEditor : public TileBoard, public tp::IPointerDownHandler {
 public:
  static inline tp::InstanceRef<BoardEditor> instance;

  // The right mouse button opens the palette this much later (seconds).
  static constexpr float kPaletteDelay = 0.1f;
  // Board sizes the level files and the pictures exist for.
  static constexpr int kMinSize = 2, kMaxSize = 10;

  std::map<rules::Cell, tp::Handle<TileHint>, CellLess> hints;
  float tileWidth = 0;
  tp::Handle<tp::GameObject> backsRegion, tilesRegion;
  tp::Template backTilePrefab, selectedTilePrefab, tilePrefab;
  tp::Handle<tp::GameObject> listTilesScreen, listHintsScreen;
  tp::Handle<tp::Text> addTileText, addStarText;
  // The controls' target-move field (the board raises the target by writing into it).
  tp::Handle<tp::InputField> targetMoveInput;
  tp::Handle<tp::GameObject> buttonAddStar;
  tp::Handle<tp::GameObject> gridTiles;
  tp::Handle<tp::GameObject> selectedTile;
  tp::Vec3 selectedPosition{};
  bool addLevel = false;
  bool loadLevel = false;
  // Set by the first generated route; from then on every drag raises the target. Never cleared.
  bool hintGenerated = false;
  // The level as it was last loaded or saved (a new level: as it was added).
  std::shared_ptr<const Level> level;

  // Beyond the board itself: the show/hide button's caption, the line naming the level being edited, the
  // solver's verdict after a save, and the note shown while there is no board.
  tp::Handle<tp::Text> showHintText, editingText, solveText;
  tp::Handle<tp::GameObject> emptyBoardNote;
  // The level-path and verdict labels keep to one line above the board, shrinking their font down to this.
  static constexpr float kStatusFontSize = 22, kStatusMinFontSize = 14;

  // ---- adding and loading (called by the controls, which report a refusal) ----------------------------------
  // A new level for `place`, `boardSize` cells a side (refused outside kMinSize..kMaxSize).
  tp::Status AddLevel(const LevelPlace& place, int boardSize);
  // The level read from `place`; refused when there is none or the editor cannot hold it.
  tp::Status LoadLevel(std::shared_ptr<const Level> level, const LevelPlace& place);
  const LevelPlace& place() const { return place_; }
  // True when a level has been added or loaded; otherwise says so and answers false.
  bool CheckAddorLoadLevel() const;
  // The level being edited; nullptr before the first add or load.
  const editor::EditedLevel* model() const { return model_ ? &*model_ : nullptr; }
  // Edits made since the level was added, loaded or saved (a target typed in the controls counts).
  bool HasUnsavedEdits() const;

  // ---- cells, palette and stars -------------------------------------------------------------------------
  // Selects the cell under a press at `canvas` (canvas units).
  void SelectCellAt(tp::Vec2 canvas);
  void SelectCell(tp::Vec3 cell);
  void UpdateAddTileText();
  void UpdateAddStarText();
  void OpenListTileScreen();
  void CloseListTileScreen();
  void OpenListHintScreen();
  void CloseListHintScreen();
  // Palette entry i (child i of gridTiles) was chosen for the selected cell.
  void OnTileSelected(int i);
  void AddStar();
  int GetNumStarAdded() const;

  // ---- route and hints ----------------------------------------------------------------------------------
  bool CheckConnected();
  void GenerateHintPath();
  void AddHint();
  void RemoveHint();
  void ShowHint();
  void HideHint() override;
  void ToggleHint();
  // The route as it would be saved: the hint cells in the order they were made.
  std::vector<tp::Vec3> HintRoute() const;

  // ---- saving ---------------------------------------------------------------------------------------------
  // Writes the level. A level the game could not be won on is saved only when save is pressed a second time
  // with no edit in between; until then it says why and how to save anyway.
  void SaveLevel();
  bool saveAwaitsConfirm() const { return model_ && confirmRevision_ == model_->revision(); }

  // ---- the board (tiles by cell, slides and moves come from TileBoard, as on the play board) ----------------
  TileHint* GetHint(tp::Vec3 cell) const;
  float cellWidth() const override { return tileWidth; }
  void OnMoveTileComplete(Tile* tile, tp::Vec3 newPosition) override;

  // IPointerDownHandler: a press on the board selects a cell.
  void OnPointerDown(tp::PointerEventData& e) override;

  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 protected:
  // A drag follows the edited level's rule (a Normal tile into a free cell), not the pieces on the board.
  bool CanSlide(rules::Cell from, TilePath direction) const override;
  // The editor's tiles are named by the cell they stand on.
  void OnTileCellChanged(Tile& tile, rules::Cell cell) override;

 private:
  bool hasBoard() const { return tileWidth > 0; }
  void ResetVariables();
  void LoadBaseBoard();
  Tile* CreateTile(tp::Vec3 cell, const TileP& description);
  // Makes the pieces in `cell` show what the model holds there (tile, picture, star).
  void ShowCell(rules::Cell cell);
  void ShowStartAndGoal();
  void BuildRouteHints(const std::vector<tp::Vec3>& route);
  TileHint* MakeHandHint(rules::Cell cell);
  // Says what an edit answered; a silent success clears an earlier message.
  static void Tell(const editor::EditResult& result);
  void SetTargetText(int value);
  int ControlsTargetMove() const;
  void ShowSolveResult(const SolveReport& report);
  void ShowEditing(bool isNew);

  LevelPlace place_;
  std::optional<editor::EditedLevel> model_;
  // The model revision a refused save asked to confirm; a second save at the same revision writes it.
  int confirmRevision_ = -1;
};
