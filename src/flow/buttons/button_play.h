// ButtonPlay: loads a scene (the home screen unless told otherwise).
#pragma once

#include "flow/buttons/my_button.h"

namespace flow {

class ButtonPlay : public MyButton {
 public:
  int gotoIndex = 1;
  bool useScreenFader = false;

  void OnButtonClick() override;
};

}  // namespace flow
