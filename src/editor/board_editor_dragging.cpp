// BoardEditor: dragging a tile on the board, which moves it in the edited level (or shows the level again when
// the level refuses the move).
#include "editor/board_editor.h"

#include "editor/board_editor_shared.h"

using editor::board_detail::ToCell;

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
