// BoardEditor: its life cycle, adding and loading a level, showing the edited level's cells as pieces, and
// dragging tiles on the board. Selection and the palette, the route, and saving have files of their own.
#include "editor/board_editor.h"

#include <algorithm>

#include "editor/board_editor_shared.h"
#include "editor/editor_message_line.h"
#include "editor/palette.h"
#include "editor/text_fit.h"
#include "flow/sound.h"
#include "platform/engine/input.h"
#include "platform/ui/event_system.h"
#include "puzzle/mono_utils.h"
#include "support/timer.h"

using editor::board_detail::ToCell;
using editor::board_detail::CellVec;
using editor::board_detail::SetText;
using editor::board_detail::SetShown;
using editor::board_detail::DestroyChildren;
using editor::board_detail::CellName;

namespace {

// The two places that know how a tile holds its description.
TileP Description(const Tile& tile) { return tile.p; }
void SetDescription(Tile& tile, const TileP& description) { tile.p = description; }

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
    Timer::Schedule(this, kPaletteDelay, tp::WhileAlive(this, &BoardEditor::OpenListTileScreen));
  }
}

// ---- geometry ------------------------------------------------------------------------------------------------

TileHint* BoardEditor::GetHint(tp::Vec3 cell) const {
  auto it = hints.find(ToCell(cell));
  return it == hints.end() ? nullptr : it->second.get();
}

// ---- adding and loading --------------------------------------------------------------------------------------

bool BoardEditor::HasUnsavedEdits() const {
  if (!model_) return false;
  // The target lives in the controls until a save hands it to the level.
  return model_->dirty() || (model_->mode() == LevelMode::Classic && ControlsTargetMove() != model_->targetMove());
}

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

  const bool star = model_ && model_->mode() == LevelMode::Star;
  SetShown(buttonAddStar, star);
  if (tp::InputField* field = targetMoveInput.get()) field->gameObject()->SetActive(!star);
  SetShown(emptyBoardNote, false);
}

tp::Status BoardEditor::AddLevel(const LevelPlace& place, int boardSize) {
  if (boardSize < kMinSize || boardSize > kMaxSize) {
    return tp::Fail("Board size must be from " + std::to_string(kMinSize) + " to " + std::to_string(kMaxSize) +
                    ", not " + std::to_string(boardSize));
  }
  // A new level takes its mode and place from the controls and the typed size; it is written on saving.
  model_.emplace(place.mode, boardSize);
  level = std::make_shared<const Level>(model_->ToLevel());
  place_ = place;
  confirmRevision_ = -1;
  ResetVariables();
  size = boardSize;
  LoadBaseBoard();
  ShowHint();
  UpdateAddTileText();
  UpdateAddStarText();
  addLevel = true;
  ShowEditing(true);
  EditorMessageLine::Info("New level " + place.ResourcePath() + ", " + std::to_string(boardSize) + " by " +
                          std::to_string(boardSize));
  return tp::Status::Ok();
}

tp::Status BoardEditor::LoadLevel(std::shared_ptr<const Level> newLevel, const LevelPlace& place) {
  if (!newLevel) return tp::Fail("There is no level to load at " + place.ResourcePath());
  if (newLevel->size < kMinSize || newLevel->size > kMaxSize)
    return tp::Fail(place.ResourcePath() + " has a board size of " + std::to_string(newLevel->size));
  tp::Result<editor::EditedLevel> loaded = editor::EditedLevel::FromLevel(*newLevel, place.ResourcePath());
  if (!loaded.ok()) return loaded.status();
  model_ = std::move(*loaded);
  level = std::move(newLevel);
  place_ = place;
  confirmRevision_ = -1;
  ResetVariables();
  size = model_->size();
  SetTargetText(model_->targetMove());
  LoadBaseBoard();

  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) ShowCell({x, y});
  numStarLoaded = model_->StarCount();
  std::vector<tp::Vec3> route;
  for (rules::Cell c : model_->Route()) route.push_back(c.ToVec3());
  BuildRouteHints(route);
  ShowHint();
  UpdateAddTileText();
  UpdateAddStarText();
  loadLevel = true;
  ShowEditing(false);
  if (const auto hidden = model_->StarsOnStartOrGoal(); !hidden.empty())
    EditorMessageLine::Warning("Loaded " + place.ResourcePath() + ", but a star lies on the " +
                               std::string(ToString(model_->At(hidden.front())->type)) +
                               " tile, where no player sees it");
  else
    EditorMessageLine::Info("Loaded " + place.ResourcePath());
  return tp::Status::Ok();
}

