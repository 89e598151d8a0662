// CoinBurst: the coin effect of a claim: the coins under it burst outward and fade each time it is shown.
#pragma once

#include "platform/engine/component.h"

namespace retention {

class CoinBurst : public tp::Component {
 public:
  static constexpr float kTime = 0.9f;
  // How far the coins fly from the centre, in canvas units.
  float radius = 260;

  void OnEnable() override;
};

}  // namespace retention
