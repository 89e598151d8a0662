// EditedLevel: the edits, their refusals and the level record they make.
#include "editor/edited_level.h"

#include <algorithm>

namespace editor {

using rules::Cell;

// Holds a board of tiles, an ordered list of hint cells and a move target, and guards them with
// edits that check first and write last, so a refused edit leaves all three as they were. An edit
// that alters something ends in Changed(), which raises the revision that dirty() compares with
// the saved one. FromLevel builds this state from a level record and ToLevel turns it back into
// one. Hints are kept apart from tiles: removing or moving a tile leaves them alone, so a route
// that was valid may stop being so.
std::string CellText(Cell cell) { return "(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")"; }

EditedLevel::EditedLevel(LevelMode mode, int size) : mode_(mode), board_(size) {}

EditedLevel::EditedLevel(LevelMode mode, rules::BoardState board) : mode_(mode), board_(std::move(board)) {}

tp::Result<EditedLevel> EditedLevel::FromLevel(const Level& level, const std::string& name) {
  if (level.size < 1) return tp::Fail(name + ": a board of size " + std::to_string(level.size));
  rules::BoardState board(level.size);
  int stars = 0;
  for (int y = 0; y < level.size; ++y) {
    for (int x = 0; x < level.size; ++x) {
      // The maps run row by row: on a board of size 4 the cell (1, 2) is entry 2 * 4 + 1 = 9.
      const auto index = static_cast<std::size_t>(y * level.size + x);
      // A list shorter than the board is accepted and leaves the remaining cells empty.
      if (index >= level.maps.size() || level.maps[index].type == TileType::None) continue;
      // Works on a copy, since the star may be taken off below and the caller's level must stay as
      // it was.
      TileP tile = level.maps[index];
      if (const std::string fault = TileFault(tile); !fault.empty())
        return tp::Fail(name + ": the tile at " + CellText({x, y}) + " " + fault);
      // Stars past the third are dropped in maps order, as the play board drops them.
      if (tile.hasStar && ++stars > kMaxStars) tile.hasStar = false;
      board.Place({x, y}, tile);
    }
  }
  EditedLevel edited(level.mode, std::move(board));
  // Target and hints are set directly, not through the edits, so the revision stays 0 and a
  // freshly loaded level is not dirty.
  edited.targetMove_ = level.targetMove;
  // The record does not say how a hint was made, so each one loads as not hand-placed.
  for (const tp::Vec3& v : level.hintPath) edited.hints_.push_back({Cell::FromVec3(v), false});
  return edited;
}

// Compares the tile's openings with a sorted copy freed of repeats. Three different openings fail
// the first test; two different ones with one repeated give 2 distinct against 3 listed and fail
// the second. A tile without openings passes.
std::string EditedLevel::TileFault(const TileP& tile) {
  std::vector<TilePath> distinct = tile.paths;
  std::sort(distinct.begin(), distinct.end());
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  if (static_cast<int>(distinct.size()) > kMaxOpenings)
    return "would have " + std::to_string(distinct.size()) + " openings; a piece has one or two";
  if (distinct.size() != tile.paths.size()) return "names one opening twice";
  return {};
}

// ---- questions --------------------------------------------------------------------------------------------------

int EditedLevel::StarCount() const {
  int n = 0;
  for (const TileP& t : board_.ToMaps()) n += t.hasStar ? 1 : 0;
  return n;
}

std::vector<Cell> EditedLevel::StarsOnStartOrGoal() const {
  std::vector<Cell> cells;
  // Both answers are optional, so a board lacking a Start or a Goal just contributes fewer cells.
  for (const auto& found : {StartCell(), GoalCell()})
    if (found && At(*found)->hasStar) cells.push_back(*found);
  return cells;
}

bool EditedLevel::RouteRunsStartToGoal() const {
  const std::vector<Cell> route = Route();
  // The size test also protects front() and back() below, which need a route that is not empty.
  if (route.size() < 2 || !StartCell() || !GoalCell()) return false;
  if (route.front() != *StartCell() || route.back() != *GoalCell()) return false;
  // Looks only at whether successive cells are neighbours, not at the tiles on them or their
  // openings.
  for (std::size_t i = 1; i < route.size(); ++i)
    if (!rules::DirectionBetween(route[i - 1], route[i])) return false;
  return true;
}

bool EditedLevel::HasHint(Cell cell) const {
  return std::any_of(hints_.begin(), hints_.end(), [cell](const HintCell& h) { return h.cell == cell; });
}

std::vector<Cell> EditedLevel::Route() const {
  std::vector<Cell> route;
  for (const HintCell& h : hints_) route.push_back(h.cell);
  return route;
}

// ---- edits ------------------------------------------------------------------------------------------------------

EditResult EditedLevel::PlaceTile(Cell cell, const TileP& tile) {
  if (!board_.InBounds(cell)) return tp::Fail("The cell " + CellText(cell) + " is not on the board");
  // Placing a None tile means erasing, so on an empty cell the answer is Unchanged.
  if (tile.type == TileType::None) return RemoveTile(cell);
  if (const std::string fault = TileFault(tile); !fault.empty())
    return tp::Fail("Tile not placed: it " + fault);
  // One Start and one Goal; replacing either in its own cell is fine.
  if (tile.type == TileType::Start && StartCell() && *StartCell() != cell)
    return tp::Fail("Start tile already exists");
  if (tile.type == TileType::Goal && GoalCell() && *GoalCell() != cell)
    return tp::Fail("Goal tile already exists");

  TileP placed = tile;
  const TileP* existing = At(cell);
  // The star belongs to the cell: whatever hasStar the caller passes is overwritten. A starred
  // tile put on an empty cell arrives without its star, and kMaxStars cannot be passed this way.
  placed.hasStar = existing && existing->hasStar;
  // An identical tile counts as made but does not raise the revision, so Made() is true while
  // dirty() stays as it was.
  if (existing && *existing == placed) return Edit::Done();
  board_.Place(cell, placed);
  Changed();
  // Reached when a starred tile is turned into a Start or Goal, or when such a tile is given other
  // openings.
  if (placed.hasStar && (placed.type == TileType::Start || placed.type == TileType::Goal))
    return Edit::DoneWithWarning("The star at " + CellText(cell) + " now lies on the " +
                                       std::string(ToString(placed.type)) + " tile, where no player sees it");
  return Edit::Done();
}

EditResult EditedLevel::RemoveTile(Cell cell) {
  if (!At(cell)) return Edit::Unchanged();
  board_.Clear(cell);
  Changed();
  return Edit::Done();
}

EditResult EditedLevel::ToggleStar(Cell cell) {
  const TileP* tile = At(cell);
  if (!tile) return Edit::Unchanged();
  TileP changed = *tile;
  // Taking a star away is tried before the other tests, so it works at the star limit and on a
  // tile that has lost its openings.
  if (changed.hasStar) {
    changed.hasStar = false;
  } else if (changed.paths.empty()) {
    // A star lies on the route, and a tile without openings is never on it.
    return Edit::Unchanged();
  } else if (StarCount() >= kMaxStars) {
    return tp::Fail("The maximum number of star is 3");
  } else {
    changed.hasStar = true;
  }
  board_.Place(cell, changed);
  Changed();
  if (changed.hasStar && (changed.type == TileType::Start || changed.type == TileType::Goal))
    return Edit::DoneWithWarning("A star on the " + std::string(ToString(changed.type)) +
                                       " tile is never seen by a player: put it on the route between them");
  return Edit::Done();
}

EditResult EditedLevel::MoveTile(rules::Move move) {
  // Apply hands back a separate board or nothing, so a refused move leaves the current board
  // untouched.
  std::optional<rules::BoardState> next = board_.Apply(move);
  if (!next) return tp::Fail("The tile at " + CellText(move.from) + " cannot move to " + CellText(move.to));
  board_ = std::move(*next);
  Changed();
  return Edit::Done();
}

EditResult EditedLevel::GenerateRoute() {
  if (!StartCell()) return tp::Fail("Can not generate hint path because there is no start tile");
  if (!GoalCell()) return tp::Fail("Can not generate hint path because there is no goal tile");
  // Both ends are known to exist here, so an incomplete path can be reported as a connection
  // problem.
  const rules::PathResult path = board_.CheckPath();
  if (!path.complete) return tp::Fail("Can not generate hint path because tiles are not connected");
  std::vector<HintCell> generated;
  for (Cell c : path.Cells()) generated.push_back({c, false});
  // The comparison includes handPlaced: the same cells with one hand-placed among them count as a
  // change, and that mark is lost. Generating an identical route again does not make the level
  // dirty.
  if (generated != hints_) {
    hints_ = std::move(generated);
    Changed();
  }
  return Edit::Done("Hint path generated: " + std::to_string(hints_.size()) + " cells");
}

EditResult EditedLevel::AddHandHint(Cell cell) {
  // Keeps each cell from being added twice. No tile is required on it.
  if (!board_.InBounds(cell) || HasHint(cell)) return Edit::Unchanged();
  hints_.push_back({cell, true});
  Changed();
  return Edit::Done();
}

EditResult EditedLevel::RemoveHint(Cell cell) {
  auto it = std::find_if(hints_.begin(), hints_.end(), [cell](const HintCell& h) { return h.cell == cell; });
  if (it == hints_.end()) return Edit::Unchanged();
  // The other hints keep their order and the gap is not closed: taking (1, 0) out of (0, 0), (1,
  // 0), (2, 0) leaves two cells that are not neighbours, and RouteRunsStartToGoal then fails.
  hints_.erase(it);
  Changed();
  return Edit::Done();
}

void EditedLevel::SetTargetMove(int target) {
  // Setting the same target again must not make the level dirty.
  if (target == targetMove_) return;
  targetMove_ = target;
  Changed();
}

Level EditedLevel::ToLevel() const {
  Level level;
  level.mode = mode_;
  level.size = size();
  level.targetMove = targetMove_;
  level.maps = board_.ToMaps();
  // Only the cells are written, so the hand-placed marks do not survive a save and reload. The
  // saved revision is untouched too; the caller has to call MarkSaved.
  for (Cell c : Route()) level.hintPath.push_back(c.ToVec3());
  return level;
}

}  // namespace editor
