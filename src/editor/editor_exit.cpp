// EditorExit: the close button, the back key and the unsaved-edits card.
#include "editor/editor_exit.h"

#include "editor/board_editor.h"
#include "editor/level_code_card.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/services/os.h"
#include "platform/ui/event_system.h"

namespace editor {

namespace {

// Treats leaving as a series of things to close: each press of the back key deals with the first
// open one and returns, so it can take several presses to reach RequestLeave. The close button
// goes there directly. RequestLeave then either raises the card, whose buttons lead to Leave or
// Stay, or leaves at once.
bool Shown(const tp::Handle<tp::GameObject>& object) { return object && object->activeSelf(); }

}  // namespace

bool EditorExit::asking() const { return Shown(confirmCard); }

void EditorExit::RequestLeave() {
  const BoardEditor* board = BoardEditor::instance.get();
  if (board && board->HasUnsavedEdits() && confirmCard) {
    confirmCard->SetActive(true);
    confirmCard->SetAsLastSibling();
    return;
  }
  Leave();
}

void EditorExit::Leave() {
  if (confirmCard) confirmCard->SetActive(false);
  tp::Log::Write(tp::LogLevel::Info, "Leaving the level editor");
  tp::services::Os::Quit();
}

void EditorExit::Stay() {
  if (confirmCard) confirmCard->SetActive(false);
}

void EditorExit::Update() {
  if (!tp::Input::GetKeyDown(tp::Key::Back)) return;
  // Typing comes first, so a press meant to end an edit does not also close a panel.
  if (tp::EventSystem* events = tp::EventSystem::current(); events && events->focused()) {
    events->SetFocus(nullptr);  // the edit ends, the field keeps what was typed
    return;
  }
  // With the card already up, the back key means staying; it never confirms the loss of edits.
  if (asking()) {
    Stay();
    return;
  }
  if (LevelCodeCard* code = LevelCodeCard::instance.get(); code && code->Showing()) {
    code->Close();
    return;
  }
  if (BoardEditor* board = BoardEditor::instance.get()) {
    if (Shown(board->listTilesScreen)) {
      board->CloseListTileScreen();
      return;
    }
    if (Shown(board->listHintsScreen)) {
      board->CloseListHintScreen();
      return;
    }
  }
  RequestLeave();
}

}  // namespace editor
