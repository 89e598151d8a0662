// The windowed run's clock on SDL's performance counter and event wait.
#include "platform/ui/window_clock.h"

#include <SDL.h>

#include <cmath>

namespace tp {

WindowClock::WindowClock()
    : start_(SDL_GetPerformanceCounter()), ticksPerSecond_(static_cast<double>(SDL_GetPerformanceFrequency())) {}

double WindowClock::Now() { return static_cast<double>(SDL_GetPerformanceCounter() - start_) / ticksPerSecond_; }

void WindowClock::Sleep(double seconds) {
  // Whole milliseconds, rounded up: a wait cut to zero would spin until the step is due.
  int ms = static_cast<int>(std::ceil(seconds * 1000.0));
  if (ms > 0) SDL_WaitEventTimeout(nullptr, ms);
}

}  // namespace tp
