// DevelopmentOnly: developer switches applied once at start-up (a balance, every level unlocked, a clean store).
#pragma once

#include "platform/engine/component.h"

namespace flow {

class DevelopmentOnly : public tp::Component {
 public:
  bool setBalance = false;
  int ruby = 0;
  bool unlockAllLevels = false;
  bool clearAllPrefs = false;

  void Start() override;
};

}  // namespace flow
