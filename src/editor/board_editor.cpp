// BoardEditor: adding and loading, cell selection, the palette, stars, the route, dragging and saving.
#include "editor/board_editor.h"

#include <algorithm>
#include <cmath>

#include "editor/editor_message_line.h"
#include "editor/level_editor_controller.h"
#include "editor/palette.h"
#include "editor/save_check.h"
#include "editor/solve_report.h"
#include "editor/text_fit.h"
#include "flow/sound.h"
#include "platform/engine/camera.h"
#include "platform/engine/input.h"
#include "platform/ui/event_system.h"
#include "platform/ui/theme.h"
#include "puzzle/mono_utils.h"
#include "support/timer.h"

namespace {

rules::Cell ToCell(tp::Vec3 v) { return rules::Cell::FromVec3(v); }

tp::Vec3 CellVec(int x, int y) { return {static_cast<float>(x), static_cast<float>(y), 0}; }

// A handle without a live object gives null and the call does nothing, so callers need not check
// which labels exist.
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

// For example "Back" and cell (2, 3) give "Back_2_3".
std::string CellName(const char* prefix, rules::Cell c) {
  return std::string(prefix) + "_" + std::to_string(c.x) + "_" + std::to_string(c.y);
}

// The two places that know how a tile holds its description.
TileP Description(const Tile& tile) { return tile.p; }
void SetDescription(Tile& tile, const TileP& description) { tile.p = description; }

}  // namespace

// ---- life cycle ----------------------------------------------------------------------------------------------

void BoardEditor::OnEnable() {
  // If OnEnable runs again, the board is published again, but the listener below is added only to
  // an empty list; a second one would play each slide sound twice.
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
    // The chain lets one command through in a frame, even when several keys go down together. Each
    // acts on the selected cell.
    if (tp::Input::GetKeyDown(tp::Key::Space)) OnTileSelected(palette::kBlockEntry);
    else if (tp::Input::GetKeyDown(tp::Key::D)) OnTileSelected(palette::kDeleteEntry);
    else if (tp::Input::GetKeyDown(tp::Key::H)) AddHint();
    else if (tp::Input::GetKeyDown(tp::Key::R)) RemoveHint();
  }
  if (tp::Input::GetMouseButtonDown(1)) {
    // The timer may fire after the editor is gone. The callback holds a handle instead of `this`,
    // and the handle then gives null.
    tp::Handle<BoardEditor> self(this);
    Timer::Schedule(this, kPaletteDelay, [self] {
      if (BoardEditor* b = self.get()) b->OpenListTileScreen();
    });
  }
}

// ---- geometry ------------------------------------------------------------------------------------------------

TileHint* BoardEditor::GetHint(tp::Vec3 cell) const {
  auto it = hints.find(ToCell(cell));
  // Null has two causes: the cell has no entry, or its hint piece no longer exists.
  return it == hints.end() ? nullptr : it->second.get();
}

// ---- adding and loading --------------------------------------------------------------------------------------

bool BoardEditor::HasUnsavedEdits() const {
  // Without a model there is nothing to lose. The target counts in Classic mode only, since
  // LoadBaseBoard hides its field in Star mode.
  if (!model_) return false;
  // The target lives in the controls until a save hands it to the level.
  return model_->dirty() || (model_->mode() == LevelMode::Classic && ControlsTargetMove() != model_->targetMove());
}

// The guard at the start of the editing commands. AddLevel and LoadLevel set these flags after
// model_ is filled, so a command that got true may use model_ without checking it.
bool BoardEditor::CheckAddorLoadLevel() const {
  if (addLevel || loadLevel) return true;
  EditorMessageLine::Error("You need to add or load level first");
  return false;
}

// Clears the pieces and records of the previous board but leaves model_ alone. AddLevel and
// LoadLevel both put the new model in place, call this, set `size`, and then call LoadBaseBoard.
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
  // Writes 0 into the controls as well, so LoadLevel has to set the real target after this call.
  SetTargetText(0);
  tiles.clear();
  hints.clear();
  ForgetSlides();
  SetText(solveText, "");
}

