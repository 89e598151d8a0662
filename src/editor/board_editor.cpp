// BoardEditor: adding and loading, cell selection, the palette, stars, the route, dragging and saving.
#include "editor/board_editor.h"

#include <algorithm>
#include <cmath>

#include "editor/editor_message_line.h"
#include "editor/level_editor_controller.h"
#include "editor/palette.h"
#include "editor/solve_report.h"
#include "flow/sound.h"
#include "platform/engine/camera.h"
#include "platform/engine/input.h"
#include "platform/ui/event_system.h"
#include "puzzle/mono_utils.h"
#include "scenes/layout_kit.h"
#include "support/timer.h"

namespace {

rules::Cell ToCell(tp::Vec3 v) { return rules::Cell::FromVec3(v); }

tp::Vec3 CellVec(int x, int y) { return {static_cast<float>(x), static_cast<float>(y), 0}; }

void SetText(const tp::Handle<tp::Text>& text, const std::string& value) {
  if (tp::Text* t = text.get()) t->SetText(value);
}

void SetShown(const tp::Handle<tp::GameObject>& object, bool shown) {
  if (tp::GameObject* o = object.get()) o->SetActive(shown);
}

void DestroyChildren(const tp::Handle<tp::GameObject>& region) {
  if (tp::GameObject* r = region.get())
    for (const auto& child : r->children()) tp::Destroy(child.get());
}

std::string CellName(const char* prefix, rules::Cell c) {
  return std::string(prefix) + "_" + std::to_string(c.x) + "_" + std::to_string(c.y);
}

}  // namespace

// ---- life cycle ----------------------------------------------------------------------------------------------

void BoardEditor::OnEnable() {
  instance.Publish(this);
  // The board asks for the slide sound of a moved tile.
  if (onCue.empty()) onCue.AddListener([](BoardCue cue) {
      if (cue == BoardCue::Slide && Sound::instance) Sound::instance->Play(Sound::Others::Slide, 1);
    });
}

void BoardEditor::OnDestroy() { instance.Withdraw(this); }

void BoardEditor::Update() {
  // Letters typed into a field of the controls also arrive as key presses; they are text, not commands.
  const tp::EventSystem* events = tp::EventSystem::current();
  const bool typing = events && events->focused();
  if (!typing) {
    if (tp::Input::GetKeyDown(tp::Key::Space)) OnTileSelected(palette::kBlockEntry);
    else if (tp::Input::GetKeyDown(tp::Key::D)) OnTileSelected(palette::kDeleteEntry);
    else if (tp::Input::GetKeyDown(tp::Key::H)) AddHint();
    else if (tp::Input::GetKeyDown(tp::Key::R)) RemoveHint();
  }
  if (tp::Input::GetMouseButtonDown(1)) {
    tp::Handle<BoardEditor> self(this);
    Timer::Schedule(this, kPaletteDelay, [self] {
      if (BoardEditor* b = self.get()) b->OpenListTileScreen();
    });
  }
}

// ---- geometry ------------------------------------------------------------------------------------------------

TileHint* BoardEditor::GetHint(tp::Vec3 cell) const {
  auto it = hints.find(ToCell(cell));
  return it == hints.end() ? nullptr : it->second.get();
}

// ---- adding and loading --------------------------------------------------------------------------------------

bool BoardEditor::CheckAddorLoadLevel() const {
  if (addLevel || loadLevel) return true;
  EditorMessageLine::Error("You need to add or load level first");
  return false;
}

void BoardEditor::ResetVariables() {
  if (tp::GameObject* mark = selectedTile.get()) tp::Destroy(mark);
  selectedTile.reset();
  DestroyChildren(tilesRegion);
  DestroyChildren(hintRegion);
  DestroyChildren(backsRegion);
  pathTiles.clear();
  startTile.reset();
  goalTile.reset();
  numStarLoaded = 0;
  SetText(addTileText, "add tile");
  SetText(addStarText, "add star");
  SetTargetText(0);
  tiles.clear();
  hints.clear();
  ForgetSlides();
  SetText(solveText, "");
}

