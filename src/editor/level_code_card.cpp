// LevelCodeCard: the edited level's code, worked out each time the card opens.
#include "editor/level_code_card.h"

#include "editor/board_editor.h"
#include "platform/engine/game_object.h"
#include "platform/services/os.h"
#include "puzzle/rules/level_code.h"

// Encodes the editor's current level when the card opens and keeps the result in code_, which Copy
// later puts on the clipboard. The card does not follow edits made while it is open; it has to be
// opened again.
void LevelCodeCard::Open() {
  const BoardEditor* board = BoardEditor::instance.get();
  const editor::EditedLevel* model = board ? board->model() : nullptr;
  // Emptied first, so that after a failure Copy finds nothing and an earlier level's code cannot
  // be copied.
  code_.clear();
  std::string shown, note;
  if (!model) {
    shown = "No level yet";
    note = "Add or load a level first.";
  } else {
    const auto written = rules::EncodeLevel(model->ToLevel());
    if (written.ok()) {
      code_ = rules::GroupedCode(written.value());
      // The label shows groups parted by spaces, while code_ keeps the default separator.
      shown = rules::GroupedCode(written.value(), ' ');
      // Counts the code before grouping, so separators are not included.
      note = std::to_string(written->size()) + " characters. Players open it with Play a code on the daily page, "
             "or in a link ending ?level=CODE.";
    } else {
      shown = "No code yet";
      note = "A code needs a level the game can play: " + written.error() + ".";
    }
  }
  if (tp::Text* t = codeText.get()) t->SetText(shown);
  if (tp::Text* t = noteText.get()) t->SetText(note);
  if (tp::GameObject* c = card.get()) {
    c->SetActive(true);
    c->SetAsLastSibling();
  }
}

void LevelCodeCard::Close() {
  if (tp::GameObject* c = card.get()) c->SetActive(false);
}

bool LevelCodeCard::Showing() const {
  const tp::GameObject* c = card.get();
  return c && c->activeSelf();
}

void LevelCodeCard::Copy() {
  if (code_.empty()) return;
  tp::services::Os::SetClipboardText(code_);
  if (tp::Text* t = noteText.get()) t->SetText("Copied: paste it wherever the level should go.");
}
