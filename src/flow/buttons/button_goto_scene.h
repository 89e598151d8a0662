// ButtonGotoScene: a button that loads a scene; it can also be clicked by a key while no dialog is showing.
#pragma once

#include "flow/buttons/my_button.h"
#include "platform/engine/input.h"

namespace flow {

class ButtonGotoScene : public MyButton {
 public:
  int sceneIndex = 0;
  bool useScreenFader = false;
  bool useKeyCode = false;
  tp::Key keyCode = tp::Key::Back;

  void OnButtonClick() override;
  void Update() override;
};

}  // namespace flow
