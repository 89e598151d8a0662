// The real clock of a windowed run: SDL's high-resolution counter, and sleeps that input cuts short.
#pragma once

#include "platform/engine/frame_loop.h"

namespace tp {

class WindowClock : public WallClock {
 public:
  WindowClock();
  double Now() override;  // seconds since this clock was made
  // Waits for the next window event or the time, whichever comes first, so a touch is never held back.
  void Sleep(double seconds) override;

 private:
  unsigned long long start_;  // counts from here, so a double keeps sub-microsecond precision
  double ticksPerSecond_;
};

}  // namespace tp
