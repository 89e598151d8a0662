// BoardEditor: the level editor's board. The designer selects cells, puts palette tiles and stars on them,
// records the solved path as the hint route, scrambles the board by dragging (each drag raises the target
// once a route exists) and saves the level to its file.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "editor/level_store.h"
#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"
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
  LevelPtr level;

  // Beyond the board itself: the show/hide button's caption, the line naming the level being edited, the
  // solver's verdict after a save, and the note shown while there is no board.
  tp::Handle<tp::Text> showHintText, editingText, solveText;
  tp::Handle<tp::GameObject> emptyBoardNote;

  // ---- adding and loading (called by the controls) --------------------------------------------------------
  // A new level for `place`, `boardSize` cells a side (refused outside kMinSize..kMaxSize).
  bool AddLevel(const LevelPlace& place, int boardSize);
  // The level read from `place`.
  bool LoadLevel(LevelPtr level, const LevelPlace& place);
  const LevelPlace& place() const { return place_; }
  // True when a level has been added or loaded; otherwise says so and answers false.
  bool CheckAddorLoadLevel() const;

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
  // The route as it would be saved: the cells of the live hint cells, in child order.
  std::vector<tp::Vec3> HintRoute() const;

  // ---- saving ---------------------------------------------------------------------------------------------
  void SaveLevel();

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
  // The editor's tiles are named by the cell they stand on.
  void OnTileCellChanged(Tile& tile) override;

 private:
  bool hasBoard() const { return tileWidth > 0; }
  void ResetVariables();
  void LoadBaseBoard();
  Tile* CreateTile(tp::Vec3 cell, const TileP& description);
  void BuildRouteHints(const std::vector<tp::Vec3>& route);
  void SetTargetText(int value);
  int ControlsTargetMove() const;
  void ShowSolveResult();
  void ShowEditing(bool isNew);

  LevelPlace place_;
};
