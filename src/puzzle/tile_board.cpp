// TileBoard: the tiles by cell, slide reservations, the moves they allow, tiles, stars and hints.
#include "puzzle/tile_board.h"

#include <algorithm>

#include "puzzle/mono_utils.h"

namespace {

// Maps cells to tiles and keeps a separate list of the cells that running slides have claimed.
// PlaceTile makes this board the tile's host and listens for the end of its slides. A dragged tile
// then asks CanMove, and the start of its slide claims the target cell through OnTileSlideBegin.
// When the slide ends the tile's event reaches OnMoveTileComplete, while ChangeTilePosition
// rewrites the map entry and EndSlide gives up the claim. Stars and route hints are built from the
// catalog's templates and left out when those are not there.
rules::Cell ToCell(tp::Vec3 v) { return rules::Cell::FromVec3(v); }

}  // namespace

// ---- geometry and the dictionary ---------------------------------------------------------------------------------

std::string TileBoard::TileName(rules::Cell cell) {
  return "Tile_" + std::to_string(cell.x) + "_" + std::to_string(cell.y);
}

tp::GameObject* TileBoard::Frame() const {
  if (tp::GameObject* r = rt.get()) return r;
  return gameObject();
}

tp::Vec3 TileBoard::CellCentre(tp::Vec3 cell) const {
  const float w = cellWidth();
  return {(cell.x + 0.5f) * w, (cell.y + 0.5f) * w, 0};
}

Tile* TileBoard::GetTile(tp::Vec3 cell) const {
  // Null comes back both for a cell without an entry and for an entry whose tile is gone.
  auto it = tiles.find(ToCell(cell));
  return it == tiles.end() ? nullptr : it->second.get();
}

std::optional<tp::Vec3> TileBoard::CellOf(const Tile& tile) const {
  // The map is keyed by cell, so finding a tile means walking the entries and comparing addresses.
  for (const auto& [cell, handle] : tiles)
    if (handle.get() == &tile) return cell.ToVec3();
  return std::nullopt;
}

void TileBoard::ChangeTilePosition(Tile* tile, tp::Vec3 newPosition) {
  if (!tile) return;
  // Erasing by tile instead of by its old cell leaves no stale entry that CellOf could find first.
  // An entry already at the new cell is overwritten below.
  std::erase_if(tiles, [tile](const auto& entry) { return entry.second.get() == tile; });
  const rules::Cell cell = ToCell(newPosition);
  tiles[cell] = tp::Handle<Tile>(tile);
  OnTileCellChanged(*tile, cell);
}

// ---- pieces --------------------------------------------------------------------------------------------------------

void TileBoard::PlaceTile(Tile& tile, tp::Vec3 cell) {
  const rules::Cell c = ToCell(cell);
  tp::GameObject* object = tile.gameObject();
  object->SetName(TileName(c));
  object->SetLocalScale({1, 1, 1});
  tile.width = cellWidth();
  tile.host = tp::Handle<TileHost>(this);
  tile.onTileMoveComplete.AddListener(tp::WhileAlive(this, &TileBoard::OnMoveTileComplete));
  tiles[c] = tp::Handle<Tile>(&tile);
  // The tile works out this position by asking its host for its cell, so width, host and the entry
  // in tiles must be set before. With no entry it would get the centre of cell 0, 0.
  object->SetLocalPosition(tile.localPosition());
}

void TileBoard::ForEachTileEntry(const Level& level,
                                 const std::function<void(tp::Vec3 cell, const TileP& entry)>& visit) const {
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // On a board of size 4, cell (1, 2) reads entry 2 * 4 + 1 = 9. Cells past the end of a short
      // maps list are skipped.
      const size_t index = static_cast<size_t>(y * size + x);
      if (index >= level.maps.size()) continue;
      const TileP& entry = level.maps[index];
      if (entry.type != TileType::None) visit({static_cast<float>(x), static_cast<float>(y), 0}, entry);
    }
  }
}

void TileBoard::LoadStar(Tile* tile) {
  // The count goes up only when a star object was really made, so a missing catalog or template
  // leaves it unchanged.
  if (tile && tile->p.hasStar && CreateStar(tile)) ++numStarLoaded;
}

