// GotoScene: a scene jump without a button, also taken by a key (the device's back key leaves a screen this
// way) while no dialog is showing.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/input.h"

namespace flow {

class GotoScene : public tp::Component {
 public:
  int sceneIndex = 0;
  bool useScreenFader = false;
  bool useKeyCode = false;
  tp::Key keyCode = tp::Key::Back;

  void LoadScene();
  void Update() override;

  // The key went down in this frame, no dialog is showing or just took that key, and no screen fade is
  // already under way.
  static bool KeyJumpWanted(bool useKeyCode, tp::Key keyCode);
};

}  // namespace flow
