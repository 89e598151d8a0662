/*
 * Points descriptor 2 at an unnamed scratch file on construction; destruction points it back, then
 * reads the file and logs it line by line.
 */
#include "platform/engine/stderr_to_log.h"

#include <cstdio>
#include <string>

#include "platform/engine/log.h"

#ifndef __EMSCRIPTEN__
#include <unistd.h>
#endif

namespace tp {

#ifdef __EMSCRIPTEN__

StderrToLog::StderrToLog(const char* source) : source_(source) {}
StderrToLog::~StderrToLog() = default;

#else

namespace {

// A file with no name: nothing is left behind, however the process ends.
int ScratchFile() {
  std::FILE* f = std::tmpfile();
  if (!f) return -1;
  // The duplicate keeps the nameless file alive once fclose has closed the stream's own
  // descriptor.
  int fd = dup(fileno(f));
  std::fclose(f);
  return fd;
}

std::string ReadAll(int fd) {
  std::string text;
  // Writes through descriptor 2 moved the offset that this duplicate shares, so rewind before
  // reading.
  if (lseek(fd, 0, SEEK_SET) != 0) return text;
  char buffer[4096];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
  return text;
}

}  // namespace

StderrToLog::StderrToLog(const char* source) : source_(source) {
  // Text buffered earlier belongs to the real stderr, so it leaves before the swap.
  std::fflush(stderr);
  scratch_ = ScratchFile();
  if (scratch_ < 0) return;
  savedStderr_ = dup(STDERR_FILENO);
  if (savedStderr_ < 0 || dup2(scratch_, STDERR_FILENO) < 0) {
    if (savedStderr_ >= 0) close(savedStderr_);
    close(scratch_);
    savedStderr_ = scratch_ = -1;
  }
}

StderrToLog::~StderrToLog() {
  // -1 means the capture never began, so there is nothing to restore.
  if (scratch_ < 0) return;
  std::fflush(stderr);
  dup2(savedStderr_, STDERR_FILENO);
  close(savedStderr_);
  const std::string text = ReadAll(scratch_);
  close(scratch_);
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    // Empty lines are skipped: "a\n\nb" logs "a" and "b", the last without needing a newline.
    if (end > start) Log::Info(std::string(source_) + ": " + text.substr(start, end - start));
    start = end + 1;
  }
}

#endif

}  // namespace tp
