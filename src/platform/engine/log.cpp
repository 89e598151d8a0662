/*
 * Sends each log line to stderr, the log file, the recent list and the live captures, all from
 * Log::Write. One mutex guards the shared LogState, and the public calls take it themselves. Code
 * that already holds it must therefore not log, because the mutex is not recursive.
 */
#include "platform/engine/log.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>

namespace tp {
namespace {

struct LogState {
  std::mutex mutex;
  bool enabled = true;
  Log::Echo echo = Log::Echo::All;
  std::string filePath;
  std::ofstream file;
  std::size_t fileBytes = 0;
  std::deque<LogLine> recent;
  std::vector<LogCapture*> captures;
};

LogState& State() {
  // Created on first use, so logging also works from the initialisers of other static objects.
  static LogState state;
  return state;
}

// Moves `path` to `path`.1 (replacing an older one) and opens a fresh file. Called with the lock held.
bool StartFile(LogState& s) {
  std::error_code ec;
  // Closing a stream that is not open sets its fail bit, which a successful open below clears
  // again.
  s.file.close();
  if (std::filesystem::exists(s.filePath, ec)) std::filesystem::rename(s.filePath, s.filePath + ".1", ec);
  s.file.open(s.filePath, std::ios::out | std::ios::trunc);
  s.fileBytes = 0;
  return s.file.is_open();
}

}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

void Log::Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);  // the analytics worker thread may log too
  // Switched off, a line reaches no output at all, captures included.
  if (!s.enabled) return;
  if (s.echo == Echo::All || (s.echo == Echo::Warnings && level == LogLevel::Warning))
    std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
  if (s.file.is_open()) {
    // Checked before writing, so a file may pass the limit by its last line before it is replaced.
    if (s.fileBytes > kFileLimit) StartFile(s);
    s.file << '[' << LogLevelName(level) << "] " << text << '\n';
    s.file.flush();  // a crash should not take the last lines with it
    // The 10 is a flat estimate for tag, space and newline; the real extra is 8 for info and 11
    // for warning.
    s.fileBytes += text.size() + 10;
  }
  s.recent.push_back({level, std::string(text)});
  if (s.recent.size() > kRecentLimit) s.recent.pop_front();
  for (LogCapture* c : s.captures) c->lines_.push_back({level, std::string(text)});
}

void Log::SetEnabled(bool enabled) {
  std::lock_guard lock(State().mutex);
  State().enabled = enabled;
}

bool Log::Enabled() {
  std::lock_guard lock(State().mutex);
  return State().enabled;
}

void Log::SetEcho(Echo echo) {
  std::lock_guard lock(State().mutex);
  State().echo = echo;
}

bool Log::SetFile(const std::string& path) {
  bool opened = true;
  {
    std::lock_guard lock(State().mutex);
    LogState& s = State();
    s.file.close();
    s.filePath = path;
    // An empty path skips this and still returns true, leaving file output off.
    if (!path.empty()) opened = StartFile(s);
  }
  // Logged after the lock's scope has ended, since Write takes the same mutex and would deadlock
  // inside it.
  if (!opened) Warning("cannot write the log file " + path + "; the log is not kept");
  return opened;
}

std::vector<LogLine> Log::Recent() {
  std::lock_guard lock(State().mutex);
  // The copy is complete before the lock is released, so the caller's list is unaffected by later
  // writes.
  return {State().recent.begin(), State().recent.end()};
}

void Log::ClearRecent() {
  std::lock_guard lock(State().mutex);
  State().recent.clear();
}

LogCapture::LogCapture() {
  std::lock_guard lock(State().mutex);
  State().captures.push_back(this);
}

LogCapture::~LogCapture() {
  std::lock_guard lock(State().mutex);
  auto& c = State().captures;
  // Write keeps plain pointers to captures, so each must leave the list before its lines are
  // freed.
  c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

bool LogCapture::Contains(std::string_view fragment) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const LogLine& l) { return l.text.find(fragment) != std::string::npos; });
}

std::size_t LogCapture::Count(LogLevel level) const {
  return static_cast<std::size_t>(
      std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.level == level; }));
}

}  // namespace tp
