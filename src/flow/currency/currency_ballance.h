// CurrencyBallance: a label that shows the currency balance and follows its changes.
#pragma once

#include "platform/engine/component.h"

namespace flow {

class CurrencyBallance : public tp::Component {
 public:
  void Start() override;
  void OnDestroy() override;

 private:
  void UpdateBalance();
  int listenerId_ = 0;
};

}  // namespace flow