// Needs `size` and model_ to be those of the new board: the size sets the cell width and the
// model's mode decides which controls show.
void BoardEditor::LoadBaseBoard() {
  MonoUtils* catalog = MonoUtils::instance.get();
  // The pictures are drawn for each board size; the pieces made below take those of this size.
  if (catalog) catalog->UseBoardSize(size);
  // A frame 500 wide gives cells of 100 on a board of 5. The pieces made later are measured with
  // this width, so it must be set before any of them.
  tileWidth = Frame()->size().x / static_cast<float>(size);
  const tp::Vec2 cellSize{tileWidth, tileWidth};

  // Without a region or a template the board simply has no back cells; the rest of the setup goes
  // on.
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
  // Runs after the mark is made, because SelectCell is what moves it into place. Each new board
  // starts with cell (0, 0) selected.
  SelectCell({0, 0, 0});

  // Star levels show the star button and hide the target field; Classic levels do the opposite.
  const bool star = model_ && model_->mode() == LevelMode::Star;
  SetShown(buttonAddStar, star);
  if (tp::InputField* field = targetMoveInput.get()) field->gameObject()->SetActive(!star);
  SetShown(emptyBoardNote, false);
}

bool BoardEditor::AddLevel(const LevelPlace& place, int boardSize) {
  // The size is checked before anything changes, so a refused one leaves the current board as it
  // was.
  if (boardSize < kMinSize || boardSize > kMaxSize) {
    EditorMessageLine::Error("Board size must be from " + std::to_string(kMinSize) + " to " +
                             std::to_string(kMaxSize) + ", not " + std::to_string(boardSize));
    return false;
  }
  // A new level takes its mode and place from the controls and the typed size; it is written on saving.
  model_.emplace(place.mode, boardSize);
  level = std::make_shared<const Level>(model_->ToLevel());
  place_ = place;
  // Drops a confirmation still pending from the previous board; otherwise its warning could count
  // for this one.
  confirmRevision_ = -1;
  ResetVariables();
  // Set after the old board is cleared and before LoadBaseBoard divides the frame by it.
  size = boardSize;
  LoadBaseBoard();
  ShowHint();
  UpdateAddTileText();
  UpdateAddStarText();
  addLevel = true;
  ShowEditing(true);
  EditorMessageLine::Info("New level " + place.ResourcePath() + ", " + std::to_string(boardSize) + " by " +
                          std::to_string(boardSize));
  return true;
}

bool BoardEditor::LoadLevel(std::shared_ptr<const Level> newLevel, const LevelPlace& place) {
  // The three refusals come before the first change of state, so a level that cannot be loaded
  // leaves the board being edited untouched.
  if (!newLevel) {
    EditorMessageLine::Error("There is no level to load at " + place.ResourcePath());
    return false;
  }
  if (newLevel->size < kMinSize || newLevel->size > kMaxSize) {
    EditorMessageLine::Error(place.ResourcePath() + " has a board size of " + std::to_string(newLevel->size));
    return false;
  }
  editor::LoadedLevel loaded = editor::EditedLevel::FromLevel(*newLevel, place.ResourcePath());
  if (!loaded.level) {
    EditorMessageLine::Error(loaded.error);
    return false;
  }
  // From here on the load cannot fail. The model is the copy that edits change, while `level`
  // keeps the level as it was loaded.
  model_ = std::move(loaded.level);
  level = std::move(newLevel);
  place_ = place;
  confirmRevision_ = -1;
  ResetVariables();
  size = model_->size();
  // Must follow ResetVariables, which sets the target to 0.
  SetTargetText(model_->targetMove());
  LoadBaseBoard();

  // Tiles, stars and the start and goal handles all come from the model through ShowCell, the same
  // way they are refreshed after an edit.
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) ShowCell({x, y});
  // The count at loading time; GetNumStarAdded gives the current one.
  numStarLoaded = model_->StarCount();
  std::vector<tp::Vec3> route;
  for (rules::Cell c : model_->Route()) route.push_back(c.ToVec3());
  BuildRouteHints(route);
  ShowHint();
  UpdateAddTileText();
  UpdateAddStarText();
  loadLevel = true;
  ShowEditing(false);
  // Only the first such star is named in the warning. The level is loaded all the same, so that it
  // can be corrected.
  if (const auto hidden = model_->StarsOnStartOrGoal(); !hidden.empty())
    EditorMessageLine::Warning("Loaded " + place.ResourcePath() + ", but a star lies on the " +
                               std::string(ToString(model_->At(hidden.front())->type)) +
                               " tile, where no player sees it");
  else
    EditorMessageLine::Info("Loaded " + place.ResourcePath());
  return true;
}

