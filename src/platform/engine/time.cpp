// Frame time, advanced one fixed step at a time.
#include "platform/engine/time.h"

namespace tp {

void Time::Advance() {
  unscaledDeltaTime_ = static_cast<float>(kStep);
  deltaTime_ = static_cast<float>(kStep * timeScale_);
  unscaledTime_ += kStep;
  time_ += kStep * timeScale_;
  ++frameCount_;
}

void Time::Reset() {
  time_ = unscaledTime_ = 0;
  deltaTime_ = unscaledDeltaTime_ = 0;
  frameCount_ = 0;
  timeScale_ = 1;
}

}  // namespace tp
