// ButtonQuitGame: quits the application.
#pragma once

#include "flow/buttons/my_button.h"

class ButtonQuitGame : public MyButton {
 public:
  void OnButtonClick() override;
};
