// ButtonOpenDialog: the dialog of its type.
#include "flow/buttons/button_open_dialog.h"

#include "flow/dialogs/dialog_controller.h"

namespace flow {

void ButtonOpenDialog::OnButtonClick() {
  MyButton::OnButtonClick();
  if (DialogController::instance) DialogController::instance->ShowDialog(dialogType, dialogShow);
}

}  // namespace flow
