// SplashController: shows the product name for a moment, then fades to the next screen.
#pragma once

#include "platform/engine/component.h"

class SplashController : public tp::Component {
 public:
  float holdSeconds = 1.2f;
  int nextScene = 1;

  void Start() override;
};
