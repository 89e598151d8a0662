// BoardEditor: dragging a tile on the board, which moves it in the edited level (or shows the level again when
// the level refuses the move).
#include "editor/board_editor.h"

#include "editor/board_editor_shared.h"

using editor::board_detail::ToCell;

// ---- dragging --------------------------------------------------------------------------------------------------

void BoardEditor::OnTileCellChanged(Tile& tile) { tile.gameObject()->SetName(TileName(ToCell(tile.position))); }

bool BoardEditor::CanSlide(rules::Cell from, TilePath direction) const {
  return model_ && model_->board().CanMove(from, direction);
}

void BoardEditor::OnMoveTileComplete(Tile* tile, tp::Vec3 newPosition) {
  EndSlide(tile);
  // A tile deleted, or a board reset, while the slide ran: the tile is no longer on this board.
  if (!tile || !model_ || GetTile(tile->position) != tile) return;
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
  if (result.done && hintGenerated) SetTargetText(ControlsTargetMove() + 1);
}
