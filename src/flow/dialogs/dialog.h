// Dialog: the base of every pop-up of the game screens; shown and closed through its animator's "Idle" state
// and "show"/"hide" triggers, and reporting its opening and closing to the controller.
#pragma once

#include <optional>
#include <string>

#include "flow/dialogs/dialog_type.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/handle.h"
#include "platform/engine/sequence.h"
#include "platform/ui/animator.h"

namespace flow {

class Dialog : public tp::Component {
 public:
  static constexpr const char* kIdleState = "Idle";
  static constexpr const char* kShowTrigger = "show";
  static constexpr const char* kHideTrigger = "hide";

  // Taken from the dialog's own object when the layout does not set it.
  tp::Handle<tp::Animator> anim;
  // Its length is how long a close waits before the dialog goes away.
  std::optional<tp::AnimationClip> hidingAnimation;
  tp::Event<Dialog*> onDialogOpened;
  tp::Event<Dialog*> onDialogClosed;
  // Raised once the dialog's object has been handed to destruction.
  tp::Event<> onDialogCompleteClosed;
  DialogType dialogType = DialogType::PromoteQuit;
  bool enableAd = true;
  // The back key closes the dialog while it is on top.
  bool enableEscape = true;
  // The animator state last read by IsIdle.
  std::string info;
  bool isShowing = false;

  // Activates the object; with the animator resting in "Idle" (or with no animator at all) the dialog counts as
  // showing, plays its show animation and reports itself opened.
  virtual void Show();
  // Plays the hide animation when there is one, then reports itself closed and is destroyed. Does nothing
  // unless the dialog is showing.
  virtual void Close();
  // Takes the dialog off the screen without closing it (it stays on the controller's stack).
  void Hide();
  bool IsIdle();
  bool IsShowing() const { return isShowing; }
  // Between a Close that waits for its hide animation and the end of that wait.
  bool isClosing() const { return closing_; }
  virtual void OnDialogCompleteClosed();

  void Awake() override;
  void Start() override;

 private:
  tp::Sequence CloseAfter(double seconds);
  void FinishClose();

  bool closing_ = false;
  int completeClosedListener_ = 0;
};

}  // namespace flow