tp::GameObject* TileBoard::CreateStar(Tile* tile) {
  MonoUtils* catalog = MonoUtils::instance.get();
  if (!tile || !catalog || !catalog->starPrefab) return nullptr;
  tp::GameObject* star = tp::Instantiate(catalog->starPrefab, tile->gameObject());
  star->SetName("Star");
  star->SetLocalScale({1, 1, 1});
  star->SetLocalPosition({0, 0, 0});
  tile->star = star;
  SetStarPosition(tile, star);
  return star;
}

void TileBoard::SetStarPosition(Tile* tile, tp::GameObject* star) const {
  if (!tile || !star) return;
  const auto& paths = tile->p.paths;
  tp::Vec3 at{};
  if (paths.size() >= 2) {
    // Up and Right add up to (1, 1), which at a width of 100 puts the star 13 units right and 13
    // up. Opposite openings cancel to zero.
    const tp::Vec3 v = GetPathVector(paths[0]) + GetPathVector(paths[1]);
    // A straight piece keeps it at the centre; a corner pushes it toward the inner corner of the bend.
    if (!(v == tp::Vec3{})) at = v * (kCornerStarOffset * tile->width);
  }
  star->SetLocalPosition(at);
}

std::vector<TileHint*> TileBoard::MakeRouteHints(const std::vector<tp::Vec3>& route) {
  std::vector<TileHint*> made;
  tp::GameObject* region = hintRegion.get();
  MonoUtils* catalog = MonoUtils::instance.get();
  if (!region || !catalog || !catalog->tileHintPrefab) return made;
  const auto sets = rules::HintDirections(route);
  const float w = cellWidth();
  for (size_t k = 0; k < sets.size(); ++k) {
    tp::GameObject* object = tp::Instantiate(catalog->tileHintPrefab, region);
    TileHint* hint = object ? object->GetComponent<TileHint>() : nullptr;
    // A template without a TileHint gives no entry, so the result can be shorter than the route
    // and its indices need not match route cells.
    if (!hint) continue;
    object->SetName("Hint_" + std::to_string(k));
    object->SetLocalScale({1, 1, 1});
    hint->position = route[k];
    hint->width = w;
    object->SetLocalPosition(hint->localPosition());
    hint->paths = sets[k];
    hint->UpdateUI();
    made.push_back(hint);
  }
  return made;
}

// ---- slides ---------------------------------------------------------------------------------------------------------

bool TileBoard::IsCellReserved(tp::Vec3 cell) const {
  const rules::Cell c = ToCell(cell);
  return std::any_of(reserved_.begin(), reserved_.end(), [&](const auto& r) { return r.second == c; });
}

bool TileBoard::CanMove(const Tile& tile, tp::Vec3 direct) const {
  // The rules judge the tile in the cell it stands in: a Normal tile into a free cell on the board. A cell a
  // tile is sliding into is taken from the moment the slide starts.
  const std::optional<tp::Vec3> at = CellOf(tile);
  // A tile with no entry in the map has no cell to start from and cannot move.
  if (!at) return false;
  const rules::Cell from = ToCell(*at);
  const rules::Cell to = ToCell(*at + direct);
  const auto direction = rules::DirectionBetween(from, to);
  return direction && !IsCellReserved(to.ToVec3()) && CanSlide(from, *direction);
}

void TileBoard::OnTileDragBegin(Tile& /*tile*/) {
  if (hintShowing) HideHint();
}

void TileBoard::OnTileSlideBegin(Tile& tile, tp::Vec3 targetCell) {
  // Holding a handle instead of a bare pointer lets EndSlide notice a tile that was destroyed
  // during its slide.
  reserved_.emplace_back(tp::Handle<Tile>(&tile), ToCell(targetCell));
  onCue.Invoke(BoardCue::Slide);
}

void TileBoard::EndSlide(const Tile* tile) {
  // Entries of destroyed tiles go too, whichever tile is passed. Otherwise their cells would stay
  // reserved and slideInProgress() would stay true.
  std::erase_if(reserved_, [&](const auto& r) { return !r.first || r.first.get() == tile; });
}