// The "(new)" mark stays until the first successful save, which calls this with false.
void BoardEditor::ShowEditing(bool isNew) {
  SetText(editingText, place_.ResourcePath() + (isNew ? "  (new)" : ""));
  if (tp::Text* t = editingText.get()) text_fit::OneLine(*t, kStatusFontSize, kStatusMinFontSize);
}

Tile* BoardEditor::CreateTile(tp::Vec3 cell, const TileP& description) {
  // Without a region for tiles, they are placed directly in the frame.
  tp::GameObject* region = tilesRegion ? tilesRegion.get() : Frame();
  tp::GameObject* object = tilePrefab ? tp::Instantiate(tilePrefab, region) : nullptr;
  Tile* tile = object ? object->GetComponent<Tile>() : nullptr;
  // A missing template, a failed copy and a template without the component all end here, so
  // callers must be ready for null.
  if (!tile) {
    EditorMessageLine::Error("The editor's tile template has no Tile");
    return nullptr;
  }
  // The description is stored but not drawn yet; ShowCell calls UpdateUI once it has the tile.
  SetDescription(*tile, description);
  PlaceTile(*tile, cell);
  return tile;
}

// Brings the pieces of one cell in line with the model. Edits change the model first and then call
// this, so it works for a placed, replaced, removed or refused tile alike, and a repeated call
// finds nothing left to change.
void BoardEditor::ShowCell(rules::Cell cell) {
  const TileP* wanted = model_ ? model_->At(cell) : nullptr;
  Tile* shown = GetTile(cell.ToVec3());
  if (!wanted) {
    if (shown) {
      // The entry goes before the object, so that no lookup finds a tile that is being destroyed.
      tiles.erase(cell);
      tp::Destroy(shown->gameObject());  // the star lies on the tile and goes with it
    }
    // The removed tile may have been the start or the goal, whose handles would otherwise stay
    // behind.
    ShowStartAndGoal();
    return;
  }
  if (!shown) {
    shown = CreateTile(cell.ToVec3(), *wanted);
    if (!shown) return;
    shown->UpdateUI();
  } else if (!(Description(*shown) == *wanted)) {
    // Reached only when the description differs, so an unchanged tile is not drawn again.
    SetDescription(*shown, *wanted);
    shown->UpdateUI();
  }
  tp::GameObject* star = shown->star.get();
  if (wanted->hasStar && !star) {
    CreateStar(shown);
  } else if (!wanted->hasStar && star) {
    tp::Destroy(star);
    // Cleared at once, so the next ShowCell for this cell sees no star and can make a new one.
    shown->star.reset();
  } else if (star) {
    // The star follows the shape (a corner holds it toward its bend, a straight piece at the centre).
    SetStarPosition(shown, star);
  }
  ShowStartAndGoal();
}

void BoardEditor::ShowStartAndGoal() {
  const auto start = model_ ? model_->StartCell() : std::nullopt;
  const auto goal = model_ ? model_->GoalCell() : std::nullopt;
  // Both handles are emptied first, so a level without a start or goal, or without a piece on that
  // cell, leaves them empty instead of pointing at an old tile.
  startTile.reset();
  goalTile.reset();
  if (Tile* t = start ? GetTile(start->ToVec3()) : nullptr) startTile = t;
  if (Tile* t = goal ? GetTile(goal->ToVec3()) : nullptr) goalTile = t;
}

// A message is shown by its severity. Without one, a success clears the line, and a refusal leaves
// the earlier message standing.
void BoardEditor::Tell(const editor::EditResult& result) {
  if (result.message.empty()) {
    // A silent success: an earlier complaint no longer holds.
    if (result.done) EditorMessageLine::Clear();
    return;
  }
  switch (result.severity) {
    case editor::EditResult::Severity::Info: EditorMessageLine::Info(result.message); break;
    case editor::EditResult::Severity::Warning: EditorMessageLine::Warning(result.message); break;
    case editor::EditResult::Severity::Error: EditorMessageLine::Error(result.message); break;
  }
}

// ---- selection -------------------------------------------------------------------------------------------------

void BoardEditor::OnPointerDown(tp::PointerEventData& e) {
  const tp::Vec3 world = tp::Camera::main().ScreenToWorldPoint(e.position);
  // The camera answers in world units, while SelectCellAt expects canvas units, hence the factor.
  SelectCellAt({world.x * tp::Camera::kUnitsPerWorldUnit, world.y * tp::Camera::kUnitsPerWorldUnit});
}

