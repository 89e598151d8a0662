// ButtonPause: the pause dialog.
#include "flow/buttons/button_pause.h"

#include "flow/dialogs/dialog_controller.h"

namespace flow {

void ButtonPause::OnButtonClick() {
  MyButton::OnButtonClick();
  // Without a dialog controller the click still sounds, because the base call above has already
  // run.
  if (DialogController::instance) DialogController::instance->ShowDialog(DialogType::Pause, DialogShow::REPLACE_CURRENT);
}

}  // namespace flow
