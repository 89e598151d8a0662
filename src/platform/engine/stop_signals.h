// SIGTERM and SIGINT as a request to stop: the handler only sets a flag that the frame loop reads.
#pragma once

namespace tp {

class StopSignals {
 public:
  // Installs the handlers; a second signal while the game is stopping ends it at once.
  static void Install();
  // The signal that asked the run to stop, or 0.
  static int Received();
};

}  // namespace tp
