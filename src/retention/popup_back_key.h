// PopUpBackKey: asks the back key's pop-up answer (support/back_key.h) every frame, so the key reaches the pop-ups
// on screens where nothing else watches it (the loading screen).
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/handle.h"

class PopUpBackKey : public tp::Component {
 public:
  static inline tp::InstanceRef<PopUpBackKey> instance;

  void OnEnable() override { instance.Publish(this); }
  void OnDestroy() override { instance.Withdraw(this); }
  void Update() override;
};