void BoardEditor::LoadBaseBoard() {
  MonoUtils* catalog = MonoUtils::instance.get();
  // The pictures are drawn for each board size; the pieces made below take those of this size.
  if (catalog) catalog->UseBoardSize(size);
  tileWidth = Frame()->size().x / static_cast<float>(size);
  const tp::Vec2 cellSize{tileWidth, tileWidth};

  if (tp::GameObject* backs = backsRegion.get(); backs && backTilePrefab) {
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        tp::GameObject* back = tp::Instantiate(backTilePrefab, backs);
        back->SetName(CellName("Back", {x, y}));
        back->SetLocalScale({1, 1, 1});
        back->SetSize(cellSize);
        back->SetLocalPosition(CellCentre(CellVec(x, y)));
      }
    }
  }
  if (selectedTilePrefab) {
    tp::GameObject* mark = tp::Instantiate(selectedTilePrefab, Frame());
    mark->SetName("SelectedTile");
    mark->SetLocalScale({1, 1, 1});
    mark->SetSize(cellSize);
    selectedTile = mark;
  }
  SelectCell({0, 0, 0});

  const bool star = level && level->mode == LevelMode::Star;
  SetShown(buttonAddStar, star);
  if (tp::InputField* field = targetMoveInput.get()) field->gameObject()->SetActive(!star);
  SetShown(emptyBoardNote, false);
}

bool BoardEditor::AddLevel(const LevelPlace& place, int boardSize) {
  if (boardSize < kMinSize || boardSize > kMaxSize) {
    EditorMessageLine::Error("Board size must be from " + std::to_string(kMinSize) + " to " +
                             std::to_string(kMaxSize) + ", not " + std::to_string(boardSize));
    return false;
  }
  // A new level takes its mode and place from the controls and the typed size; it is written on saving.
  auto fresh = std::make_shared<Level>();
  fresh->mode = place.mode;
  fresh->size = boardSize;
  level = std::move(fresh);
  place_ = place;
  ResetVariables();
  size = boardSize;
  LoadBaseBoard();
  ShowHint();
  UpdateAddTileText();
  UpdateAddStarText();
  addLevel = true;
  ShowEditing(true);
  return true;
}

bool BoardEditor::LoadLevel(LevelPtr newLevel, const LevelPlace& place) {
  if (!newLevel) {
    EditorMessageLine::Error("There is no level to load at " + place.ResourcePath());
    return false;
  }
  if (newLevel->size < kMinSize || newLevel->size > kMaxSize) {
    EditorMessageLine::Error(place.ResourcePath() + " has a board size of " + std::to_string(newLevel->size));
    return false;
  }
  level = std::move(newLevel);
  place_ = place;
  ResetVariables();
  size = level->size;
  SetTargetText(level->targetMove);
  LoadBaseBoard();

  ForEachTileEntry(*level, [&](tp::Vec3 cell, const TileP& loaded) {
    TileP entry = loaded;
    LimitStars(entry);
    // The tile keeps its own copy: saving rebuilds the level's maps from the tiles.
    Tile* tile = CreateTile(cell, entry);
    if (!tile) return;
    if (entry.type == TileType::Start) startTile = tile;
    if (entry.type == TileType::Goal) goalTile = tile;
    LoadStar(tile);
  });
  BuildRouteHints(level->hintPath);
  ShowHint();
  UpdateAddTileText();
  UpdateAddStarText();
  loadLevel = true;
  ShowEditing(false);
  return true;
}

void BoardEditor::ShowEditing(bool isNew) {
  SetText(editingText, place_.ResourcePath() + (isNew ? "  (new)" : ""));
}

Tile* BoardEditor::CreateTile(tp::Vec3 cell, const TileP& description) {
  tp::GameObject* region = tilesRegion ? tilesRegion.get() : Frame();
  tp::GameObject* object = tilePrefab ? tp::Instantiate(tilePrefab, region) : nullptr;
  Tile* tile = object ? object->GetComponent<Tile>() : nullptr;
  if (!tile) {
    EditorMessageLine::Error("The editor's tile template has no Tile");
    return nullptr;
  }
  tile->p = description;
  PlaceTile(*tile, cell);
  return tile;
}

// ---- selection -------------------------------------------------------------------------------------------------

