// The debug log: three levels, one on/off switch, where it goes (a file, the terminal), and an in-memory record
// that tests and the harness read.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tp {

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  static void Write(LogLevel level, std::string_view text);

  // The configuration's switch: when off, nothing is printed or recorded.
  static void SetEnabled(bool enabled);
  static bool Enabled();

  // What is printed to stderr. Tests print everything by default (off in tests that expect noisy failures);
  // the game prints only warnings unless asked to be verbose, the rest goes to its log file.
  enum class Echo { None, Warnings, All };
  static void SetEcho(Echo echo);
  static void SetEcho(bool echo) { SetEcho(echo ? Echo::All : Echo::None); }

  // Also writes every line to `path` (the previous run's file is kept as `path`.1, and a file that grows past
  // kFileLimit starts over the same way). Empty: no file. False (and a warning) when it cannot be opened.
  static bool SetFile(const std::string& path);
  static constexpr std::size_t kFileLimit = 4 * 1024 * 1024;

  // The most recent lines (bounded, so a long session does not grow without end).
  static std::vector<LogLine> Recent();
  static void ClearRecent();
  static constexpr std::size_t kRecentLimit = 20000;
};

// Collects every line written while it is alive; for tests.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& Lines() const { return lines_; }
  bool Contains(std::string_view fragment) const;
  std::size_t Count(LogLevel level) const;

 private:
  friend class Log;
  std::vector<LogLine> lines_;
};

}  // namespace tp
