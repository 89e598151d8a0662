// ButtonReplay: the question, then the reload.
#include "flow/buttons/button_replay.h"

#include "flow/dialogs/dialog_controller.h"
#include "support/c_utils.h"

using support::CUtils;

namespace flow {

void ButtonReplay::OnButtonClick() {
  MyButton::OnButtonClick();
  // Without a dialog controller the question cannot be asked, so the scene reloads at once.
  if (!showConfirmDialog || !DialogController::instance) {
    Replay();
    return;
  }
  // The flag is copied so the answer's callback does not reach back into this button later.
  const bool fade = useScreenFader;
  DialogController::instance->ShowYesNoDialog("", kQuestion, [fade] { CUtils::ReloadScene(fade); }, nullptr,
                                              DialogShow::STACK);
}

void ButtonReplay::Replay() { CUtils::ReloadScene(useScreenFader); }

}  // namespace flow
