// ButtonOpenDialog: shows one dialog type with one show policy.
#pragma once

#include "flow/buttons/my_button.h"
#include "flow/dialogs/dialog_type.h"

namespace flow {

class ButtonOpenDialog : public MyButton {
 public:
  DialogType dialogType = DialogType::Ok;
  DialogShow dialogShow = DialogShow::DONT_SHOW_IF_OTHERS_SHOWING;

  void OnButtonClick() override;
};

}  // namespace flow