void BoardEditor::SelectCellAt(tp::Vec2 canvas) {
  // Without a board the size may be 0, and std::clamp below would get an upper bound under its
  // lower one.
  if (!hasBoard()) return;
  const tp::GameObject* frame = Frame();
  // The inverse matrix takes the point into the frame's own space, and subtracting RectMin
  // measures it from the corner of cell (0, 0). With cells of 100 on a board of 5, (250, 430)
  // selects (2, 4), and 500 would give 5 and is held at 4.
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
  // Both captions depend on the selected cell, so they are refreshed on each selection as well as
  // after edits.
  UpdateAddTileText();
  UpdateAddStarText();
}

void BoardEditor::UpdateAddTileText() {
  SetText(addTileText, model_ && model_->At(ToCell(selectedPosition)) ? "edit tile" : "add tile");
}

void BoardEditor::UpdateAddStarText() {
  const TileP* t = model_ ? model_->At(ToCell(selectedPosition)) : nullptr;
  SetText(addStarText, t && t->hasStar ? "del star" : "add star");
}

// ---- palette ---------------------------------------------------------------------------------------------------

void BoardEditor::OpenListTileScreen() {
  // The delayed right-button callback can arrive here without a board, which is then answered with
  // a message.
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
  // The list closes even when the choice is refused below, so the message is not left behind an
  // open screen.
  CloseListTileScreen();
  // Keys reach here without a board as well; a tile of no size on no board would only be lost on the next add.
  if (!CheckAddorLoadLevel()) return;
  tp::GameObject* grid = gridTiles.get();
  const PaletteEntry* entry =
      grid && i >= 0 && i < grid->childCount() ? grid->GetChild(i)->GetComponent<PaletteEntry>() : nullptr;
  MonoUtils* catalog = MonoUtils::instance.get();
  // `entry` is null for an index outside the grid and for a child that is no palette entry. Both
  // are reported by the number asked for.
  if (!entry || !catalog) {
    EditorMessageLine::Error("There is no palette entry " + std::to_string(i));
    return;
  }
  const rules::Cell cell = ToCell(selectedPosition);
  editor::EditResult result;
  if (entry->isDelete()) {
    result = model_->RemoveTile(cell);
  } else {
    // Two indices are in play: `i` picks the child of the grid, and the entry's own catalogIndex
    // picks the tile description.
    const int k = entry->catalogIndex;
    if (k < 0 || k >= static_cast<int>(catalog->tilePs.size())) {
      EditorMessageLine::Error("Palette entry " + std::to_string(i) + " has no catalog tile");
      return;
    }
    result = model_->PlaceTile(cell, catalog->tilePs[static_cast<size_t>(k)]);
  }
  Tell(result);
  // Runs after a refusal too; the model did not change then, so the cell stays as it is.
  ShowCell(cell);
  UpdateAddTileText();
  UpdateAddStarText();
}

// ---- stars -----------------------------------------------------------------------------------------------------

int BoardEditor::GetNumStarAdded() const { return model_ ? model_->StarCount() : 0; }

void BoardEditor::AddStar() {
  if (!CheckAddorLoadLevel()) return;
  HideHint();
  const rules::Cell cell = ToCell(selectedPosition);
  // One command both adds and removes the star, depending on the cell; the caption set below tells
  // which comes next.
  Tell(model_->ToggleStar(cell));
  ShowCell(cell);
  UpdateAddStarText();
}

// ---- route and hints -------------------------------------------------------------------------------------------

bool BoardEditor::CheckConnected() {
  // Emptied before the early return, so a board without a start or goal leaves no tiles from an
  // earlier path.
  pathTiles.clear();
  if (!model_ || !model_->StartCell() || !model_->GoalCell()) return false;
  // The path comes from the model's board, and its cells are then matched to tile pieces.
  // pathTiles takes whatever cells were reported, so only the returned flag tells whether the path
  // is complete.
  const rules::PathResult path = model_->board().CheckPath();
  for (rules::Cell c : path.Cells())
    if (Tile* t = GetTile(c.ToVec3())) pathTiles.emplace_back(t);
  return path.complete;
}

void BoardEditor::BuildRouteHints(const std::vector<tp::Vec3>& route) {
  // Entries are keyed by cell, so a route hint replaces the entry of an earlier hint on the same
  // cell.
  for (TileHint* hint : MakeRouteHints(route)) hints[ToCell(hint->position)] = tp::Handle<TileHint>(hint);
}