void BoardEditor::ShowEditing(bool isNew) {
  SetText(editingText, place_.ResourcePath() + (isNew ? "  (new)" : ""));
  if (tp::Text* t = editingText.get()) text_fit::OneLine(*t, kStatusFontSize, kStatusMinFontSize);
}

Tile* BoardEditor::CreateTile(tp::Vec3 cell, const TileP& description) {
  tp::GameObject* region = tilesRegion ? tilesRegion.get() : Frame();
  tp::GameObject* object = tilePrefab ? tp::Instantiate(tilePrefab, region) : nullptr;
  Tile* tile = object ? object->GetComponent<Tile>() : nullptr;
  if (!tile) {
    EditorMessageLine::Error("The editor's tile template has no Tile");
    return nullptr;
  }
  SetDescription(*tile, description);
  PlaceTile(*tile, cell);
  return tile;
}

void BoardEditor::ShowCell(rules::Cell cell) {
  const TileP* wanted = model_ ? model_->At(cell) : nullptr;
  Tile* shown = GetTile(cell.ToVec3());
  if (!wanted) {
    if (shown) {
      tiles.erase(cell);
      tp::Destroy(shown->gameObject());  // the star lies on the tile and goes with it
    }
    ShowStartAndGoal();
    return;
  }
  if (!shown) {
    shown = CreateTile(cell.ToVec3(), *wanted);
    if (!shown) return;
    shown->UpdateUI();
  } else if (!(Description(*shown) == *wanted)) {
    SetDescription(*shown, *wanted);
    shown->UpdateUI();
  }
  tp::GameObject* star = shown->star.get();
  if (wanted->hasStar && !star) {
    CreateStar(shown);
  } else if (!wanted->hasStar && star) {
    tp::Destroy(star);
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
  startTile.reset();
  goalTile.reset();
  if (Tile* t = start ? GetTile(start->ToVec3()) : nullptr) startTile = t;
  if (Tile* t = goal ? GetTile(goal->ToVec3()) : nullptr) goalTile = t;
}

void BoardEditor::Tell(const editor::EditResult& result) {
  if (!result.ok()) {
    EditorMessageLine::Error(result.error());
    return;
  }
  if (result->note.empty()) {
    // A silent success: an earlier complaint no longer holds.
    if (result->made) EditorMessageLine::Clear();
    return;
  }
  switch (result->severity) {
    case editor::Edit::Severity::Info: EditorMessageLine::Info(result->note); break;
    case editor::Edit::Severity::Warning: EditorMessageLine::Warning(result->note); break;
  }
}

// ---- dragging --------------------------------------------------------------------------------------------------

void BoardEditor::OnTileCellChanged(Tile& tile, rules::Cell cell) { tile.gameObject()->SetName(TileName(cell)); }

bool BoardEditor::CanSlide(rules::Cell from, TilePath direction) const {
  return model_ && model_->board().CanMove(from, direction);
}

void BoardEditor::OnMoveTileComplete(Tile* tile, tp::Vec3 newPosition) {
  EndSlide(tile);
  // A tile deleted, or a board reset, while the slide ran: the tile is no longer on this board.
  const std::optional<tp::Vec3> at = tile ? CellOf(*tile) : std::nullopt;
  if (!at || !model_) return;
  const rules::Cell from = ToCell(*at), to = ToCell(newPosition);
  const editor::EditResult result = model_->MoveTile({from, to});
  Tell(result);
  if (editor::Made(result)) {
    ChangeTilePosition(tile, newPosition);
  } else {
    // The pieces disagree with the level: show the level again.
    ShowCell(from);
    ShowCell(to);
  }
  UpdateAddTileText();
  UpdateAddStarText();
  if (editor::Made(result) && hintGenerated) SetTargetText(ControlsTargetMove() + 1);
}
