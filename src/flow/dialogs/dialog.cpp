// Dialog: showing, hiding and the timed close.
#include "flow/dialogs/dialog.h"

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"

namespace flow {

void Dialog::Awake() {
  if (!anim) anim = GetComponent<tp::Animator>();
}

void Dialog::Start() {
  completeClosedListener_ = onDialogCompleteClosed.AddListener([this] { OnDialogCompleteClosed(); });
}

void Dialog::OnDialogCompleteClosed() { onDialogCompleteClosed.RemoveListener(completeClosedListener_); }

bool Dialog::IsIdle() {
  tp::Animator* a = anim.get();
  info = a ? a->currentStateName() : "";
  return a && info == kIdleState;
}

void Dialog::Show() {
  gameObject()->SetActive(true);
  tp::Animator* a = anim.get();
  if (!a) {
    // Nothing to play: a dialog without an animator is on screen at once, and so it can also be closed.
    isShowing = true;
    onDialogOpened.Invoke(this);
    return;
  }
  if (!IsIdle()) {
    tp::Log::Warning("Dialog " + gameObject()->name() + ": animator in \"" + info + "\", not idle; not shown");
    return;
  }
  isShowing = true;
  a->SetTrigger(kShowTrigger);
  onDialogOpened.Invoke(this);
}

void Dialog::Hide() {
  gameObject()->SetActive(false);
  isShowing = false;
}

void Dialog::Close() {
  if (!isShowing) return;
  isShowing = false;
  if (IsIdle() && hidingAnimation) {
    anim->SetTrigger(kHideTrigger);
    closing_ = true;
    StartSequence(CloseAfter(hidingAnimation->duration));
    return;
  }
  FinishClose();
}

tp::Sequence Dialog::CloseAfter(double seconds) {
  // Unscaled: a game paused by the time scale still gets its dialogs off the screen.
  co_await tp::WaitUnscaled(seconds);
  FinishClose();
}

void Dialog::FinishClose() {
  closing_ = false;
  onDialogClosed.Invoke(this);
  tp::Destroy(gameObject());
  onDialogCompleteClosed.Invoke();
}

}  // namespace flow
