#include "support/toast.h"

#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "platform/ui/animator.h"
#include "platform/ui/text.h"
#include "support/c_extension.h"
#include "support/timer.h"

bool Toast::Show(const std::string& msg, float duration) {
  if (!instance) {
    tp::Log::Error("Toast.ShowMessage \"" + msg + "\": this scene has no toast");
    return false;
  }
  instance->ShowMessage(msg, duration);
  return true;
}

void Toast::ShowMessage(const std::string& msg, float duration) {
  queue.push_back({msg, duration, tp::Time::time()});
  ShowOldest();
}

void Toast::ShowOldest() {
  while (!queue.empty() && !isShowing) {
    AToast next = queue.front();
    queue.pop_front();
    if (next.requestTime < tp::Time::time() - kMaxWait) continue;  // waited too long
    SetChildrenActive(true);
    SetMessage(next.msg);
    if (auto* animator = GetComponent<tp::Animator>()) animator->SetBool("show", true);
    Timer::Schedule(this, next.duration, [this] { Hide(); });
    isShowing = true;
  }
}

void Toast::SetMessage(const std::string& msg) {
  if (!messageTransform) return;
  CExtension::SetText(messageTransform, msg);
  // The text's width is known once it has been laid out; size the panel on the next frame.
  Timer::Schedule(this, 0, [this] {
    auto* text = messageTransform ? messageTransform->GetComponent<tp::Text>() : nullptr;
    if (!text || !backgroundTransform) return;
    backgroundTransform->SetSize({text->preferredWidth() + kPanelPadding, backgroundTransform->size().y});
  });
}

void Toast::Hide() {
  if (auto* animator = GetComponent<tp::Animator>()) animator->SetBool("show", false);
  Timer::Schedule(this, kHideTime, [this] { CompleteHiding(); });
}

void Toast::CompleteHiding() {
  SetChildrenActive(false);
  isShowing = false;
  ShowOldest();
}

void Toast::SetChildrenActive(bool active) {
  for (const auto& child : gameObject()->children()) child->SetActive(active);
}
