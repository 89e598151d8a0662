// JobWorker: a hub of notices other components listen to (only onLink2Store is ever raised in this game).
#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/handle.h"

namespace support {

class JobWorker : public tp::Component {
 public:
  static inline tp::InstanceRef<JobWorker> instance;

  tp::Event<std::string> onEnterScene;
  tp::Event<> onLink2Store;
  tp::Event<> onDailyGiftReceived;
  tp::Event<> onShowBanner;
  tp::Event<> onCloseBanner;
  tp::Event<> onShowFixedBanner;
  tp::Event<> onShowInterstitial;

  void OnEnable() override { instance.Publish(this); }
};

}  // namespace support
