// WorldController: the entry flight of the world items and their refresh.
#include "flow/screens/world_controller.h"

#include "flow/screens/world_item.h"
#include "platform/tween/tween.h"

namespace flow {

// Lays the world cards out off screen and flies them in. OnEnable publishes the controller for
// other code to reach, Start parks each card one canvas width to the right, and the EnterItems
// sequence then tweens them one by one to local x 0.
void WorldController::OnEnable() {
  BaseController::OnEnable();
  instance.Publish(this);
}

void WorldController::OnDestroy() { instance.Withdraw(this); }

void WorldController::Start() {
  BaseController::Start();
  tp::GameObject* content = scrollContent.get();
  tp::GameObject* canvas = rootCanvas.get();
  if (!content || !canvas) return;
  const float offScreen = canvas->size().x;
  for (const auto& item : content->children()) {
    tp::Vec3 p = item->localPosition();
    item->SetLocalPosition({offScreen, p.y, 0});
  }
  StartSequence(EnterItems());
}

tp::Sequence WorldController::EnterItems() {
  co_await tp::Wait(kEntryDelay);
  tp::GameObject* content = scrollContent.get();
  if (!content) co_return;
  for (int i = 0; i < content->childCount(); ++i) {
    tp::GameObject* item = content->GetChild(i);
    tp::Tween::MoveTo(item, {.position = tp::Vec3{0, item->localPosition().y, 0}, .time = kItemTime, .isLocal = true});
    // The gap is shorter than a flight, so flights overlap: the third card starts about 0.2 s in
    // and lands near 0.45 s.
    co_await tp::Wait(kItemGap);
    // The content may be destroyed during the wait, so the handle is resolved again before the
    // next pass uses it.
    content = scrollContent.get();
    if (!content) co_return;
  }
}

void WorldController::UpdateUI() {
  if (tp::GameObject* content = scrollContent.get())
    for (WorldItem* item : content->GetComponentsInChildren<WorldItem>(true)) item->UpdateUI();
}

}  // namespace flow