void BoardEditor::OnPointerDown(tp::PointerEventData& e) {
  const tp::Vec3 world = tp::Camera::main().ScreenToWorldPoint(e.position);
  SelectCellAt({world.x * tp::Camera::kUnitsPerWorldUnit, world.y * tp::Camera::kUnitsPerWorldUnit});
}

void BoardEditor::SelectCellAt(tp::Vec2 canvas) {
  if (!hasBoard()) return;
  const tp::GameObject* frame = Frame();
  const tp::Vec2 local = frame->WorldMatrix().Inverse().Apply(canvas) - frame->RectMin();
  // Truncated toward zero; a press on the outer rim (or a rounding slip at the far edge) keeps to the board.
  const int x = std::clamp(static_cast<int>(local.x / tileWidth), 0, size - 1);
  const int y = std::clamp(static_cast<int>(local.y / tileWidth), 0, size - 1);
  SelectCell(CellVec(x, y));
}

void BoardEditor::SelectCell(tp::Vec3 cell) {
  selectedPosition = cell;
  if (tp::GameObject* mark = selectedTile.get()) {
    mark->SetLocalPosition(CellCentre(cell));
    mark->SetAsLastSibling();  // over the tiles and the hint cells
  }
  UpdateAddTileText();
  UpdateAddStarText();
}

void BoardEditor::UpdateAddTileText() { SetText(addTileText, GetTile(selectedPosition) ? "edit tile" : "add tile"); }

void BoardEditor::UpdateAddStarText() {
  const Tile* t = GetTile(selectedPosition);
  SetText(addStarText, t && t->p.hasStar ? "del star" : "add star");
}

// ---- palette ---------------------------------------------------------------------------------------------------

void BoardEditor::OpenListTileScreen() {
  if (!CheckAddorLoadLevel()) return;
  SetShown(listTilesScreen, true);
}

void BoardEditor::CloseListTileScreen() { SetShown(listTilesScreen, false); }

void BoardEditor::OpenListHintScreen() {
  if (!CheckAddorLoadLevel()) return;
  SetShown(listHintsScreen, true);
}

void BoardEditor::CloseListHintScreen() { SetShown(listHintsScreen, false); }

void BoardEditor::OnTileSelected(int i) {
  CloseListTileScreen();
  // Keys reach here without a board as well; a tile of no size on no board would only be lost on the next add.
  if (!CheckAddorLoadLevel()) return;
  tp::GameObject* grid = gridTiles.get();
  const PaletteEntry* entry =
      grid && i >= 0 && i < grid->childCount() ? grid->GetChild(i)->GetComponent<PaletteEntry>() : nullptr;
  MonoUtils* catalog = MonoUtils::instance.get();
  if (!entry || !catalog) {
    EditorMessageLine::Error("There is no palette entry " + std::to_string(i));
    return;
  }
  const rules::Cell cell = ToCell(selectedPosition);
  Tile* existing = GetTile(selectedPosition);

  if (entry->isDelete()) {
    if (!existing) return;
    tiles.erase(cell);
    if (startTile.get() == existing) startTile.reset();
    if (goalTile.get() == existing) goalTile.reset();
    tp::Destroy(existing->gameObject());  // the star lies on the tile and goes with it
    SetText(addTileText, "add tile");
    UpdateAddStarText();
    return;
  }

  const int k = entry->catalogIndex;
  if (k < 0 || k >= static_cast<int>(catalog->tilePs.size())) {
    EditorMessageLine::Error("Palette entry " + std::to_string(i) + " has no catalog tile");
    return;
  }
  const TileP& pick = catalog->tilePs[static_cast<size_t>(k)];
  TileP description{pick.type, pick.paths, pick.hasStar};

  // One Start and one Goal; replacing either in its own cell is fine.
  if (description.type == TileType::Start && startTile && startTile.get() != existing) {
    EditorMessageLine::Error("Start tile already exists");
    return;
  }
  if (description.type == TileType::Goal && goalTile && goalTile.get() != existing) {
    EditorMessageLine::Error("Goal tile already exists");
    return;
  }

  Tile* tile = existing;
  if (existing) {
    if (startTile.get() == existing) startTile.reset();
    else if (goalTile.get() == existing) goalTile.reset();
    description.hasStar = existing->p.hasStar;
    existing->p = description;
    existing->UpdateUI();
    // The star follows the new shape (a corner holds it toward its bend, a straight piece at the centre).
    if (tp::GameObject* star = existing->star.get()) SetStarPosition(existing, star);
  } else {
    tile = CreateTile(selectedPosition, description);
    if (!tile) return;
  }
  if (description.type == TileType::Goal) goalTile = tile;
  if (description.type == TileType::Start) startTile = tile;
  SetText(addTileText, "edit tile");
  UpdateAddStarText();
}

