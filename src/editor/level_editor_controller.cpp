// LevelEditorController: start-up values, the field and mode handlers, the add/load label and button.
#include "editor/level_editor_controller.h"

#include <charconv>
#include <filesystem>

#include "editor/board_editor.h"
#include "editor/editor_message_line.h"
#include "platform/store/player_prefs.h"
#include "puzzle/level_lookup.h"
#include "puzzle/rules/level_file.h"

namespace {

void SetField(const tp::Handle<tp::InputField>& field, int value) {
  if (tp::InputField* f = field.get()) f->SetText(std::to_string(value));
}

}  // namespace

void LevelEditorController::OnEnable() { instance.Publish(this); }

void LevelEditorController::OnDestroy() { instance.Withdraw(this); }

void LevelEditorController::Start() {
  // Each field that changes raises its handler, so the values and the label follow.
  SetField(worldInput, tp::PlayerPrefs::GetInt(kWorldIndexKey, 0));
  SetField(levelInput, tp::PlayerPrefs::GetInt(kLevelIndexKey, 0));
  SetField(boardsizeInput, tp::PlayerPrefs::GetInt(kBoardSizeKey, 4));
  SetField(targetMoveInput, targetMove);
  if (tp::Dropdown* d = modeDropdown.get()) d->SetValue(tp::PlayerPrefs::GetInt(kLevelModeKey, 0));
}

int LevelEditorController::ParseNumber(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) return 0;
  return value;
}

void LevelEditorController::ReadField(tp::InputField* field, const FieldRange& range, FieldState& state, int& value,
                                      bool zeroEmpties) {
  if (!field || field->text() == state.accepted) return;
  const std::string typed = field->text();
  const std::string wanted = "type a whole number from " + std::to_string(range.min) + " to " + std::to_string(range.max);
  if (typed.empty()) {
    // An empty field keeps the value it had; saving a Classic level asks for a target again.
    state.accepted.clear();
    return;
  }
  if (typed == "-" || (zeroEmpties && typed == "0")) {
    field->SetText("");
    state.accepted.clear();
    EditorMessageLine::Error(std::string(range.name) + " takes no \"" + typed + "\": " + wanted);
    return;
  }
  const int parsed = ParseNumber(typed);
  const bool whole = parsed != 0 || typed.find_first_not_of('0') == std::string::npos;
  if (!whole || parsed < range.min || parsed > range.max) {
    field->SetText(state.accepted);
    EditorMessageLine::Error(std::string(range.name) + ": \"" + typed + "\" refused, " + wanted);
    return;
  }
  state.accepted = typed;
  value = parsed;
  EditorMessageLine::ClearError();
}

void LevelEditorController::OnInputValueChanged() {
  // Putting a field's text back raises this handler again; the outer run reads every field anyway.
  if (handling_) return;
  handling_ = true;
  ReadField(worldInput.get(), kWorldRange, world_, worldIndex, false);
  ReadField(levelInput.get(), kLevelRange, level_, levelIndex, false);
  ReadField(boardsizeInput.get(), kSizeRange, size_, boardSize, true);
  ReadField(targetMoveInput.get(), kTargetRange, target_, targetMove, false);
  handling_ = false;
  UpdateLoadLevelText();
}

void LevelEditorController::ShowBoardSize(int size) {
  if (tp::InputField* f = boardsizeInput.get()) f->SetText(std::to_string(size));
  else boardSize = size;
}

void LevelEditorController::OnModeValueChanged() {
  const int value = modeDropdown ? modeDropdown->value() : 0;
  levelmode = value == 1 ? LevelMode::Star : LevelMode::Classic;
  tp::PlayerPrefs::SetInt(kLevelModeKey, value == 1 ? 1 : 0);
  UpdateLoadLevelText();
}

void LevelEditorController::UpdateLoadLevelText() {
  const LevelPlace place = TypedPlace();
  // Most places the designer passes while typing have no file; asking the lookup for them would only fill the
  // log with "missing" lines.
  std::error_code ec;
  level = std::filesystem::exists(place.FilePath(), ec)
              ? Marlune::Utils::GetLevel(std::string(ToString(levelmode)), worldIndex, levelIndex)
              : nullptr;
  if (tp::Text* t = loadLevelText.get()) t->SetText(level ? "load" : "add");
}

void LevelEditorController::OnLoadClick() {
  BoardEditor* board = BoardEditor::instance.get();
  if (!board) {
    EditorMessageLine::Error("The editor scene has no editor board");
    return;
  }
  const LevelPlace place = TypedPlace();
  // Another add or load would drop unsaved edits: the first press says so, a second one goes ahead.
  if (board->HasUnsavedEdits() && dropConfirmRevision_ != board->model()->revision()) {
    dropConfirmRevision_ = board->model()->revision();
    EditorMessageLine::Warning("The edits to " + board->place().ResourcePath() + " are not saved. Press " +
                               (level ? "load" : "add") + " again to drop them");
    return;
  }
  dropConfirmRevision_ = -1;
  tp::Status done;
  if (!level) {
    // A file that exists but does not read is kept: adding would write over it.
    std::error_code ec;
    if (std::filesystem::exists(place.FilePath(), ec)) {
      const tp::Result<LevelPtr> load = rules::LoadLevelFile(place.FilePath());
      EditorMessageLine::Error("Cannot add over a level file that does not read: " +
                               (load.ok() ? place.ResourcePath() : load.error()));
      return;
    }
    done = board->AddLevel(place, boardSize);
  } else {
    done = board->LoadLevel(level, place);
    if (done.ok()) ShowBoardSize(level->size);
  }
  if (!done.ok()) {
    EditorMessageLine::Error(done.error());
    return;
  }
  tp::PlayerPrefs::SetInt(kWorldIndexKey, worldIndex);
  tp::PlayerPrefs::SetInt(kLevelIndexKey, levelIndex);
  tp::PlayerPrefs::SetInt(kBoardSizeKey, boardSize);
}
