// BoardEditor: selecting a cell, the palette of tiles, and stars.
#include "editor/board_editor.h"

#include <algorithm>

#include "editor/board_editor_shared.h"
#include "editor/editor_message_line.h"
#include "editor/palette.h"
#include "platform/engine/camera.h"
#include "puzzle/mono_utils.h"

using editor::board_detail::ToCell;
using editor::board_detail::CellVec;
using editor::board_detail::SetText;
using editor::board_detail::SetShown;

// ---- selection -------------------------------------------------------------------------------------------------

void BoardEditor::OnPointerDown(tp::PointerEventData& e) {
  const tp::Vec3 world = tp::Camera::main().ScreenToWorldPoint(e.position);
  SelectCellAt({world.x * tp::Camera::kUnitsPerWorldUnit, world.y * tp::Camera::kUnitsPerWorldUnit});
}

void BoardEditor::SelectCellAt(tp::Vec2 canvas) {
  // Before the first board tileWidth is 0, and the divisions below would have no usable result.
  if (!hasBoard()) return;
  const tp::GameObject* frame = Frame();
  // The inverse matrix brings the press into the frame's own space, and subtracting RectMin
  // measures it from the frame's minimum corner, where cell 0,0 begins.
  const tp::Vec2 local = frame->WorldMatrix().Inverse().Apply(canvas) - frame->RectMin();
  // Truncated toward zero; a press on the outer rim (or a rounding slip at the far edge) keeps to the board.
  const int x = std::clamp(static_cast<int>(local.x / tileWidth), 0, size - 1);
  // With cells of 100 on a board of 6, 250 gives cell 2, 600 gives 6 and is held to 5, and -30
  // gives 0.
  const int y = std::clamp(static_cast<int>(local.y / tileWidth), 0, size - 1);
  SelectCell(CellVec(x, y));
}

void BoardEditor::SelectCell(tp::Vec3 cell) {
  // Stored before the two label updates, which read it. The selection also holds when there is no
  // mark to move.
  selectedPosition = cell;
  if (tp::GameObject* mark = selectedTile.get()) {
    mark->SetLocalPosition(CellCentre(cell));
    mark->SetAsLastSibling();  // over the tiles and the hint cells
  }
  UpdateAddTileText();
  UpdateAddStarText();
}

void BoardEditor::UpdateAddTileText() {
  // The label asks the model, not the pieces, so it is already right while a board is being built
  // and its tiles are not shown yet.
  SetText(addTileText, model_ && model_->At(ToCell(selectedPosition)) ? "edit tile" : "add tile");
}

void BoardEditor::UpdateAddStarText() {
  const TileP* t = model_ ? model_->At(ToCell(selectedPosition)) : nullptr;
  SetText(addStarText, t && t->hasStar ? "del star" : "add star");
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
  // The palette closes first, so it is gone even when the choice is refused below.
  CloseListTileScreen();
  // Keys reach here without a board as well; a tile of no size on no board would only be lost on the next add.
  if (!CheckAddorLoadLevel()) return;
  tp::GameObject* grid = gridTiles.get();
  // An index outside the grid, or a child without a PaletteEntry, leaves entry null and ends in
  // the error below.
  const PaletteEntry* entry =
      grid && i >= 0 && i < grid->childCount() ? grid->GetChild(i)->GetComponent<PaletteEntry>() : nullptr;
  MonoUtils* catalog = MonoUtils::instance.get();
  if (!entry || !catalog) {
    EditorMessageLine::Error("There is no palette entry " + std::to_string(i));
    return;
  }
  const rules::Cell cell = ToCell(selectedPosition);
  const int k = entry->catalogIndex;
  // A delete entry needs no catalog tile, so its index is not checked; for the others k must lie
  // within tilePs, as it is used unchecked further down.
  if (!entry->isDelete() && (k < 0 || k >= static_cast<int>(catalog->tilePs.size()))) {
    EditorMessageLine::Error("Palette entry " + std::to_string(i) + " has no catalog tile");
    return;
  }
  Tell(entry->isDelete() ? model_->RemoveTile(cell) : model_->PlaceTile(cell, catalog->tilePs[static_cast<size_t>(k)]));
  // Runs after a refusal too: ShowCell compares the piece with the model, so an unchanged cell
  // keeps its tile.
  ShowCell(cell);
  UpdateAddTileText();
  UpdateAddStarText();
}

// ---- stars -----------------------------------------------------------------------------------------------------

int BoardEditor::GetNumStarAdded() const { return model_ ? model_->StarCount() : 0; }

void BoardEditor::AddStar() {
  if (!CheckAddorLoadLevel()) return;
  // The hints go out of view even if the star is refused, and stay hidden until something calls
  // ShowHint.
  HideHint();
  const rules::Cell cell = ToCell(selectedPosition);
  // The same call adds and removes: a second press on the same cell takes the star off again,
  // matching the "del star" label.
  Tell(model_->ToggleStar(cell));
  ShowCell(cell);
  UpdateAddStarText();
}