// ---- stars -----------------------------------------------------------------------------------------------------

int BoardEditor::GetNumStarAdded() const {
  return static_cast<int>(std::count_if(tiles.begin(), tiles.end(), [](const auto& entry) {
    const Tile* t = entry.second.get();
    return t && t->p.hasStar;
  }));
}

void BoardEditor::AddStar() {
  if (!CheckAddorLoadLevel()) return;
  HideHint();
  if (Tile* tile = GetTile(selectedPosition); tile) {
    if (tile->p.hasStar) {
      tile->p.hasStar = false;
      if (tp::GameObject* star = tile->star.get()) tp::Destroy(star);
      tile->star.reset();
    } else if (tile->p.paths.empty()) {
      // A star lies on the route, and a tile without openings is never on it.
    } else if (GetNumStarAdded() >= kMaxStars) {
      EditorMessageLine::Error("The maximum number of star is 3");
    } else {
      tile->p.hasStar = true;
      CreateStar(tile);
    }
  }
  UpdateAddStarText();
}

// ---- route and hints -------------------------------------------------------------------------------------------

bool BoardEditor::CheckConnected() {
  pathTiles.clear();
  return startTile && goalTile && TracePath();
}

void BoardEditor::BuildRouteHints(const std::vector<tp::Vec3>& route) {
  for (TileHint* hint : MakeRouteHints(route)) hints[ToCell(hint->position)] = tp::Handle<TileHint>(hint);
}

void BoardEditor::GenerateHintPath() {
  if (!CheckAddorLoadLevel()) return;
  pathTiles.clear();
  if (CheckConnected()) {
    DestroyChildren(hintRegion);
    hints.clear();
    std::vector<tp::Vec3> route;
    for (const auto& t : pathTiles)
      if (const Tile* tile = t.get()) route.push_back(tile->position);
    BuildRouteHints(route);
    ShowHint();
    hintGenerated = true;
    EditorMessageLine::Info("Hint path generated: " + std::to_string(route.size()) + " cells");
    return;
  }
  if (!startTile) EditorMessageLine::Error("Can not generate hint path because there is no start tile");
  else if (!goalTile) EditorMessageLine::Error("Can not generate hint path because there is no goal tile");
  else EditorMessageLine::Error("Can not generate hint path because tiles are not connected");
}

void BoardEditor::AddHint() {
  if (!CheckAddorLoadLevel()) return;
  MonoUtils* catalog = MonoUtils::instance.get();
  tp::GameObject* region = hintRegion.get();
  if (!GetHint(selectedPosition) && catalog && catalog->tileHintPrefab2 && region) {
    tp::GameObject* object = tp::Instantiate(catalog->tileHintPrefab2, region);
    if (TileHint* hint = object ? object->GetComponent<TileHint>() : nullptr) {
      object->SetName(CellName("HandHint", ToCell(selectedPosition)));
      object->SetLocalScale({1, 1, 1});
      hint->width = tileWidth;
      hint->position = selectedPosition;
      object->SetLocalPosition(hint->localPosition());
      hints[ToCell(selectedPosition)] = tp::Handle<TileHint>(hint);
    }
  }
  ShowHint();
}

void BoardEditor::RemoveHint() {
  if (!CheckAddorLoadLevel()) return;
  auto it = hints.find(ToCell(selectedPosition));
  if (it == hints.end()) return;
  if (TileHint* hint = it->second.get()) tp::Destroy(hint->gameObject());
  hints.erase(it);
}

