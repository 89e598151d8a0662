// MotifDrift: moves a background picture slowly to and fro, in whole canvas units, so the screen is redrawn a
// few times a second instead of every frame (a phone's battery pays for every software-drawn frame).
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/vec.h"

class MotifDrift : public tp::Component {
 public:
  tp::Vec2 amplitude{13, 7};  // canvas units either side of the start
  float period = 14;          // seconds for one full swing there and back

  void Start() override;
  void Update() override;

 private:
  tp::Vec3 origin_{};
  double startTime_ = 0;
};
