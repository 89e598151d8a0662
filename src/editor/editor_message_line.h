// EditorMessageLine: the editor's messages go to the debug log and to one line on the editor screen.
#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/handle.h"
#include "platform/engine/log.h"
#include "platform/ui/text.h"

namespace editor {

class EditorMessageLine : public tp::Component {
 public:
  static inline tp::InstanceRef<EditorMessageLine> instance;

  // The label that shows the latest message, wrapped in its rect; long messages get a smaller font, down to
  // kMinFontSize, so that they stay inside it.
  tp::Handle<tp::Text> text;
  // Shown behind the text while there is a message.
  tp::Handle<tp::GameObject> panel;
  float fontSize = 24;
  static constexpr float kMinFontSize = 16;

  // Writes the message to the debug log at `level` and shows it on the line when the scene has one.
  static void Report(tp::LogLevel level, const std::string& message);
  static void Error(const std::string& message) { Report(tp::LogLevel::Error, message); }
  static void Warning(const std::string& message) { Report(tp::LogLevel::Warning, message); }
  static void Info(const std::string& message) { Report(tp::LogLevel::Info, message); }
  // Empties the line (an action went well, so an earlier complaint no longer holds); nothing is logged.
  static void Clear();
  // Empties the line only when it shows an error (a field now holds what it should).
  static void ClearError();

  void Show(tp::LogLevel level, const std::string& message);
  const std::string& shown() const { return shown_; }
  tp::LogLevel shownLevel() const { return shownLevel_; }

  void OnEnable() override;
  void OnDestroy() override;

 private:
  std::string shown_;
  tp::LogLevel shownLevel_ = tp::LogLevel::Info;
};

}  // namespace editor
