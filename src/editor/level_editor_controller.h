// LevelEditorController: the editor's controls. The designer types a world and level index, a board size and
// a target, and picks a mode; the load button adds a new level there or loads the one that exists. The last
// choices are kept in the settings store so the editor reopens where it was left.
#pragma once

#include <string>

#include "editor/level_store.h"
#include "platform/engine/component.h"
#include "platform/engine/handle.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "puzzle/rules/level.h"

namespace editor {

class LevelEditorController : public tp::Component {
 public:
  static inline tp::InstanceRef<LevelEditorController> instance;

  static constexpr const char* kWorldIndexKey = "level_editor_world_index";
  static constexpr const char* kLevelIndexKey = "level_editor_level_index";
  static constexpr const char* kBoardSizeKey = "level_editor_board_size";
  static constexpr const char* kLevelModeKey = "level_editor_level_mode";

  int boardSize = 4;
  tp::Handle<tp::InputField> worldInput, levelInput, boardsizeInput, targetMoveInput;
  // Option 0 Classic, option 1 Star.
  tp::Handle<tp::Dropdown> modeDropdown;
  // "add" or "load".
  tp::Handle<tp::Text> loadLevelText;
  int worldIndex = 0;
  int levelIndex = 0;
  int targetMove = 0;
  rules::LevelMode levelmode = rules::LevelMode::Classic;
  rules::LevelPtr level;

  // Bound to the change notices of the four fields and of the drop-down.
  void OnInputValueChanged();
  void OnModeValueChanged();
  void OnLoadClick();
  // Looks the typed place up and sets the button's label.
  void UpdateLoadLevelText();

  // The place the fields name now.
  LevelPlace TypedPlace() const { return {levelmode, worldIndex, levelIndex}; }

  // A field's text as a value: a whole decimal number, else 0 ("12" 12, "1x" 0, "99999999999" 0).
  static int ParseNumber(const std::string& text);

  // What each field takes: World and Level the places the game reaches, Size the boards the editor draws,
  // Target what the board's counter shows.
  struct FieldRange {
    const char* name;
    int min, max;
  };
  static constexpr FieldRange kWorldRange{"World", 0, rules::Const::NUMWORLD - 1};
  static constexpr FieldRange kLevelRange{"Level", 0, rules::Const::NUMLEVEL - 1};
  static constexpr FieldRange kSizeRange{"Size", 2, 10};
  static constexpr FieldRange kTargetRange{"Target", 0, 999};
  // The text a field takes in at most (longer pastes are cut, and then refused whole).
  static constexpr int kFieldCharacters = 12;

  // Shows a loaded level's size in the size field (its handler then keeps it as the typed size).
  void ShowBoardSize(int size);

  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  struct FieldState {
    std::string accepted;  // the field's last text that was taken
  };
  // Takes a field's new text into `value`, or refuses it: a lone "-" (and for the size a "0") empties the field;
  // anything that is not a whole number in `range` puts the last accepted text back. Refusals are said.
  void ReadField(tp::InputField* field, const FieldRange& range, FieldState& state, int& value, bool zeroEmpties);

  bool handling_ = false;
  // The board's revision a press of the load button warned about (its edits are dropped on the next press).
  int dropConfirmRevision_ = -1;
  FieldState world_, level_, size_, target_;
};

}  // namespace editor
