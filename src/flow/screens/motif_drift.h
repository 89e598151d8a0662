// MotifDrift: moves a background picture slowly to and fro for a few seconds after the screen opens, in whole
// canvas units, then lets it rest: a screen nobody touches should cost no drawing at all.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/vec.h"

namespace flow {

class MotifDrift : public tp::Component {
 public:
  tp::Vec2 amplitude{13, 7};  // canvas units either side of the start
  float period = 14;          // seconds for one full swing there and back
  float duration = 5;         // seconds of drift before the picture settles where it is

  void Start() override;
  void Update() override;

 private:
  tp::Vec3 origin_{};
  double startTime_ = 0;
};

}  // namespace flow
