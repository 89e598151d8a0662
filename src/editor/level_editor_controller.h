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
  LevelMode levelmode = LevelMode::Classic;
  LevelPtr level;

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

  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // Empties a field showing only "-" (or `alsoZero` and "0"), and also one holding a negative number, which the
  // fields can be handed by a paste. Answers whether it emptied it.
  static bool EmptyRefused(tp::InputField* field, bool alsoZero);
  static void ReadInto(const tp::InputField* field, int& value);

  bool handling_ = false;
};
