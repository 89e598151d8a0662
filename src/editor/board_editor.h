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
#include "puzzle/board.h"
#include "puzzle/rules/board_state.h"
#include "puzzle/rules/level.h"
#include "puzzle/tile.h"
#include "puzzle/tile_hint.h"
#include "puzzle/tile_host.h"

class BoardEditor : public TileHost, public tp::IPointerDownHandler {
 public:
  static inline tp::InstanceRef<BoardEditor> instance;

  static constexpr int kMaxStars = 3;
  // The right mouse button opens the palette this much later (seconds).
  static constexpr float kPaletteDelay = 0.1f;
  // Board sizes the level files and the pictures exist for.
  static constexpr int kMinSize = 2, kMaxSize = 10;

  using CellLess = Board::CellLess;

  std::map<rules::Cell, tp::Handle<Tile>, CellLess> tiles;
  std::map<rules::Cell, tp::Handle<TileHint>, CellLess> hints;
  int size = 4;
  float tileWidth = 0;
  tp::Handle<tp::GameObject> backsRegion, tilesRegion, hintRegion;
  tp::Template backTilePrefab, selectedTilePrefab, tilePrefab;
  tp::Handle<tp::GameObject> listTilesScreen, listHintsScreen;
  tp::Handle<tp::Text> addTileText, addStarText;
  // The controls' target-move field (the board raises the target by writing into it).
  tp::Handle<tp::InputField> targetMoveInput;
  tp::Handle<tp::GameObject> buttonAddStar;
  tp::Handle<tp::GameObject> gridTiles;
  // The board rectangle; this object when not set. Its frame has the origin at the lower-left corner.
  tp::Handle<tp::GameObject> rt;
  tp::Handle<tp::GameObject> selectedTile;
  tp::Vec3 selectedPosition{};
  std::vector<tp::Handle<Tile>> pathTiles;
  tp::Handle<Tile> startTile, goalTile;
  int numStarLoaded = 0;
  bool addLevel = false;
  bool loadLevel = false;
  // Set by the first generated route; from then on every drag raises the target. Never cleared.
  bool hintGenerated = false;
  LevelPtr level;
  bool hintShowing = false;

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
  void HideHint();
  void ToggleHint();
  // The route as it would be saved: the cells of the live hint cells, in child order.
  std::vector<tp::Vec3> HintRoute() const;

  // ---- saving ---------------------------------------------------------------------------------------------
  void SaveLevel();

  // ---- the board's rules, as on the play board ------------------------------------------------------------
  Tile* GetTile(tp::Vec3 cell) const;
  TileHint* GetHint(tp::Vec3 cell) const;
  void ChangeTilePosition(Tile* tile, tp::Vec3 newPosition);
  void OnMoveTileComplete(Tile* tile, tp::Vec3 newPosition);
  void SetStarPosition(Tile* tile, tp::GameObject* star) const;
  tp::Vec3 CellCentre(tp::Vec3 cell) const;
  // The pure state of the editor's tiles (cells that a slide is entering count as taken).
  rules::BoardState CurrentState() const;

  // TileHost
  bool CanMove(const Tile& tile, tp::Vec3 direct) const override;
  void OnTileDragBegin(Tile& tile) override;
  void OnTileSlideBegin(Tile& tile, tp::Vec3 targetCell) override;

  // IPointerDownHandler: a press on the board selects a cell.
  void OnPointerDown(tp::PointerEventData& e) override;

  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  tp::GameObject* Frame() const;
  bool hasBoard() const { return tileWidth > 0; }
  void ResetVariables();
  void LoadBaseBoard();
  Tile* CreateTile(tp::Vec3 cell, const TileP& description);
  tp::GameObject* CreateStar(Tile* tile);
  void BuildRouteHints(const std::vector<tp::Vec3>& route);
  void SetTargetText(int value);
  int ControlsTargetMove() const;
  void ShowSolveResult();
  void ShowEditing(bool isNew);

  LevelPlace place_;
  std::vector<std::pair<tp::Handle<Tile>, rules::Cell>> reserved_;
};