void BoardEditor::GenerateHintPath() {
  if (!CheckAddorLoadLevel()) return;
  // Called for the pathTiles it fills; its answer is ignored, because GenerateRoute decides
  // whether there is a route.
  CheckConnected();
  const editor::EditResult result = model_->GenerateRoute();
  Tell(result);
  // A refusal leaves the hints already on the board as they are; they are cleared only once a new
  // route exists.
  if (!result.done) return;
  DestroyChildren(hintRegion);
  hints.clear();
  std::vector<tp::Vec3> route;
  for (rules::Cell c : model_->Route()) route.push_back(c.ToVec3());
  BuildRouteHints(route);
  ShowHint();
  // From now on each accepted slide raises the target by one, in OnMoveTileComplete.
  hintGenerated = true;
}

TileHint* BoardEditor::MakeHandHint(rules::Cell cell) {
  MonoUtils* catalog = MonoUtils::instance.get();
  tp::GameObject* region = hintRegion.get();
  // Null when something needed for the piece is missing. The model may then hold a hint that has
  // no piece, which RemoveHint allows for.
  if (!catalog || !catalog->tileHintPrefab2 || !region) return nullptr;
  tp::GameObject* object = tp::Instantiate(catalog->tileHintPrefab2, region);
  TileHint* hint = object ? object->GetComponent<TileHint>() : nullptr;
  if (!hint) return nullptr;
  object->SetName(CellName("HandHint", cell));
  object->SetLocalScale({1, 1, 1});
  hint->width = tileWidth;
  // The width and cell are set before localPosition() is asked for, since the place on the board
  // follows from them.
  hint->position = cell.ToVec3();
  object->SetLocalPosition(hint->localPosition());
  hints[cell] = tp::Handle<TileHint>(hint);
  return hint;
}

void BoardEditor::AddHint() {
  if (!CheckAddorLoadLevel()) return;
  const rules::Cell cell = ToCell(selectedPosition);
  const editor::EditResult result = model_->AddHandHint(cell);
  Tell(result);
  // The model decides first, and a piece is made only for a hint it accepted.
  if (result.done) MakeHandHint(cell);
  // Runs after a refusal too, so hidden hints come into view and the designer sees what the cell
  // already has.
  ShowHint();
}

void BoardEditor::RemoveHint() {
  if (!CheckAddorLoadLevel()) return;
  const rules::Cell cell = ToCell(selectedPosition);
  const editor::EditResult result = model_->RemoveHint(cell);
  Tell(result);
  if (!result.done) return;
  auto it = hints.find(cell);
  // The model's hint is already gone at this point, so a cell without a piece needs nothing more.
  if (it == hints.end()) return;
  if (TileHint* hint = it->second.get()) tp::Destroy(hint->gameObject());
  hints.erase(it);
}

void BoardEditor::ShowHint() {
  // Only the region is switched. The hint pieces and their entries stay, so hints can be added and
  // removed while hidden.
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
  if (model_)
    for (rules::Cell c : model_->Route()) route.push_back(c.ToVec3());
  return route;
}

// ---- dragging --------------------------------------------------------------------------------------------------

void BoardEditor::OnTileCellChanged(Tile& tile) { tile.gameObject()->SetName(TileName(ToCell(tile.position))); }

bool BoardEditor::CanSlide(rules::Cell from, TilePath direction) const {
  // The model is asked, not the pieces, so the rules for a slide are those of the level itself.
  return model_ && model_->board().CanMove(from, direction);
}

void BoardEditor::OnMoveTileComplete(Tile* tile, tp::Vec3 newPosition) {
  // Comes before the early return below, so a slide whose tile was deleted meanwhile is ended as
  // well.
  EndSlide(tile);
  // A tile deleted, or a board reset, while the slide ran: the tile is no longer on this board.
  if (!tile || !model_ || GetTile(tile->position) != tile) return;
  // The tile still has its old cell here; ChangeTilePosition moves it only after the model has
  // accepted the move.
  const rules::Cell from = ToCell(tile->position), to = ToCell(newPosition);
  const editor::EditResult result = model_->MoveTile({from, to});
  Tell(result);
  if (result.done) {
    ChangeTilePosition(tile, newPosition);
  } else {
    // The pieces disagree with the level: show the level again.
    ShowCell(from);
    ShowCell(to);
  }
  UpdateAddTileText();
  UpdateAddStarText();
  // Once a route was generated, a slide away from it adds a move to the solution: a target of 4
  // becomes 5. Refused moves do not count.
  if (result.done && hintGenerated) SetTargetText(ControlsTargetMove() + 1);
}

