// BoardEditor: adding a new level and loading one; each makes the board (cell backs, selection mark) for the
// level's size and shows the level on it.
#include "editor/board_editor.h"

#include "editor/board_editor_shared.h"
#include "editor/editor_message_line.h"
#include "editor/text_fit.h"
#include "puzzle/mono_utils.h"

using editor::board_detail::CellVec;
using editor::board_detail::SetText;
using editor::board_detail::SetShown;
using editor::board_detail::DestroyChildren;
using editor::board_detail::CellName;

// ---- adding and loading --------------------------------------------------------------------------------------

bool BoardEditor::CheckAddorLoadLevel() const {
  // AddLevel and LoadLevel raise these flags after filling model_, which is why callers that get
  // true go on to use model_ without testing it.
  if (addLevel || loadLevel) return true;
  EditorMessageLine::Error("You need to add or load level first");
  return false;
}

void BoardEditor::ResetVariables() {
  // The selection mark is a child of the frame, not of the regions emptied below, so it has to be
  // destroyed by itself.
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
  // This writes 0 into the controls' target as well, so a caller with a target to show must set it
  // after this call.
  SetTargetText(0);
  // The map is emptied along with the pieces, so ShowCell finds no tile in a cell and makes a new
  // one for each cell the model fills.
  tiles.clear();
  hints.clear();
  ForgetSlides();
  SetText(solveText, "");
}

void BoardEditor::LoadBaseBoard() {
  MonoUtils* catalog = MonoUtils::instance.get();
  // The pictures are drawn for each board size; the pieces made below take those of this size.
  if (catalog) catalog->UseBoardSize(size);
  // The caller must have set size already. A frame 600 units wide with 6 cells a side gives cells
  // of 100. From here on hasBoard() is true, and presses on the board select cells.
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

  // Star mode offers the star button and hides the target-move field; otherwise it is the other
  // way round.
  const bool star = model_ && model_->mode() == LevelMode::Star;
  SetShown(buttonAddStar, star);
  if (tp::InputField* field = targetMoveInput.get()) field->gameObject()->SetActive(!star);
  SetShown(emptyBoardNote, false);
}

tp::Status BoardEditor::AddLevel(const LevelPlace& place, int boardSize) {
  // Both limits are allowed: 2 and 10 pass, 11 is refused. The check comes before any change, so a
  // refusal leaves the current board as it was.
  if (boardSize < kMinSize || boardSize > kMaxSize) {
    return tp::Fail("Board size must be from " + std::to_string(kMinSize) + " to " + std::to_string(kMaxSize) +
                    ", not " + std::to_string(boardSize));
  }
  // A new level takes its mode and place from the controls and the typed size; it is written on saving.
  model_.emplace(place.mode, boardSize);
  level = std::make_shared<const Level>(model_->ToLevel());
  place_ = place;
  // A confirmation asked for the previous model must not count for this one, whose revision could
  // happen to be the same number.
  confirmRevision_ = -1;
  ResetVariables();
  // Set before LoadBaseBoard, which divides the frame by it and loops over it.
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
  // The last step that can refuse. Nothing has been changed up to here, so after a failed load the
  // designer still has the former level and its edits.
  tp::Result<editor::EditedLevel> loaded = editor::EditedLevel::FromLevel(*newLevel, place.ResourcePath());
  if (!loaded.ok()) return loaded.status();
  model_ = std::move(*loaded);
  level = std::move(newLevel);
  place_ = place;
  confirmRevision_ = -1;
  ResetVariables();
  size = model_->size();
  // Has to follow ResetVariables, which put 0 there. In Classic mode a leftover 0 would differ
  // from the level's own target and make HasUnsavedEdits answer true right after loading.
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
  // Only the first such star is named, even when there are several.
  if (const auto hidden = model_->StarsOnStartOrGoal(); !hidden.empty())
    EditorMessageLine::Warning("Loaded " + place.ResourcePath() + ", but a star lies on the " +
                               std::string(ToString(model_->At(hidden.front())->type)) +
                               " tile, where no player sees it");
  else
    EditorMessageLine::Info("Loaded " + place.ResourcePath());
  return tp::Status::Ok();
}

void BoardEditor::ShowEditing(bool isNew) {
  // The "(new)" mark stays until SaveLevel has written the level and calls this with false.
  SetText(editingText, place_.ResourcePath() + (isNew ? "  (new)" : ""));
  if (tp::Text* t = editingText.get()) text_fit::OneLine(*t, kStatusFontSize, kStatusMinFontSize);
}
