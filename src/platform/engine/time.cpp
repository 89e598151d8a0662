#include "platform/engine/time.h"

#include <algorithm>

namespace tp {

void Time::Advance(double realDelta) {
  double d = std::clamp(realDelta, 0.0, kMaxDelta);
  unscaledDeltaTime_ = static_cast<float>(d);
  deltaTime_ = static_cast<float>(d * timeScale_);
  unscaledTime_ += d;
  time_ += d * timeScale_;
  ++frameCount_;
}

void Time::Reset() {
  time_ = unscaledTime_ = 0;
  deltaTime_ = unscaledDeltaTime_ = 0;
  frameCount_ = 0;
  timeScale_ = 1;
}

double RealClock::NextDelta() {
  auto now = std::chrono::steady_clock::now();
  double d = std::chrono::duration<double>(now - last_).count();
  last_ = now;
  return d;
}

}  // namespace tp
