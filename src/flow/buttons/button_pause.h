// ButtonPause: opens the pause dialog in place of whatever dialog is showing.
#pragma once

#include "flow/buttons/my_button.h"

namespace flow {

class ButtonPause : public MyButton {
 public:
  void OnButtonClick() override;
};

}  // namespace flow
