// SaveTroubleNotice: the store's save-trouble notice shown as a toast on the first screen that has one.
#include "flow/screens/save_trouble_notice.h"

#include <memory>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/store/settings_store.h"
#include "support/toast.h"

using support::Toast;

namespace flow {

void SaveTroubleNotice::Install(tp::Engine& engine) {
  auto holder = std::make_unique<tp::GameObject>("SaveTroubleNotice");
  holder->AddComponent<SaveTroubleNotice>();
  engine.persistentRoot().AddChild(std::move(holder));
}

void SaveTroubleNotice::Update() {
  const double now = tp::Time::unscaledTime();
  if (tp::SaveTrouble::Take()) {
    remaining_ = kSeconds;
    shownOn_ = nullptr;
  }
  if (shownOn_ != nullptr) {
    if (Toast::instance.get() == shownOn_) return;
    remaining_ -= now - shownAt_;  // its screen is gone
    shownOn_ = nullptr;
  }
  if (remaining_ < 1 || !Toast::instance) return;
  Toast::instance->ShowMessage(kMessage, static_cast<float>(remaining_));
  shownOn_ = Toast::instance.get();
  shownAt_ = now;
}

}  // namespace flow
