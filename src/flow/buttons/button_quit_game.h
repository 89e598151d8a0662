// ButtonQuitGame: quits the application.
#pragma once

#include "flow/buttons/my_button.h"

namespace flow {

class ButtonQuitGame : public MyButton {
 public:
  void OnButtonClick() override;
};

}  // namespace flow
