// The stop-signal handlers: async-signal-safe, they store the signal number and nothing else.
#include "platform/engine/stop_signals.h"

#include <signal.h>

namespace tp {
namespace {

volatile sig_atomic_t received = 0;

void OnStopSignal(int signal) { received = signal; }

}  // namespace

void StopSignals::Install() {
  struct sigaction action {};
  action.sa_handler = &OnStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND;  // the first asks politely; the next one ends the process
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

int StopSignals::Received() { return received; }

}  // namespace tp
