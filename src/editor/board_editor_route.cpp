// BoardEditor: the route the level's hint shows, generated from the solved path or placed cell by cell.
#include "editor/board_editor.h"

#include "editor/board_editor_shared.h"
#include "editor/editor_message_line.h"
#include "puzzle/mono_utils.h"

using editor::board_detail::ToCell;
using editor::board_detail::SetText;
using editor::board_detail::SetShown;
using editor::board_detail::DestroyChildren;
using editor::board_detail::CellName;

// ---- route and hints -------------------------------------------------------------------------------------------

TileHint* BoardEditor::GetHint(tp::Vec3 cell) const {
  auto it = hints.find(ToCell(cell));
  return it == hints.end() ? nullptr : it->second.get();
}

bool BoardEditor::CheckConnected() {
  // pathTiles is rebuilt on each call. It stays empty without a start or a goal, but an incomplete
  // path still fills it with the tiles reached; only the return value tells whether the path is
  // complete.
  pathTiles.clear();
  if (!model_ || !model_->StartCell() || !model_->GoalCell()) return false;
  const rules::PathResult path = model_->board().CheckPath();
  for (rules::Cell c : path.Cells())
    if (Tile* t = GetTile(c.ToVec3())) pathTiles.emplace_back(t);
  return path.complete;
}

void BoardEditor::BuildRouteHints(const std::vector<tp::Vec3>& route) {
  for (TileHint* hint : MakeRouteHints(route)) hints[ToCell(hint->position)] = tp::Handle<TileHint>(hint);
}

void BoardEditor::GenerateHintPath() {
  if (!CheckAddorLoadLevel()) return;
  // Called to refresh pathTiles; its answer is not used, since GenerateRoute decides for itself
  // whether a route can be made.
  CheckConnected();
  const editor::EditResult result = model_->GenerateRoute();
  Tell(result);
  // A refusal leaves here, before the old hint cells are destroyed, so the former route stays on
  // the board.
  if (!editor::Made(result)) return;
  // Hints placed by hand go too, as MakeHandHint puts them in the same region.
  DestroyChildren(hintRegion);
  hints.clear();
  std::vector<tp::Vec3> route;
  for (rules::Cell c : model_->Route()) route.push_back(c.ToVec3());
  BuildRouteHints(route);
  ShowHint();
  // Each drag the level accepts now adds 1 to the controls' target: from 5, three drags give 8.
  hintGenerated = true;
}

TileHint* BoardEditor::MakeHandHint(rules::Cell cell) {
  MonoUtils* catalog = MonoUtils::instance.get();
  tp::GameObject* region = hintRegion.get();
  if (!catalog || !catalog->tileHintPrefab2 || !region) return nullptr;
  tp::GameObject* object = tp::Instantiate(catalog->tileHintPrefab2, region);
  TileHint* hint = object ? object->GetComponent<TileHint>() : nullptr;
  if (!hint) return nullptr;
  object->SetName(CellName("HandHint", cell));
  object->SetLocalScale({1, 1, 1});
  hint->width = tileWidth;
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
  // A piece is made only for a hint the model took. If MakeHandHint cannot make one, the model
  // keeps the hint and it still counts in HintRoute.
  if (editor::Made(result)) MakeHandHint(cell);
  ShowHint();
}

void BoardEditor::RemoveHint() {
  if (!CheckAddorLoadLevel()) return;
  const rules::Cell cell = ToCell(selectedPosition);
  const editor::EditResult result = model_->RemoveHint(cell);
  Tell(result);
  if (!editor::Made(result)) return;
  auto it = hints.find(cell);
  // The model can hold a hint that never got a piece, so a missing entry is no error.
  if (it == hints.end()) return;
  if (TileHint* hint = it->second.get()) tp::Destroy(hint->gameObject());
  hints.erase(it);
}

void BoardEditor::ShowHint() {
  SetShown(hintRegion, true);
  hintShowing = true;
  SetText(showHintText, "hide hint");
}

void BoardEditor::HideHint() {
  // Only the region is switched off; the hint pieces and the model's route stay as they are for
  // ShowHint.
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
  // Taken from the model because the hints map is sorted by cell and has lost the order in which
  // they were made.
  if (model_)
    for (rules::Cell c : model_->Route()) route.push_back(c.ToVec3());
  return route;
}
