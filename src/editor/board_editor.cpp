// BoardEditor: the component itself: its life cycle and key shortcuts, and how the message line tells what an
// edit answered. Adding and loading a level, the pieces, dragging, selection and the palette, the route, and
// saving have files of their own (board_editor_*.cpp).
#include "editor/board_editor.h"

#include "editor/editor_message_line.h"
#include "editor/palette.h"
#include "flow/sound.h"
#include "platform/engine/input.h"
#include "platform/ui/event_system.h"
#include "support/timer.h"

// ---- life cycle ----------------------------------------------------------------------------------------------

void BoardEditor::OnEnable() {
  // If OnEnable runs again, the board is published again, but the listener below is added only to
  // an empty list; a second one would play each slide sound twice.
  instance.Publish(this);
  // The board asks for the slide sound of a moved tile.
  if (onCue.empty()) onCue.AddListener([](BoardCue cue) {
      if (cue == BoardCue::Slide && Sound::instance) Sound::instance->Play(Sound::Others::Slide, 1);
    });
}

void BoardEditor::OnDestroy() { instance.Withdraw(this); }

void BoardEditor::Update() {
  // Letters typed into a field of the controls also arrive as key presses; they are text, not commands.
  const tp::EventSystem* events = tp::EventSystem::current();
  const bool typing = events && events->focused();
  if (!typing) {
    if (tp::Input::GetKeyDown(tp::Key::Space)) OnTileSelected(palette::kBlockEntry);
    else if (tp::Input::GetKeyDown(tp::Key::D)) OnTileSelected(palette::kDeleteEntry);
    else if (tp::Input::GetKeyDown(tp::Key::H)) AddHint();
    else if (tp::Input::GetKeyDown(tp::Key::R)) RemoveHint();
  }
  if (tp::Input::GetMouseButtonDown(1)) {
    Timer::Schedule(this, kPaletteDelay, tp::WhileAlive(this, &BoardEditor::OpenListTileScreen));
  }
}

// ---- what an edit answered -------------------------------------------------------------------------------------

void BoardEditor::Tell(const editor::EditResult& result) {
  if (!result.ok()) {
    EditorMessageLine::Error(result.error());
    return;
  }
  if (result->note.empty()) {
    // A silent success: an earlier complaint no longer holds.
    if (result->made) EditorMessageLine::Clear();
    return;
  }
  switch (result->severity) {
    case editor::Edit::Severity::Info: EditorMessageLine::Info(result->note); break;
    case editor::Edit::Severity::Warning: EditorMessageLine::Warning(result->note); break;
  }
}
