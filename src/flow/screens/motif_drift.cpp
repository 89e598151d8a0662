#include "flow/screens/motif_drift.h"

#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"

namespace flow {

void MotifDrift::Start() {
  origin_ = gameObject()->localPosition();
  startTime_ = tp::Time::time();
}

void MotifDrift::Update() {
  const double elapsed = tp::Time::time() - startTime_;
  if (elapsed > duration) {
    SetEnabled(false);  // at rest from now on
    return;
  }
  const double phase = elapsed / period * 2 * 3.14159265358979;
  // A Lissajous path: the two axes swing at different rates so the motion never looks mechanical.
  tp::Vec3 p{origin_.x + std::round(amplitude.x * static_cast<float>(std::sin(phase))),
             origin_.y + std::round(amplitude.y * static_cast<float>(std::sin(phase * 0.62))), origin_.z};
  gameObject()->SetLocalPosition(p);  // unchanged whole-unit positions do not mark the screen dirty
}

}  // namespace flow
