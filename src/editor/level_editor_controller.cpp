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

bool LevelEditorController::EmptyRefused(tp::InputField* field, bool alsoZero) {
  if (!field) return false;
  const std::string& t = field->text();
  const bool refused = t == "-" || (alsoZero && t == "0") || (t.size() > 1 && t[0] == '-');
  if (refused) field->SetText("");
  return refused;
}

void LevelEditorController::ReadInto(const tp::InputField* field, int& value) {
  if (field && !field->text().empty()) value = ParseNumber(field->text());
}

void LevelEditorController::OnInputValueChanged() {
  // Emptying a field raises this handler again; the outer run reads every field anyway.
  if (handling_) return;
  handling_ = true;
  EmptyRefused(worldInput.get(), false);
  EmptyRefused(levelInput.get(), false);
  EmptyRefused(targetMoveInput.get(), false);
  EmptyRefused(boardsizeInput.get(), true);
  ReadInto(worldInput.get(), worldIndex);
  ReadInto(levelInput.get(), levelIndex);
  ReadInto(boardsizeInput.get(), boardSize);
  ReadInto(targetMoveInput.get(), targetMove);
  handling_ = false;
  UpdateLoadLevelText();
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
  bool done = false;
  if (!level) {
    // A file that exists but does not read is kept: adding would write over it.
    std::error_code ec;
    if (std::filesystem::exists(place.FilePath(), ec)) {
      const rules::LevelLoad load = rules::LoadLevelFile(place.FilePath());
      EditorMessageLine::Error("Cannot add over a level file that does not read: " +
                               (load.ok() ? place.ResourcePath() : load.error));
      return;
    }
    done = board->AddLevel(place, boardSize);
  } else {
    done = board->LoadLevel(level, place);
  }
  if (!done) return;
  tp::PlayerPrefs::SetInt(kWorldIndexKey, worldIndex);
  tp::PlayerPrefs::SetInt(kLevelIndexKey, levelIndex);
  tp::PlayerPrefs::SetInt(kBoardSizeKey, boardSize);
}
