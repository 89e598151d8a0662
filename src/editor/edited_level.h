// EditedLevel: the level the editor is building, as plain data (tiles and stars by cell, the hint cells, the
// target). Every edit goes through it and is refused here when it would make a level the game cannot hold; the
// editor board only shows it, and saving writes what it holds.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/result.h"
#include "puzzle/rules/board_state.h"
#include "puzzle/rules/level.h"

namespace editor {

// An edit that was not refused: whether it was made, and what the designer should be told about it (empty:
// nothing to say). One with nothing to do (no tile to remove, a hint already there) is not made and says nothing.
struct Edit {
  enum class Severity { Info, Warning };
  bool made = true;
  Severity severity = Severity::Info;
  std::string note;

  static Edit Done(std::string note = {}) { return {true, Severity::Info, std::move(note)}; }
  static Edit DoneWithWarning(std::string warning) { return {true, Severity::Warning, std::move(warning)}; }
  static Edit Unchanged() { return {false, Severity::Info, {}}; }
};
// The answer to an edit: the Edit, or the refusal with the reason ("Start tile already exists").
using EditResult = tp::Result<Edit>;
// The edit was made (not refused, and not one with nothing to do).
inline bool Made(const EditResult& result) { return result.ok() && result->made; }

// A hint cell: generated ones come from the connected route, hand-placed ones are added one by one and join the
// end of the route.
struct HintCell {
  rules::Cell cell;
  bool handPlaced = false;
  friend bool operator==(const HintCell&, const HintCell&) = default;
};

class EditedLevel {
 public:
  static constexpr int kMaxStars = 3;
  static constexpr int kMaxOpenings = 2;

  // A new, empty level.
  EditedLevel(LevelMode mode, int size);
  // A level as read from a file. Refused (with the reason) when a tile has more openings than a piece can
  // have; stars past the third are dropped, as the game drops them.
  static tp::Result<EditedLevel> FromLevel(const Level& level, const std::string& name);

  LevelMode mode() const { return mode_; }
  int size() const { return board_.Size(); }
  int targetMove() const { return targetMove_; }
  const rules::BoardState& board() const { return board_; }
  const TileP* At(rules::Cell cell) const { return board_.At(cell); }
  std::optional<rules::Cell> StartCell() const { return board_.StartCell(); }
  std::optional<rules::Cell> GoalCell() const { return board_.GoalCell(); }
  int StarCount() const;
  // The cells of Start and Goal tiles that carry a star (the ball hides one, the other is never reached).
  std::vector<rules::Cell> StarsOnStartOrGoal() const;
  const std::vector<HintCell>& hints() const { return hints_; }
  bool HasHint(rules::Cell cell) const;
  // The route as it is saved: the hint cells in order.
  std::vector<rules::Cell> Route() const;
  // Whether that route goes cell by cell from the Start to the Goal, as the hint shows it to the player.
  bool RouteRunsStartToGoal() const;

  // Rises with every change, so a caller can tell whether anything changed since it last looked.
  int revision() const { return revision_; }
  // Changed since it was made, loaded or last saved.
  bool dirty() const { return revision_ != savedRevision_; }
  void MarkSaved() { savedRevision_ = revision_; }

  // ---- edits --------------------------------------------------------------------------------------------------
  // Puts `tile` on `cell` (a new tile, or another type or openings for the one there, which keeps its star).
  // Refused off the board, for a second Start or Goal, and for a tile of more than two openings.
  EditResult PlaceTile(rules::Cell cell, const TileP& tile);
  EditResult RemoveTile(rules::Cell cell);
  // Puts a star on the tile in `cell`, or takes it away. A tile without openings takes none; at most three.
  // A star on the Start or the Goal is placed with a warning.
  EditResult ToggleStar(rules::Cell cell);
  // A Normal tile slides into the empty neighbouring cell.
  EditResult MoveTile(rules::Move move);
  // The connected route from Start to Goal becomes the hint cells (replacing all of them).
  EditResult GenerateRoute();
  EditResult AddHandHint(rules::Cell cell);
  EditResult RemoveHint(rules::Cell cell);
  void SetTargetMove(int target);

  // The level record to write: size*size maps, the route, the target (Classic levels only).
  Level ToLevel() const;

 private:
  EditedLevel(LevelMode mode, rules::BoardState board);
  void Changed() { ++revision_; }
  // Why a tile cannot be placed as it is (empty when it can).
  static std::string TileFault(const TileP& tile);

  LevelMode mode_;
  rules::BoardState board_;
  int targetMove_ = 0;
  std::vector<HintCell> hints_;
  int revision_ = 0;
  int savedRevision_ = 0;
};

// "(2, 0)", as messages name cells.
std::string CellText(rules::Cell cell);

}  // namespace editor
