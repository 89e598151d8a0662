// EditorMessageLine: the log line and the coloured on-screen line.
#include "editor/editor_message_line.h"

#include "editor/text_fit.h"
#include "platform/ui/theme.h"

namespace editor {

namespace {

// Sends a message to the log and to one on-screen label, coloured by level. The static calls reach
// the label through the shared instance, which is set in OnEnable and withdrawn in OnDestroy;
// without one they still log but show nothing.
tp::Color ColorOf(tp::LogLevel level) {
  switch (level) {
    case tp::LogLevel::Error: return tp::Color::Hex(0xFF8A7A);
    case tp::LogLevel::Warning: return tp::theme::kGold;
    case tp::LogLevel::Info: break;
  }
  return tp::Color::Hex(0x6EE7C8);
}

}  // namespace

void EditorMessageLine::Report(tp::LogLevel level, const std::string& message) {
  tp::Log::Write(level, message);
  if (EditorMessageLine* line = instance.get()) line->Show(level, message);
}

void EditorMessageLine::Clear() {
  if (EditorMessageLine* line = instance.get()) line->Show(tp::LogLevel::Info, "");
}

void EditorMessageLine::ClearError() {
  // A warning or an info message stays, since only an error is settled by a corrected field.
  if (EditorMessageLine* line = instance.get(); line && line->shownLevel_ == tp::LogLevel::Error) line->Show(tp::LogLevel::Info, "");
}

void EditorMessageLine::Show(tp::LogLevel level, const std::string& message) {
  // Recorded before the label is looked up, so shown() and ClearError work even without a label.
  shown_ = message;
  shownLevel_ = level;
  if (tp::GameObject* p = panel.get()) p->SetActive(!message.empty());
  tp::Text* t = text.get();
  if (!t) return;
  t->SetText(message);
  t->SetColor(ColorOf(level));
  // Fitted after the text is set, because the size depends on it.
  text_fit::InRect(*t, fontSize, kMinFontSize);
}

void EditorMessageLine::OnEnable() { instance.Publish(this); }

void EditorMessageLine::OnDestroy() { instance.Withdraw(this); }

}  // namespace editor
