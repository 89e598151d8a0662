// ButtonReplay: reloads the current scene, after a yes/no question when asked to.
#pragma once

#include "flow/buttons/my_button.h"

namespace flow {

class ButtonReplay : public MyButton {
 public:
  static constexpr const char* kQuestion = "Do you want to replay the game ?";

  bool showConfirmDialog = false;
  bool useScreenFader = false;

  void OnButtonClick() override;
  void Replay();
};

}  // namespace flow