void BoardEditor::ShowHint() {
  SetShown(hintRegion, true);
  hintShowing = true;
  SetText(showHintText, "hide hint");
}

void BoardEditor::HideHint() {
  SetShown(hintRegion, false);
  hintShowing = false;
  SetText(showHintText, "show hint");
}

void BoardEditor::ToggleHint() {
  if (hintShowing) HideHint();
  else ShowHint();
}

std::vector<tp::Vec3> BoardEditor::HintRoute() const {
  std::vector<tp::Vec3> route;
  if (const tp::GameObject* region = hintRegion.get())
    for (const auto& child : region->children()) {
      if (child->pendingDestroy()) continue;  // removed this frame
      if (const TileHint* hint = child->GetComponent<TileHint>()) route.push_back(hint->position);
    }
  return route;
}

// ---- dragging --------------------------------------------------------------------------------------------------

void BoardEditor::OnTileCellChanged(Tile& tile) { tile.gameObject()->SetName(TileName(ToCell(tile.position))); }

void BoardEditor::OnMoveTileComplete(Tile* tile, tp::Vec3 newPosition) {
  EndSlide(tile);
  // A tile deleted, or a board reset, while the slide ran: the tile is no longer on this board.
  if (!tile || GetTile(tile->position) != tile) return;
  ChangeTilePosition(tile, newPosition);
  UpdateAddTileText();
  UpdateAddStarText();
  if (hintGenerated) SetTargetText(ControlsTargetMove() + 1);
}

// ---- target and saving -----------------------------------------------------------------------------------------

int BoardEditor::ControlsTargetMove() const {
  if (LevelEditorController* controls = LevelEditorController::instance.get()) return controls->targetMove;
  return level ? level->targetMove : 0;
}

void BoardEditor::SetTargetText(int value) {
  // The field's change handler stores the value as the controls' target.
  if (tp::InputField* field = targetMoveInput.get()) field->SetText(std::to_string(value));
  else if (LevelEditorController* controls = LevelEditorController::instance.get()) controls->targetMove = value;
}

void BoardEditor::SaveLevel() {
  if (!CheckAddorLoadLevel()) return;
  const std::vector<tp::Vec3> route = HintRoute();
  if (route.empty()) {
    EditorMessageLine::Error("You need to generate hints");
    return;
  }
  if (route.size() == 1) {
    EditorMessageLine::Error("Something wrong with hint path");
    return;
  }

  // Built aside and written first: the level in memory changes only once its file holds the same.
  Level saved = *level;
  saved.size = size;
  if (saved.mode == LevelMode::Classic) {
    const int target = ControlsTargetMove();
    if (target == 0) EditorMessageLine::Warning("You need to input the target move");
    saved.targetMove = target;
  }
  saved.hintPath = route;
  saved.maps.clear();
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const Tile* t = GetTile(CellVec(x, y));
      saved.maps.push_back(t ? t->p : TileP{TileType::None, {}, false});
    }
  }
  if (const std::string error = level_store::Save(saved, place_); !error.empty()) {
    EditorMessageLine::Error("Level not saved: " + error);
    return;
  }
  level = std::make_shared<const Level>(saved);
  if (LevelEditorController* controls = LevelEditorController::instance.get()) controls->UpdateLoadLevelText();
  ShowEditing(false);

  const int stars = GetNumStarAdded();
  if (level->mode == LevelMode::Classic && stars >= 1) {
    EditorMessageLine::Error("No need star in Classic mode");
  } else if (level->mode == LevelMode::Star && stars != kMaxStars) {
    EditorMessageLine::Error("We need 3 stars in Star mode");
  } else {
    EditorMessageLine::Info("SAVED");
    ShowSolveResult();
  }
}

void BoardEditor::ShowSolveResult() {
  const SolveReport report = CheckSolvable(*level);
  tp::Log::Write(report.needsAttention ? tp::LogLevel::Warning : tp::LogLevel::Info, "Solver: " + report.text);
  if (tp::Text* t = solveText.get()) {
    t->SetText(report.text);
    t->SetColor(report.needsAttention ? layout::colors::kGold : tp::Color::Hex(0x6EE7C8));
  }
}
