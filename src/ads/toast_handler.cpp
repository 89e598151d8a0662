// ToastHandler: restart the toast with the new text and hide it a moment later.
#include "ads/toast_handler.h"

#include "platform/engine/log.h"

namespace ads {

void ToastHandler::OnEnable() {
  Instance.Publish(this);
  if (tp::GameObject* t = toast.get()) t->SetActive(false);
}

bool ToastHandler::IsShowing() const {
  tp::GameObject* t = toast.get();
  return t && t->activeSelf();
}

void ToastHandler::ShowToast(const std::string& msg) {
  lastMessage_ = msg;
  tp::Log::Info("toast: " + msg);
  if (tp::Text* label = text.get()) label->SetText(msg);
  tp::GameObject* t = toast.get();
  // Without a toast object the message is still kept and logged, but no timer starts.
  if (!t) return;
  t->SetActive(false);
  t->SetActive(true);
  const int mine = ++shown_;
  StartSequence([](ToastHandler* self, int mine) -> tp::Sequence {
    co_await tp::WaitUnscaled(kShowSeconds);
    // Two messages a second apart leave two timers: the first wakes with mine 1 while shown_ is 2
    // and leaves, so the second message keeps its full 2.5 seconds.
    if (self->shown_ != mine) co_return;
    if (tp::GameObject* t = self->toast.get()) t->SetActive(false);
  }(this, mine));
}

}  // namespace ads
