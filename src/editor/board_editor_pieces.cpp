// BoardEditor: the pieces that show the edited level: a tile (and its star) for each cell the model fills, and
// which of them are the start and the goal.
#include "editor/board_editor.h"

#include "editor/editor_message_line.h"

namespace {

// The two places that know how a tile holds its description.
TileP Description(const Tile& tile) { return tile.p; }
void SetDescription(Tile& tile, const TileP& description) { tile.p = description; }

}  // namespace

// ---- the pieces ------------------------------------------------------------------------------------------------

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