// ---- target and saving -----------------------------------------------------------------------------------------

int BoardEditor::ControlsTargetMove() const {
  // The number in the controls wins; the model's own target is used only when there are no
  // controls.
  if (LevelEditorController* controls = LevelEditorController::instance.get()) return controls->targetMove;
  return model_ ? model_->targetMove() : 0;
}

void BoardEditor::SetTargetText(int value) {
  // The field's change handler stores the value as the controls' target.
  if (tp::InputField* field = targetMoveInput.get()) field->SetText(std::to_string(value));
  else if (LevelEditorController* controls = LevelEditorController::instance.get()) controls->targetMove = value;
}

void BoardEditor::SaveLevel() {
  if (!CheckAddorLoadLevel()) return;
  // Handed over before the check, so that both the check and the written level see the number in
  // the controls.
  if (model_->mode() == LevelMode::Classic) model_->SetTargetMove(ControlsTargetMove());
  const tp::InputField* targetField = targetMoveInput.get();
  // Without a target field nothing can have been left blank, so the target counts as typed.
  const bool targetTyped = !targetField || !targetField->text().empty();
  const editor::SaveCheck check = editor::CheckForSave(*model_, targetTyped);
  // A refusal cannot be overridden, unlike the faults below, which a second press accepts.
  if (!check.refusal.empty()) {
    EditorMessageLine::Error(check.refusal);
    return;
  }
  if (check.solved) ShowSolveResult(check.solve);
  const std::string faults = editor::JoinNotes(check.faults);
  if (!check.faults.empty() && !saveAwaitsConfirm()) {
    // Remembers which revision the warning was about, tying the second press to this state of the
    // level.
    confirmRevision_ = model_->revision();
    EditorMessageLine::Warning("Not saved: " + faults + ". Press save again to save it anyway");
    return;
  }
  // Cleared before writing, so if the write fails, a level with faults has to be confirmed again.
  confirmRevision_ = -1;
  for (const std::string& warning : check.warnings) tp::Log::Write(tp::LogLevel::Warning, warning);

  // One snapshot serves the file, the `level` field and the mode checks below, so all three agree.
  const Level saved = model_->ToLevel();
  if (const std::string error = level_store::Save(saved, place_); !error.empty()) {
    EditorMessageLine::Error("Level not saved: " + error);
    return;
  }
  // Only a successful write gets this far; after a failed one the model keeps its unsaved state.
  model_->MarkSaved();
  level = std::make_shared<const Level>(saved);
  if (LevelEditorController* controls = LevelEditorController::instance.get()) controls->UpdateLoadLevelText();
  ShowEditing(false);

  // The star check comes after the level was written; it names what the designer should still change.
  const int stars = model_->StarCount();
  // The line shows one message and the first match wins, so a star complaint takes the place of
  // the faults and warnings. The warnings were also written to the log above.
  if (saved.mode == LevelMode::Classic && stars >= 1) {
    EditorMessageLine::Error("No need star in Classic mode");
  } else if (saved.mode == LevelMode::Star && stars != kMaxStars) {
    EditorMessageLine::Error("We need 3 stars in Star mode");
  } else if (!check.faults.empty()) {
    EditorMessageLine::Warning("SAVED anyway: " + faults);
  } else if (!check.warnings.empty()) {
    EditorMessageLine::Warning("SAVED, but: " + editor::JoinNotes(check.warnings));
  } else {
    EditorMessageLine::Info("SAVED");
  }
}

void BoardEditor::ShowSolveResult(const SolveReport& report) {
  // The log gets the report even when there is no label to show it.
  tp::Log::Write(report.needsAttention ? tp::LogLevel::Warning : tp::LogLevel::Info, "Solver: " + report.text);
  if (tp::Text* t = solveText.get()) {
    t->SetText(report.text);
    // Fitted after the text is set, because the font size depends on how long the new text is.
    text_fit::OneLine(*t, kStatusFontSize, kStatusMinFontSize);
    t->SetColor(report.needsAttention ? tp::theme::kGold : tp::Color::Hex(0x6EE7C8));
  }
}
