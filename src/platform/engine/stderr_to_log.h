// Lines that system libraries print straight to the terminal while they start (ALSA's "ALSA lib ..." when there is
// no sound card, the window system's complaints about XDG_RUNTIME_DIR) go to the debug log instead: the player
// sees them only with --verbose, and nothing is lost for whoever reads debug.log.
#pragma once

namespace tp {

// While alive, the process's stderr (file descriptor 2) goes to a scratch file; on destruction stderr is restored
// and every line written meanwhile becomes an Info line of the log, prefixed with `source`. Keep its life short
// and log nothing inside it: the log's own terminal lines would be caught too. On a platform without file
// descriptors (the browser) it does nothing.
class StderrToLog {
 public:
  explicit StderrToLog(const char* source);
  ~StderrToLog();
  StderrToLog(const StderrToLog&) = delete;
  StderrToLog& operator=(const StderrToLog&) = delete;

 private:
  const char* source_;
  int savedStderr_ = -1;
  int scratch_ = -1;
};

}  // namespace tp
